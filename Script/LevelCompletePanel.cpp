// LevelCompletePanel: building the panel and its buttons.
#include "Script/LevelCompletePanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"

namespace Ui = Engine::Ui;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// Builds the level-complete overlay once in Awake, then only toggles its root object. Awake finds
// a canvas, creates the darkened root, hangs the title and two buttons under it and hides the
// result. ShowPanel and HidePanel reach that root through panel.
constexpr Color PanelColor{0, 0, 0, 0.7f};

// A label over `widget`'s rectangle.
Ui::Label& AddCentredLabel(Ui::WidgetBuilder widget, std::string text, int fontSize, Color color) {
    auto& label = widget.AddLabel(fontSize);
    label.text = std::move(text);
    label.color = color;
    return label;
}

} // namespace

void LevelCompletePanel::Awake() {
    Ui::Canvas* canvas = GetScene().FindComponent<Ui::Canvas>();
    if (!canvas) {
        Engine::Log::Error(NoCanvasError);
        // Leaves panel and the widget pointers null, so a later ShowPanel or HidePanel does
        // nothing.
        return;
    }
    Ui::WidgetBuilder widget(canvas->Object(), "LevelCompletePanel");
    widget.Fill().AddImage().color = PanelColor;
    SceneObject& root = widget.Object();
    // Must be set before the buttons are made, since CreateButton takes its parent from panel.
    panel = &root;

    titleText = &AddCentredLabel(Ui::WidgetBuilder(root, "Title").Span({0.1f, 0.6f}, {0.9f, 0.9f}),
                                 "¡Nivel Completado!", TitleFontSize, Color::White());

    nextLevelButton = &CreateButton("NextLevelButton", "Next Level", {0.25f, 0.2f}, {0.45f, 0.35f});
    // The callback is looked up at the click, so it may be assigned or replaced after Awake. The
    // test matters because calling an empty std::function throws.
    nextLevelButton->onClick.Add([this] {
        if (OnNextLevel)
            OnNextLevel();
    });
    restartLevelButton =
        &CreateButton("RestartLevelButton", "Restart Level", {0.55f, 0.2f}, {0.75f, 0.35f});
    restartLevelButton->onClick.Add([this] {
        if (OnRestartLevel)
            OnRestartLevel();
    });
    root.SetActive(false);
}

// Needs the root built by Awake: panel is dereferenced without a test. The label is a child
// filling the button's own rectangle, so it follows the anchors given here.
Ui::Button& LevelCompletePanel::CreateButton(std::string name, std::string buttonText,
                                             Vector2 anchorMin, Vector2 anchorMax) {
    SceneObject& root = *panel;
    Ui::WidgetBuilder widget(root, std::move(name));
    widget.Span(anchorMin, anchorMax).AddImage().color = Color::White();
    auto& button = widget.Object().AddComponent<Ui::Button>();
    AddCentredLabel(Ui::WidgetBuilder(widget.Object(), "Text").Fill(), std::move(buttonText),
                    ButtonFontSize, Color::Black());
    return button;
}

void LevelCompletePanel::ShowPanel() {
    if (SceneObject* root = panel.Get())
        root->SetActive(true);
}

void LevelCompletePanel::HidePanel() {
    if (SceneObject* root = panel.Get())
        root->SetActive(false);
}
