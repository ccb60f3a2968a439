// The keyboard's (and the gamepad's) keys as player actions: by default the arrow keys and the
// space bar, and on the pad the D-pad, A and B. The three movement actions repeat while their
// key is held: first after the repeat delay, then every repeat interval, counted from the frame
// that fired (by default KeyRepeatDelay and KeyRepeatInterval). Asking twice in one frame
// (controller and game) is safe: a press is reported to both calls, a repeat only to the first.
//
// The player may rebind the keys and change the timing (InputBindings, Settings); the
// controller hands them over when the settings change, so nothing is read per frame. Keyboard
// bindings listen to the keyboard only: the pad also plays as the arrows for the menus.
#pragma once

#include "Script/Input/IPlayerInput.h"
#include "Script/Input/InputBindings.h"
#include "Script/Model/Constant.h"
#include "engine/input/Input.h"

#include <array>
#include <optional>

namespace Stackfall::InputSystem {

class KeyboardInput : public IPlayerInput {
public:
    struct RepeatTiming {
        float delay = Model::Input::KeyRepeatDelay;
        float interval = Model::Input::KeyRepeatInterval;
    };
    // Holding the down key as a fast soft drop: at 60 frames per second a row on the third
    // frame after the press, then every second frame.
    static constexpr RepeatTiming FastSoftDrop{0.04f, 0.025f};
    // Absorbs the rounding of the clock and of a float number of seconds, so that a repeat due
    // on a frame's boundary comes on that frame.
    static constexpr double ClockTolerance = 1e-6;

    KeyboardInput();

    std::optional<Model::PlayerAction> GetPlayerAction() override;
    void Update() override {}
    void Cancel() override { _pressed.reset(); }

    // The stored bindings and handling (InputBindings, Settings). These and the two below also
    // end a repeat in progress.
    void ApplySettings();
    void SetBindings(const InputBindings::Table& keyboard, const InputBindings::Table& gamepad);
    void SetRepeatTiming(RepeatTiming movement, RepeatTiming down);

private:
    struct KeyAction {
        Engine::Key key = Engine::Key::None;
        bool fromGamepad = false;
        Model::PlayerAction action = Model::PlayerAction::MoveLeft;
    };
    // The five game actions of each device, keyboard first: the first key to go down in a
    // frame wins.
    static constexpr std::size_t EntryCount = 10;

    bool WentDown(const KeyAction& entry) const;
    bool WentUp(const KeyAction& entry) const;
    std::optional<KeyAction> GetActionKeyDown() const;
    const RepeatTiming* TimingFor(Model::PlayerAction action) const;
    void StartKeyRepeatIfPossible(const KeyAction& entry);
    std::optional<Model::PlayerAction> GetActionForRepeatedKey();

    std::array<KeyAction, EntryCount> _actionForKey{};
    RepeatTiming _movementTiming;
    RepeatTiming _downTiming;
    // The movement key that is auto-repeating, if any.
    std::optional<KeyAction> _pressed;
    // Game-clock seconds; the engine's clock is double, so the schedule is kept in double.
    double _nextRepeatedKeyTime = 0.0;
};

} // namespace Stackfall::InputSystem
