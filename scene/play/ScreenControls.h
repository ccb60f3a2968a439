// ScreenControls: the on-screen buttons: move left, move down and move right under the left
// thumb, rotate under the right one. A press and every repeat of a hold reach the controller.
#pragma once

#include "engine/core/SceneObject.h"
#include "scene/play/PlayLayout.h"

#include <array>

namespace Stackfall {

class GameController;
class PlayWidgets;

struct ScreenControls {
    // Reference pixels.
    static constexpr float MoveButtonSize = 196;
    static constexpr float RotateButtonSize = 220;
    static constexpr float MoveButtonGap = 24;

    // In PlayLayout's button order.
    std::array<Engine::SceneObject*, PlayLayout::ButtonCount> buttons{};

    static ScreenControls Build(const PlayWidgets& widgets, Engine::SceneObject& parent,
                                GameController& controller);
};

} // namespace Stackfall
