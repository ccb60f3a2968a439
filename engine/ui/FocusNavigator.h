// FocusNavigator: menu habits for the keyboard and a gamepad. It turns this frame's keys into
// one menu command and picks the control that a direction moves the focus to.
//
// Keys (the gamepad plays as keys, see SdlKeyMap): arrows and the D-pad move; Return and Space
// confirm; Escape and Start go back. The pad's A also sends Up and its B also sends Space, so a
// frame with GamepadA down confirms (its Up is not a move) and a frame with GamepadB down goes
// back (its Space is not a confirm).
#pragma once

#include "engine/core/Vector2.h"

#include <cstddef>
#include <optional>
#include <span>

namespace Engine::Ui {

enum class FocusCommand { None, Left, Right, Up, Down, Confirm, Back };

class FocusNavigator {
public:
    FocusNavigator() = delete;

    // The command of this frame's keys (at most one). With consume, every menu key that went
    // down this frame is consumed, used or not, so that nothing behind the menu sees it;
    // releases are left alone, so that a key held from before the menu still ends.
    static FocusCommand ReadCommand(bool consume);
    // Consumes every key that went down this frame but F11 (the window's): a menu over a game
    // whose keys the player may have bound to any key keeps them all.
    static void ConsumeEveryKey();

    // Where a move from `current` goes among controls with these centres (world units, y up):
    // the nearest control lying in that direction, favouring ones straight ahead; when none
    // lies there, the previous (Left, Up) or next (Right, Down) one in order, wrapping around.
    // Without a current control the first one gets the focus. Empty when there is none.
    static std::optional<std::size_t> Move(std::span<const Vector2> centres,
                                           std::optional<std::size_t> current,
                                           FocusCommand direction);
};

} // namespace Engine::Ui
