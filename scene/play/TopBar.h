// TopBar: what sits above the board: the hearts that show the lives and the pause button,
// each drawn at its reference size (placed and scaled by PlayLayoutView).
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"

namespace Stackfall {

class GameController;
class LifeManagerUI;
class PlayWidgets;

struct TopBar {
    // Reference pixels.
    static constexpr float HeartSize = 96;
    static constexpr float HeartSpacing = 14;
    static constexpr float HeartsWidth = 3 * HeartSize + 2 * HeartSpacing;
    static constexpr float PauseButtonSize = 120;

    Engine::SceneObject* hearts = nullptr;
    Engine::SceneObject* pauseButton = nullptr;
    LifeManagerUI* lives = nullptr;

    static TopBar Build(const PlayWidgets& widgets, Engine::SceneObject& parent,
                        GameController& controller);
};

} // namespace Stackfall
