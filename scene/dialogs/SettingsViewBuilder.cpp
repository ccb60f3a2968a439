// SettingsViewBuilder: the settings dialog's objects.
#include "scene/dialogs/SettingsViewBuilder.h"

#include "Script/Model/TextID.h"
#include "Script/Shared/PointerHandler.h"
#include "Script/View/SettingsView.h"
#include "Script/View/ToggleView.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/render/BuiltinSprites.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetBuilder.h"

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::Vector2;
using Model::TextID;
using View::ThemeColorName;

namespace {

// The rows, one under another: their top edges below the panel's top (reference pixels). The
// theme toggles get a row each, wide enough for the longest theme name of either language.
constexpr float MusicTop = DialogPanel::TitleBandHeight;
// Each top edge is the top of the row above plus that row's height and a gap, so a change to one
// row moves the rows below it. The assertion below holds only for a title band of 220, which puts
// music at 220, vibration at 370 and the theme caption at 520.
constexpr float VibrationTop = MusicTop + SettingsViewBuilder::RowSize.y + 30;
constexpr float ThemeCaptionTop = VibrationTop + SettingsViewBuilder::RowSize.y + 30;
constexpr float ThemeCaptionHeight = 80;
constexpr float ThemeTop = ThemeCaptionTop + ThemeCaptionHeight + 10;
constexpr float ThemeSpacing = 18;
constexpr float ThemeStep = SettingsViewBuilder::ThemeToggleSize.y + ThemeSpacing;
// Four steps of 118 count one spacing too many, the one after the last toggle, so it is taken off
// before the gap of 44 is added: 610 + 472 - 18 + 44 = 1108.
constexpr float MoreTop = ThemeTop + 4 * ThemeStep - ThemeSpacing + 44;
constexpr float CloseHeight = 128;
constexpr float CloseTop = MoreTop + CloseHeight + 24;
// PanelSize is a number written in the header, not a sum of the rows, so changing a height or gap
// stops the build here until both agree: 1260 + 128 + 60 = 1448. Comparing floats exactly works
// because these are whole numbers.
static_assert(CloseTop + CloseHeight + 60 == SettingsViewBuilder::PanelSize.y,
              "the panel ends a margin below the close button");

// The centre of a row `height` high whose top edge is `top` below the panel's top.
constexpr Vector2 RowCentre(float top, float height) {
    // The result counts from the panel's centre with y upwards, while `top` counts down from its
    // upper edge. The music row gives 724 - 220 - 60 = 444, the close button 724 - 1260 - 64 =
    // -600.
    return {0, SettingsViewBuilder::PanelSize.y / 2 - top - height / 2};
}

constexpr int RowFontSize = 46;
constexpr int ThemeFontSize = 40;
// With the inset below, the tick covers the strip from 36 - 22 = 14 to 36 + 22 = 58 inside the
// toggle's right edge.
constexpr float CheckSize = 44;
constexpr float CheckInset = 36; // from the toggle's right edge to the tick's centre
// The label keeps clear of the tick on both sides, so it stays centred.
constexpr float LabelMargin = CheckInset + CheckSize / 2;
constexpr int CaptionFontSize = 48;

} // namespace

// The border image sits on the toggle's own object, and the children are laid over it from back to
// front: inside, background, tick, text. The ToggleView added at the end gets pointers to these
// parts. Neither the on state nor a group is set here; a caller that wants a group sets it on the
// returned toggle.
Ui::Toggle& SettingsViewBuilder::BuildToggle(SceneObject& parent, std::string name,
                                             std::string_view textID, Vector2 position,
                                             Vector2 size, int fontSize, const DialogArt& art) {
    SceneObject& object =
        Ui::WidgetBuilder(parent, std::move(name)).Centred(position, size).Object();
    auto& border = object.AddComponent<Ui::Image>();
    border.sprite = Engine::BuiltinSprites::UiBackground();
    border.type = Ui::ImageType::Sliced;
    auto& toggle = object.AddComponent<Ui::Toggle>();
    toggle.targetGraphic = &border;
    // The toggle's own background is see-through while off: the panel's colour shows inside
    // the outline.
    DialogPanel::AddThemedFace(Ui::WidgetBuilder(object, "Inside").Fill(DialogPanel::ButtonRim),
                               art.panel, art, ThemeColorName::MenuBackgroundColor);
    // This fill takes the same inset as the inside face, so the border stays visible as a rim
    // around both. Without panel art it uses the built-in sprite.
    Ui::Image& background =
        Ui::WidgetBuilder(object, "Background")
            .Fill(DialogPanel::ButtonRim)
            .AddImage(art.panel ? art.panel : Engine::BuiltinSprites::UiBackground(),
                      Ui::ImageType::Sliced);
    // Turned off here and on the tick, so that neither image takes the pointer from the toggle
    // beneath.
    background.raycastTarget = false;

    // The position counts from the toggle's centre: at a width of 720 the tick's centre lies at x
    // = 360 - 36 = 324.
    auto& icon = Ui::WidgetBuilder(object, "Check")
                     .Centred({size.x / 2 - CheckInset, 0}, {CheckSize, CheckSize})
                     .AddImage(Engine::BuiltinSprites::Checkmark());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    toggle.graphic = &icon;

    auto& labelRect = object.CreateChild("Text").AddComponent<Ui::Rect>();
    labelRect.Stretch();
    // An inset of 58 on each side leaves the text 720 - 116 = 604 wide in a full row. The maximum
    // offset is negative because it moves the right edge inwards.
    labelRect.SetOffsetMin({LabelMargin, 0});
    labelRect.SetOffsetMax({-LabelMargin, 0});
    Ui::Label& label = DialogPanel::AddPlainLabel(labelRect.Object(), fontSize);
    label.text = art.Text(textID);

    auto& view = object.AddComponent<View::ToggleView>();
    view.toggle = &toggle;
    view.label = &label;
    view.textID = std::string(textID);
    view.backgroundImage = &background;
    view.borderImage = &border;
    view.iconImage = &icon;
    view.themeProvider = art.themeProvider;
    view.localizationProvider = art.localizationProvider;
    // Until the first frame's update: the look of "off" in the current theme.
    const View::Theme theme = art.CurrentTheme();
    background.color = theme.toggleBackgroundColor;
    border.color = theme.toggleBorderColor;
    icon.color = theme.toggleIconColor;
    label.color = theme.toggleTextColor;
    return toggle;
}

namespace {

Ui::Button& BuildMoreButton(SceneObject& parent, const DialogArt& art) {
    SceneObject& object =
        Ui::WidgetBuilder(parent, "MoreButton")
            .Centred(RowCentre(MoreTop, CloseHeight), {SettingsViewBuilder::RowSize.x, CloseHeight})
            .Object();
    auto& button = object.AddComponent<Ui::Button>();
    DialogPanel::AddButtonLook(object, art, TextID::MoreOptions);
    return button;
}

// Has the size of the more button, 24 below it, but also carries a PointerHandler.
Ui::Button& BuildCloseButton(SceneObject& parent, const DialogArt& art) {
    SceneObject& object = Ui::WidgetBuilder(parent, "CloseButton")
                              .Centred(RowCentre(CloseTop, CloseHeight),
                                       {SettingsViewBuilder::RowSize.x, CloseHeight})
                              .Object();
    auto& button = object.AddComponent<Ui::Button>();
    object.AddComponent<Shared::PointerHandler>();
    DialogPanel::AddButtonLook(object, art, TextID::Close);
    return button;
}

} // namespace

View::SettingsView& SettingsViewBuilder::Build(SceneObject& parent, const DialogArt& art,
                                               Audio::AudioPlayer* audioPlayer) {
    // Filled inside the callback below, which captures locals by reference. The dereference at the
    // end therefore relies on the scene's Build having run the callback before it returns.
    View::SettingsView* view = nullptr;
    // Wakes once everything is wired: the view reads its toggles when it wakes.
    parent.GetScene().Build([&] { view = &BuildWired(parent, art, audioPlayer); });
    return *view;
}

// Expects to run inside the scene's Build callback, as Build arranges. Called directly, it would
// lose the delay that keeps the view from waking before its fields are set.
View::SettingsView& SettingsViewBuilder::BuildWired(SceneObject& parent, const DialogArt& art,
                                                    Audio::AudioPlayer* audioPlayer) {
    const DialogPanel::Parts panel =
        DialogPanel::Build(parent, "SettingsView", PanelSize, art, TextID::Settings);
    SceneObject& root = *panel.root;

    Ui::Toggle& music = BuildToggle(root, "MusicToggle", TextID::Music,
                                    RowCentre(MusicTop, RowSize.y), RowSize, RowFontSize, art);
    Ui::Toggle& vibration =
        BuildToggle(root, "VibrationToggle", TextID::Vibration, RowCentre(VibrationTop, RowSize.y),
                    RowSize, RowFontSize, art);
    SceneObject& caption = Ui::WidgetBuilder(root, "ThemeText")
                               .Centred(RowCentre(ThemeCaptionTop, ThemeCaptionHeight),
                                        {RowSize.x, ThemeCaptionHeight})
                               .Object();
    Ui::Label& themeText = DialogPanel::AddLabel(caption, art, ThemeColorName::MenuTextColor,
                                                 CaptionFontSize, TextID::Theme);

    // A point without size at the panel's centre: positions from RowCentre mean the same under it
    // as under the panel, so the theme toggles need no conversion.
    SceneObject& themes = Ui::WidgetBuilder(root, "ThemeToggles").Centred({0, 0}, {0, 0}).Object();
    auto& group = themes.AddComponent<Ui::ToggleGroup>();
    struct ThemeEntry {
        const char* name;
        std::string_view textID;
    };
    // The order counts twice: it is the order down the column and the index by which the view's
    // four theme fields are filled below.
    const ThemeEntry entries[] = {{"DefaultThemeToggle", TextID::DefaultTheme},
                                  {"AutumnThemeToggle", TextID::AutumnTheme},
                                  {"SummerThemeToggle", TextID::SummerTheme},
                                  {"TealThemeToggle", TextID::TealTheme}};
    Ui::Toggle* themeToggles[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The tops are 610, 728, 846 and 964, so the centres lie at y = 64, -54, -172 and -290.
        const Vector2 position = RowCentre(ThemeTop + float(i) * ThemeStep, ThemeToggleSize.y);
        themeToggles[i] = &BuildToggle(themes, entries[i].name, entries[i].textID, position,
                                       ThemeToggleSize, ThemeFontSize, art);
        themeToggles[i]->SetGroup(&group);
    }
    Ui::Button& more = BuildMoreButton(root, art);
    Ui::Button& close = BuildCloseButton(root, art);

    // Added after all the widgets exist; the lines below only hand it pointers to them. A new
    // widget the view uses has to be assigned here too.
    auto& view = root.AddComponent<View::SettingsView>();
    view.titleText = panel.title;
    view.musicToggle = &music;
    view.vibrationToggle = &vibration;
    view.themeText = &themeText;
    view.defaultThemeToggle = themeToggles[0];
    view.autumnThemeToggle = themeToggles[1];
    view.summerThemeToggle = themeToggles[2];
    view.tealThemeToggle = themeToggles[3];
    view.closeButton = &close;
    // Passed on as given and not used while building, so a null player gets as far as the view.
    view.audioPlayer = audioPlayer;
    view.moreButton = &more;
    return view;
}

} // namespace Stackfall::Dialogs
