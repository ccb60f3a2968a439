// LevelCompletePanel: a level-complete panel that builds itself under the scene's first canvas
// when its object is created: a darkened full-screen panel with a title and the buttons
// "Next Level" and "Restart Level", hidden until ShowPanel. Its texts are fixed, not
// translated. (The game shows level completion on the alert dialog; this panel stands alone.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Ui {
class Button;
class Label;
} // namespace Engine::Ui

class LevelCompletePanel : public Engine::Component {
public:
    static constexpr std::string_view NoCanvasError =
        "No Canvas found in the scene. Please add a Canvas.";
    static constexpr int TitleFontSize = 96;
    static constexpr int ButtonFontSize = 44;

    // Made by the creation step (null when there was no canvas).
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ui::Button* nextLevelButton = nullptr;
    Engine::Ui::Button* restartLevelButton = nullptr;
    Engine::Ui::Label* titleText = nullptr;
    // Called on a click when set; assigning one replaces the previous one. No click hides the
    // panel.
    std::function<void()> OnNextLevel;
    std::function<void()> OnRestartLevel;

    void Awake() override;

    void ShowPanel();
    void HidePanel();
    // One button under the panel over the anchors' span of it, with a black label.
    Engine::Ui::Button& CreateButton(std::string name, std::string buttonText,
                                     Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
};
