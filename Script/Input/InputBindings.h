// InputBindings: which key of the keyboard and which button of the gamepad does each of the six
// actions (left, right, down, turn, drop, pause). Kept in the settings as key names; a stored
// name that is unknown or not bindable on its device reads as that action's default, and a
// table in which two actions would share a key reads as the device's defaults. Binding a key
// that another action holds swaps the two.
//
// Escape (always the keyboard's way to the pause menu and back out of menus) and the pad's Back
// (which cancels a rebinding) are never bound.
#pragma once

#include "engine/input/Input.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Stackfall::InputSystem {

class InputBindings {
public:
    enum class Action : std::int32_t { MoveLeft, MoveRight, MoveDown, Rotate, Fall, Pause };
    enum class Device : std::int32_t { Keyboard, Gamepad };
    static constexpr std::size_t ActionCount = 6;
    static constexpr std::array<Action, ActionCount> Actions = {Action::MoveLeft, Action::MoveRight,
                                                                Action::MoveDown, Action::Rotate,
                                                                Action::Fall,     Action::Pause};
    // One key per action, indexed by the action's value.
    using Table = std::array<Engine::Key, ActionCount>;

    InputBindings() = delete;

    // The arrows, Up to turn, Space to drop and P to pause; the D-pad, A, B and Start.
    static const Table& Defaults(Device device);
    static Table Read(Device device);
    static Engine::Key KeyFor(Device device, Action action) {
        return Read(device)[static_cast<std::size_t>(action)];
    }
    static bool CanBind(Device device, Engine::Key key);
    // Binds and stores; a key another action holds goes to that action in exchange. False (and
    // nothing stored) for a key that cannot be bound on the device.
    static bool Bind(Device device, Action action, Engine::Key key);
    static void ResetToDefaults(Device device);

    // The preference key of one binding, e.g. "Stackfall.settings.keys.keyboard.left".
    static std::string StorageKey(Device device, Action action);

private:
    static void Store(Device device, const Table& table);
};

} // namespace Stackfall::InputSystem
