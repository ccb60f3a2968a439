// SettingsViewBuilder: the settings dialog's objects.
#include "scene/dialogs/SettingsViewBuilder.h"

#include "Script/Model/TextID.h"
#include "Script/Shared/PointerHandler.h"
#include "Script/View/SettingsView.h"
#include "scene/dialogs/DialogPanel.h"

#include "engine/core/Scene.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Stackfall::Dialogs {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::Vector2;
using Model::TextID;
using View::ThemeColorName;

namespace {

// Centres of the rows, from the panel's centre (reference pixels, y up).
constexpr float MusicY = 320;
constexpr float VibrationY = 170;
constexpr float ThemeCaptionY = 45;
constexpr float ThemeRowY[] = {-75, -215};
constexpr float ThemeColumnX[] = {-190, 190};
constexpr float CloseY = -440;
constexpr int ToggleFontSize = 46;
constexpr int CaptionFontSize = 48;

Ui::Rect& PlacedChild(SceneObject& parent, std::string name, Vector2 position, Vector2 size) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<Ui::Rect>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Ui::Label& AddLabel(SceneObject& object, std::string text, int fontSize, Engine::Color color) {
    auto& label = object.AddComponent<Ui::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = true;
    label.alignment = Engine::TextAlign::MiddleCenter;
    label.wrap = false;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

// A pill that reads as an outline while off and fills with the button colour while on.
Ui::Toggle& BuildToggle(SceneObject& parent, std::string name, std::string_view textID,
                        Vector2 position, Vector2 size, const DialogArt& art) {
    SceneObject& object = PlacedChild(parent, std::move(name), position, size).Object();
    auto& rim = object.AddComponent<Ui::Image>();
    rim.sprite = Engine::BuiltinSprites::UiBackground();
    rim.type = Ui::ImageType::Sliced;
    auto& toggle = object.AddComponent<Ui::Toggle>();
    const View::Theme theme = art.CurrentTheme();
    DialogPanel::AddFace(object, "Off", art.panel, art, ThemeColorName::MenuBackgroundColor,
                         DialogPanel::ButtonRim);
    Ui::Image& on =
        DialogPanel::AddFace(object, "On", art.panel, art, ThemeColorName::ButtonBackgroundColor,
                             DialogPanel::ButtonRim);
    on.color = theme.toggleBackgroundColorSelected;
    toggle.graphic = &on;
    toggle.targetGraphic = &rim;
    auto& labelRect = object.CreateChild("Text").AddComponent<Ui::Rect>();
    labelRect.Stretch();
    AddLabel(labelRect.Object(), art.Text(textID), ToggleFontSize, theme.toggleTextColor);
    return toggle;
}

Ui::Button& BuildCloseButton(SceneObject& parent, const DialogArt& art) {
    SceneObject& object =
        PlacedChild(parent, "CloseButton", {0, CloseY}, {SettingsViewBuilder::RowSize.x, 128})
            .Object();
    auto& button = object.AddComponent<Ui::Button>();
    object.AddComponent<Shared::PointerHandler>();
    DialogPanel::AddButtonLook(object, art).text = art.Text(TextID::Close);
    return button;
}

} // namespace

View::SettingsView& SettingsViewBuilder::Build(SceneObject& parent, const DialogArt& art,
                                               Audio::AudioPlayer* audioPlayer) {
    View::SettingsView* view = nullptr;
    // Wakes once everything is wired: the view reads its toggles when it wakes.
    parent.GetScene().Build([&] { view = &BuildWired(parent, art, audioPlayer); });
    return *view;
}

View::SettingsView& SettingsViewBuilder::BuildWired(SceneObject& parent, const DialogArt& art,
                                                    Audio::AudioPlayer* audioPlayer) {
    const DialogPanel::Parts panel = DialogPanel::Build(parent, "SettingsView", PanelSize, art);
    SceneObject& root = *panel.root;
    panel.title->text = art.Text(TextID::Settings);
    const Engine::Color textColor = art.CurrentTheme().GetColor(ThemeColorName::MenuTextColor);

    Ui::Toggle& music = BuildToggle(root, "MusicToggle", TextID::Music, {0, MusicY}, RowSize, art);
    Ui::Toggle& vibration =
        BuildToggle(root, "VibrationToggle", TextID::Vibration, {0, VibrationY}, RowSize, art);
    SceneObject& caption =
        PlacedChild(root, "ThemeText", {0, ThemeCaptionY}, {RowSize.x, 80}).Object();
    Ui::Label& themeText = AddLabel(caption, art.Text(TextID::Theme), CaptionFontSize, textColor);

    SceneObject& themes = PlacedChild(root, "ThemeToggles", {0, 0}, {0, 0}).Object();
    auto& group = themes.AddComponent<Ui::ToggleGroup>();
    struct ThemeEntry {
        const char* name;
        std::string_view textID;
    };
    const ThemeEntry entries[] = {{"DefaultThemeToggle", TextID::DefaultTheme},
                                  {"AutumnThemeToggle", TextID::AutumnTheme},
                                  {"SummerThemeToggle", TextID::SummerTheme},
                                  {"TealThemeToggle", TextID::TealTheme}};
    Ui::Toggle* themeToggles[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Vector2 position{ThemeColumnX[i % 2], ThemeRowY[i / 2]};
        themeToggles[i] = &BuildToggle(themes, entries[i].name, entries[i].textID, position,
                                       ThemeToggleSize, art);
        themeToggles[i]->SetGroup(&group);
    }
    Ui::Button& close = BuildCloseButton(root, art);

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
    view.audioPlayer = audioPlayer;
    return view;
}

} // namespace Stackfall::Dialogs
