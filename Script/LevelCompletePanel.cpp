// LevelCompletePanel: building the panel and its buttons.
#include "Script/LevelCompletePanel.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace Ui = Engine::Ui;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

constexpr Color PanelColor{0, 0, 0, 0.7f};

Ui::Rect& CreateRectChild(SceneObject& parent, std::string name, Vector2 anchorMin,
                          Vector2 anchorMax) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<Ui::Rect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

Ui::Label& AddCentredLabel(SceneObject& object, std::string text, int fontSize, Color color) {
    auto& label = object.AddComponent<Ui::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = Engine::TextAlign::MiddleCenter;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

} // namespace

void LevelCompletePanel::Awake() {
    Ui::Canvas* canvas = GetScene().FindComponent<Ui::Canvas>();
    if (!canvas) {
        Engine::Log::Error(NoCanvasError);
        return;
    }
    SceneObject& root =
        CreateRectChild(canvas->Object(), "LevelCompletePanel", {0, 0}, {1, 1}).Object();
    root.AddComponent<Ui::Image>().color = PanelColor;
    panel = &root;

    SceneObject& title = CreateRectChild(root, "Title", {0.1f, 0.6f}, {0.9f, 0.9f}).Object();
    titleText = &AddCentredLabel(title, "¡Nivel Completado!", TitleFontSize, Color::White());

    nextLevelButton = &CreateButton("NextLevelButton", "Next Level", {0.25f, 0.2f}, {0.45f, 0.35f});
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

Ui::Button& LevelCompletePanel::CreateButton(std::string name, std::string buttonText,
                                             Vector2 anchorMin, Vector2 anchorMax) {
    SceneObject& root = *panel;
    SceneObject& object = CreateRectChild(root, std::move(name), anchorMin, anchorMax).Object();
    object.AddComponent<Ui::Image>().color = Color::White();
    auto& button = object.AddComponent<Ui::Button>();
    SceneObject& text = CreateRectChild(object, "Text", {0, 0}, {1, 1}).Object();
    AddCentredLabel(text, std::move(buttonText), ButtonFontSize, Color::Black());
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
