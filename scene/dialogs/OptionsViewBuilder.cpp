// OptionsViewBuilder: the second page's objects.
#include "scene/dialogs/OptionsViewBuilder.h"

#include "Script/Model/TextID.h"
#include "Script/View/OptionsView.h"
#include "scene/dialogs/DialogPanel.h"
#include "scene/dialogs/SettingsViewBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBuilder.h"

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::Vector2;
using Model::TextID;
using View::OptionsView;
using View::ThemeColorName;

namespace {

// Lays out the options page from a table: a row's position in the table sets its height on the
// panel, and its kind sets whether it becomes a stepper or a toggle. Build wraps BuildWired in the
// scene's build call; BuildWired makes the frame, walks the table, hands the collected controls to
// the view by position and puts the back button under the last row. The panel's height comes from
// the same row count and spacing, so a new row makes the panel taller and moves everything with
// it.
enum class RowKind { Stepper, Toggle };
// The name becomes the row object's name in the scene; the text identifier gives the caption.
struct RowRecipe {
    const char* name;
    std::string_view textID;
    RowKind kind;
};
// Top to bottom.
constexpr RowRecipe Rows[] = {
    {"KeyRepeatDelay", TextID::KeyRepeatDelay, RowKind::Stepper},
    {"KeyRepeatInterval", TextID::KeyRepeatInterval, RowKind::Stepper},
    {"FastSoftDropToggle", TextID::FastSoftDrop, RowKind::Toggle},
    {"MusicVolume", TextID::MusicVolume, RowKind::Stepper},
    {"EffectsVolume", TextID::EffectsVolume, RowKind::Stepper},
    {"BlockPatternsToggle", TextID::BlockPatterns, RowKind::Toggle},
    {"ContrastShadowToggle", TextID::ContrastShadow, RowKind::Toggle},
    {"FocusPauseToggle", TextID::FocusPause, RowKind::Toggle},
    {"GesturesToggle", TextID::Gestures, RowKind::Toggle},
    {"CentreTurningToggle", TextID::CentreTurning, RowKind::Toggle},
};
// Drives the loop, the back button's place and the panel's height alike, so these follow the
// table's length.
constexpr int RowCount = int(std::size(Rows));
constexpr float BackHeight = 128;
constexpr float BackGap = 40;
constexpr float BottomMargin = 60;

constexpr int CaptionFontSize = 38;
constexpr int ValueFontSize = 40;
constexpr int StepFontSize = 56;
constexpr int ToggleFontSize = 38;
// A stepper row, left to right: caption, "-", value, "+".
constexpr float CaptionWidth = 420;
// The caption, both buttons and the value must fit in the row's 780: 420 + 2 * 90 + 150 = 750,
// which leaves 30 for gaps.
constexpr float StepButtonWidth = 90;
constexpr float ValueWidth = 150;

// Distance from the panel's top edge down to a row's top: row 0 is at 220, just under the title
// band, and row 1 at 220 + 96 + 16 = 332.
float RowTop(int row) {
    return DialogPanel::TitleBandHeight +
           float(row) * (OptionsViewBuilder::RowSize.y + OptionsViewBuilder::RowSpacing);
}

// The centre of a box `height` high whose top edge is `top` below the panel's top.
Vector2 CentreBelowTop(float top, float height) {
    // Positions count from the panel's centre with y upwards, hence the subtraction from half the
    // panel's height. With a panel 1552 high, the first row gets 776 - 220 - 48 = 508.
    return {0, OptionsViewBuilder::PanelSize().y / 2 - top - height / 2};
}

// The button is added before its look, because AddButtonLook searches the object for a control and
// makes the face its target graphic.
Ui::Button& StepButton(SceneObject& row, const char* name, const char* sign, float x,
                       const DialogArt& art) {
    SceneObject& object = Ui::WidgetBuilder(row, name)
                              .Centred({x, 0}, {StepButtonWidth, OptionsViewBuilder::RowSize.y})
                              .Object();
    auto& button = object.AddComponent<Ui::Button>();
    // The sign is set directly, without an identifier, so it is not tied to the localization.
    DialogPanel::AddButtonLook(object, art, std::nullopt, StepFontSize).text = sign;
    return button;
}

// The x positions are centres measured from the row's middle, so the row runs from -390 to 390.
OptionsView::Stepper BuildStepper(SceneObject& root, const RowRecipe& recipe, float top,
                                  const DialogArt& art) {
    const Vector2 size = OptionsViewBuilder::RowSize;
    SceneObject& row =
        Ui::WidgetBuilder(root, recipe.name).Centred(CentreBelowTop(top, size.y), size).Object();
    const float left = -size.x / 2;
    SceneObject& caption = Ui::WidgetBuilder(row, "Caption")
                               .Centred({left + CaptionWidth / 2, 0}, {CaptionWidth, size.y})
                               .Object();
    Ui::Label& captionLabel = DialogPanel::AddLabel(caption, art, ThemeColorName::MenuTextColor,
                                                    CaptionFontSize, recipe.textID);
    captionLabel.alignment = Engine::TextAlign::MiddleLeft;
    const float rest = size.x - CaptionWidth;
    // A third of the free width: (360 - 180 - 150) / 3 = 10. It is used once, between caption and
    // "-"; the value touches both buttons, and the other two thirds stay free at the right end.
    // The centres come out as 85, 205 and 325, and "+" ends at 370.
    const float gap = (rest - 2 * StepButtonWidth - ValueWidth) / 3;
    const float lessX = left + CaptionWidth + gap + StepButtonWidth / 2;
    const float valueX = lessX + StepButtonWidth / 2 + ValueWidth / 2;
    const float moreX = valueX + ValueWidth / 2 + StepButtonWidth / 2;
    OptionsView::Stepper stepper;
    stepper.less = &StepButton(row, "Less", "-", lessX, art);
    stepper.more = &StepButton(row, "More", "+", moreX, art);
    SceneObject& value =
        Ui::WidgetBuilder(row, "Value").Centred({valueX, 0}, {ValueWidth, size.y}).Object();
    // Made without an identifier, so the label gets no text here; the view receives the pointer to
    // it.
    stepper.value =
        &DialogPanel::AddLabel(value, art, ThemeColorName::MenuTextColor, ValueFontSize);
    return stepper;
}

// Must run inside the scene's build call, since the view is added before its controls exist and
// its fields are filled only further down.
View::OptionsView& BuildWired(SceneObject& parent, const DialogArt& art,
                              Audio::AudioPlayer* audioPlayer) {
    const DialogPanel::Parts panel = DialogPanel::Build(
        parent, "OptionsView", OptionsViewBuilder::PanelSize(), art, TextID::MoreOptions);
    SceneObject& root = *panel.root;
    auto& view = root.AddComponent<OptionsView>();
    std::vector<OptionsView::Stepper> steppers;
    std::vector<Ui::Toggle*> toggles;
    for (int i = 0; i < RowCount; ++i) {
        const RowRecipe& recipe = Rows[i];
        if (recipe.kind == RowKind::Stepper)
            steppers.push_back(BuildStepper(root, recipe, RowTop(i), art));
        else
            toggles.push_back(&SettingsViewBuilder::BuildToggle(
                root, recipe.name, recipe.textID,
                CentreBelowTop(RowTop(i), OptionsViewBuilder::RowSize.y),
                OptionsViewBuilder::RowSize, ToggleFontSize, art));
    }
    // These indices count within one kind, in table order, and are not row numbers: MusicVolume is
    // row 3 but steppers[2]. Reordering rows of the same kind, or changing a row's kind, needs the
    // same change here, or a control ends up in another option's field.
    view.steppers = {steppers[0], steppers[1], steppers[2], steppers[3]};
    view.fastSoftDropToggle = toggles[0];
    view.blockPatternsToggle = toggles[1];
    view.contrastShadowToggle = toggles[2];
    view.focusPauseToggle = toggles[3];
    view.gesturesToggle = toggles[4];
    view.centreTurningToggle = toggles[5];

    // RowTop(RowCount) is where one more row would start, so the spacing after the last row is
    // taken off before the larger gap is added: 1340 - 16 + 40 = 1364.
    const float backTop = RowTop(RowCount) - OptionsViewBuilder::RowSpacing + BackGap;
    SceneObject& back = Ui::WidgetBuilder(root, "BackButton")
                            .Centred(CentreBelowTop(backTop, BackHeight),
                                     {SettingsViewBuilder::RowSize.x, BackHeight})
                            .Object();
    view.backButton = &back.AddComponent<Ui::Button>();
    DialogPanel::AddButtonLook(back, art, TextID::Back);
    view.audioPlayer = audioPlayer;
    view.localizationProvider = art.localizationProvider;
    return view;
}

} // namespace

Vector2 OptionsViewBuilder::PanelSize() {
    // One spacing fewer than rows: 10 * 112 - 16 = 1104, which makes the panel 220 + 1104 + 40 +
    // 128 + 60 = 1552 high. The sum must match the back button's placement, which then ends 60
    // above the bottom edge.
    const float rows = float(RowCount) * (RowSize.y + RowSpacing) - RowSpacing;
    return {900, DialogPanel::TitleBandHeight + rows + BackGap + BackHeight + BottomMargin};
}

View::OptionsView& OptionsViewBuilder::Build(SceneObject& parent, const DialogArt& art,
                                             Audio::AudioPlayer* audioPlayer) {
    View::OptionsView* view = nullptr;
    // Wakes once everything is wired.
    parent.GetScene().Build([&] { view = &BuildWired(parent, art, audioPlayer); });
    return *view;
}

} // namespace Stackfall::Dialogs
