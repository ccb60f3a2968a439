// ControlsViewBuilder: the CONTROLS screen's objects.
#include "scene/dialogs/ControlsViewBuilder.h"

#include "Script/Input/InputBindings.h"
#include "Script/Model/TextID.h"
#include "Script/View/ControlsView.h"
#include "Script/View/ImageView.h"
#include "scene/dialogs/DialogPanel.h"
#include "scene/dialogs/SettingsViewBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetBuilder.h"

#include <optional>
#include <string>

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::Vector2;
using Model::TextID;
using View::ControlsView;
using View::ThemeColorName;

namespace {

// Columns, left to right: the action, the keyboard, the gamepad, touch (reference pixels).
constexpr float ColumnWidth[] = {210, 250, 280, 150};
// With three gaps the columns take 890 + 36 = 926 pixels, centred on the panel.
constexpr float ColumnGap = 12;
// The tops below are distances down from the panel's upper edge, each derived from the one before,
// so changing a height moves everything under it.
constexpr float HeaderTop = DialogPanel::TitleBandHeight;
constexpr float HeaderHeight = 60;
constexpr float RowHeight = 78;
constexpr float RowGap = 12;
constexpr float TableTop = HeaderTop + HeaderHeight + 14;
// The last row has no gap after it: 6 rows take 6 * 90 - 12 = 528 pixels.
constexpr float TableBottom =
    TableTop + InputSystem::InputBindings::ActionCount * (RowHeight + RowGap) - RowGap;
constexpr float StatusTop = TableBottom + 20;
constexpr float StatusHeight = 110;
constexpr float ButtonHeight = 120;
constexpr float ResetTop = StatusTop + StatusHeight + 20;
constexpr float CloseTop = ResetTop + ButtonHeight + 24;
// The exact comparison works because the sizes are whole numbers. Changing a height, a gap or the
// number of actions needs a matching PanelSize.
static_assert(CloseTop + ButtonHeight + 60 == ControlsViewBuilder::PanelSize.y,
              "the panel ends a margin below the close button");

constexpr int HeaderFontSize = 32;
constexpr int CellFontSize = 30;
constexpr int StatusFontSize = 34;
constexpr int ButtonFontSize = 44;
constexpr float IconSize = 56;

// In row order. The same index picks the row's cells in the view and its touch icon in the art, so
// the three must stay in step.
constexpr std::string_view Actions[] = {TextID::ActionLeft, TextID::ActionRight,
                                        TextID::ActionDown, TextID::ActionTurn,
                                        TextID::ActionDrop, TextID::ActionPause};

// Centre of a column relative to the middle of the table. The total starts at minus one gap
// because the loop adds a gap per column, one too many. The left edge is then -463, which puts
// column 0 at -463 + 105 = -358 and column 3 at 388.
float ColumnCentre(int column) {
    float total = -ColumnGap;
    for (float w : ColumnWidth)
        total += w + ColumnGap;
    float x = -total / 2;
    for (int i = 0; i < column; ++i)
        x += ColumnWidth[i] + ColumnGap;
    return x + ColumnWidth[column] / 2;
}

// Turns a distance down from the panel's top into a position from its centre with y up. An item at
// top 0 with height 60 lies 30 below the upper edge.
Vector2 CellCentre(int column, float top, float height) {
    return {ColumnCentre(column), ControlsViewBuilder::PanelSize.y / 2 - top - height / 2};
}

// Without a text ID the label has no localised text, and the caller or the view fills it in.
Ui::Label& Caption(SceneObject& parent, const std::string& name,
                   std::optional<std::string_view> textID, Vector2 centre, Vector2 size,
                   int fontSize, const DialogArt& art) {
    SceneObject& object = Ui::WidgetBuilder(parent, name).Centred(centre, size).Object();
    return DialogPanel::AddLabel(object, art, ThemeColorName::MenuTextColor, fontSize, textID);
}

// The whole cell is the button. Its label gets no text ID, because it shows a binding rather than
// a fixed phrase; both pointers go to the view, which can then update the text and react to
// presses.
ControlsView::Cell BindingCell(SceneObject& row, const std::string& name, int column, float top,
                               const DialogArt& art) {
    SceneObject& object =
        Ui::WidgetBuilder(row, name)
            .Centred(CellCentre(column, top, RowHeight), {ColumnWidth[column], RowHeight})
            .Object();
    ControlsView::Cell cell;
    cell.button = &object.AddComponent<Ui::Button>();
    cell.text = &DialogPanel::AddButtonLook(object, art, std::nullopt, CellFontSize);
    return cell;
}

// Touch controls are shown for information, so this column has no button and nothing is returned
// to the view.
void TouchCell(SceneObject& row, int action, float top, const DialogArt& art) {
    const Vector2 centre = CellCentre(3, top, RowHeight);
    const Engine::SpritePtr& icon = art.controlIcons[std::size_t(action)];
    // An action without an icon gets a dash, so the column has no hole.
    if (!icon) {
        Caption(row, "Touch", std::nullopt, centre, {ColumnWidth[3], RowHeight}, CellFontSize, art)
            .text = "-";
        return;
    }
    Ui::WidgetBuilder widget(row, "Touch");
    Ui::Image& image = widget.Centred(centre, {IconSize, IconSize}).AddImage(icon);
    image.preserveAspect = true;
    // The icon is decoration and must not catch pointer hits.
    image.raycastTarget = false;
    image.color = art.CurrentTheme().GetColor(ThemeColorName::MenuTextColor);
    // The colour is set directly above for the current theme; this component carries the same
    // colour name and the provider, tying the icon to the theme.
    auto& themed = widget.Object().AddComponent<View::ImageView>();
    themed.themeProvider = art.themeProvider;
    themed.image = &image;
    themed.colorName = ThemeColorName::MenuTextColor;
}

// A full-width button placed by its top edge, with a localised label. The caller stores the
// returned reference in the view.
Ui::Button& DialogButton(SceneObject& root, const char* name, std::string_view textID, float top,
                         const DialogArt& art) {
    SceneObject& object =
        Ui::WidgetBuilder(root, name)
            .Centred({0, ControlsViewBuilder::PanelSize.y / 2 - top - ButtonHeight / 2},
                     {SettingsViewBuilder::RowSize.x, ButtonHeight})
            .Object();
    auto& button = object.AddComponent<Ui::Button>();
    DialogPanel::AddButtonLook(object, art, textID, ButtonFontSize);
    return button;
}

// Works down the panel: headers, one row per action, status line, then the two buttons. The view
// is added first so that cells can be stored in it as they are made, and it must not wake before
// the last assignment, which is why Build runs this inside the scene's own Build.
ControlsView& BuildWired(SceneObject& parent, const DialogArt& art,
                         Audio::AudioPlayer* audioPlayer) {
    const DialogPanel::Parts panel = DialogPanel::Build(
        parent, "ControlsView", ControlsViewBuilder::PanelSize, art, TextID::Controls);
    SceneObject& root = *panel.root;
    auto& view = root.AddComponent<ControlsView>();

    const std::string_view headers[] = {TextID::Keyboard, TextID::Gamepad, TextID::Touch};
    // Starts at 1 because the action column has no header, hence the - 1 when picking the text.
    for (int column = 1; column <= 3; ++column)
        Caption(root, "Header" + std::to_string(column), headers[column - 1],
                CellCentre(column, HeaderTop, HeaderHeight), {ColumnWidth[column], HeaderHeight},
                HeaderFontSize, art);
    for (int i = 0; i < int(std::size(Actions)); ++i) {
        const float top = TableTop + float(i) * (RowHeight + RowGap);
        // An empty object of zero size at the panel's centre. Cell positions are computed from
        // that centre, so they hold unchanged for children of the row.
        SceneObject& row =
            Ui::WidgetBuilder(root, "Row" + std::to_string(i)).Centred({0, 0}, {0, 0}).Object();
        Ui::Label& action = Caption(row, "Action", Actions[i], CellCentre(0, top, RowHeight),
                                    {ColumnWidth[0], RowHeight}, CellFontSize, art);
        // Action names line up on the left, unlike the other captions, which keep the label's own
        // alignment.
        action.alignment = Engine::TextAlign::MiddleLeft;
        view.rows[std::size_t(i)].keyboard = BindingCell(row, "Keyboard", 1, top, art);
        view.rows[std::size_t(i)].gamepad = BindingCell(row, "Gamepad", 2, top, art);
        TouchCell(row, i, top, art);
    }
    SceneObject& status =
        Ui::WidgetBuilder(root, "Status")
            .Centred({0, ControlsViewBuilder::PanelSize.y / 2 - StatusTop - StatusHeight / 2},
                     {SettingsViewBuilder::RowSize.x + 60, StatusHeight})
            .Object();
    // Created without a text ID: the view gets the label and supplies its message. Wrapping lets a
    // long one use more than one line of the 110 pixel band.
    view.statusText =
        &DialogPanel::AddLabel(status, art, ThemeColorName::MenuTextColor, StatusFontSize);
    view.statusText->wrap = true;
    view.resetButton = &DialogButton(root, "ResetButton", TextID::ResetDefaults, ResetTop, art);
    view.closeButton = &DialogButton(root, "CloseButton", TextID::Close, CloseTop, art);
    view.audioPlayer = audioPlayer;
    view.localizationProvider = art.localizationProvider;
    return view;
}

} // namespace

ControlsView& ControlsViewBuilder::Build(SceneObject& parent, const DialogArt& art,
                                         Audio::AudioPlayer* audioPlayer) {
    // Filled in by the callback, which has to finish before Build returns, since the result is
    // dereferenced right after.
    ControlsView* view = nullptr;
    // Wakes once everything is wired.
    parent.GetScene().Build([&] { view = &BuildWired(parent, art, audioPlayer); });
    return *view;
}

} // namespace Stackfall::Dialogs
