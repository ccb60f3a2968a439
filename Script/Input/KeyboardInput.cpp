// KeyboardInput: key table lookup and the repeat schedule on the game clock.
#include "Script/Input/KeyboardInput.h"

#include "Script/Model/Settings.h"
#include "engine/core/Time.h"

namespace Stackfall::InputSystem {

using Engine::Input;
using Engine::Key;
using Model::PlayerAction;

// Turns key state into at most one player action per call. A fresh press found in the key table is
// reported first; if it is a movement key, it is also remembered in _pressed together with the
// time its repeat is due, which later calls check. The table starts from the default bindings, and
// ApplySettings replaces both it and the repeat timings with the stored ones.
KeyboardInput::KeyboardInput() {
    SetBindings(InputBindings::Defaults(InputBindings::Device::Keyboard),
                InputBindings::Defaults(InputBindings::Device::Gamepad));
}

void KeyboardInput::ApplySettings() {
    using Model::Settings;
    SetBindings(InputBindings::Read(InputBindings::Device::Keyboard),
                InputBindings::Read(InputBindings::Device::Gamepad));
    // Whole milliseconds to float seconds: the defaults give exactly KeyRepeatDelay and
    // KeyRepeatInterval.
    const RepeatTiming movement{static_cast<float>(Settings::KeyRepeatDelayMs()) / 1000.0f,
                                static_cast<float>(Settings::KeyRepeatIntervalMs()) / 1000.0f};
    SetRepeatTiming(movement, Settings::FastSoftDrop() ? FastSoftDrop : movement);
}

void KeyboardInput::SetBindings(const InputBindings::Table& keyboard,
                                const InputBindings::Table& gamepad) {
    // These values index tables laid out by InputBindings::Action, so both enumerations must give
    // these five actions the same numbers. Pause is left out, so its key yields no action here.
    constexpr PlayerAction Game[] = {PlayerAction::MoveLeft, PlayerAction::MoveRight,
                                     PlayerAction::MoveDown, PlayerAction::Rotate,
                                     PlayerAction::Fall};
    std::size_t i = 0;
    // Two devices times five actions fill the ten entries, keyboard at 0 to 4 and gamepad at 5 to
    // 9. Another action in Game needs a larger EntryCount, or the writes run past the array.
    for (const bool fromGamepad : {false, true})
        for (const PlayerAction action : Game)
            _actionForKey[i++] = {(fromGamepad ? gamepad : keyboard)[static_cast<int>(action)],
                                  fromGamepad, action};
    // _pressed is a copy of an entry, so without this it would go on repeating a key that the new
    // table may no longer hold.
    _pressed.reset();
}

void KeyboardInput::SetRepeatTiming(RepeatTiming movement, RepeatTiming down) {
    _movementTiming = movement;
    _downTiming = down;
    _pressed.reset();
}

std::optional<PlayerAction> KeyboardInput::GetPlayerAction() {
    // Turning or dropping while a movement key is held leaves _pressed alone, so the movement goes
    // on repeating afterwards.
    if (const auto down = GetActionKeyDown()) {
        StartKeyRepeatIfPossible(*down);
        return down->action;
    }
    // A release is only looked at when no table key went down in this frame.
    if (_pressed && WentUp(*_pressed)) {
        _pressed.reset();
        return std::nullopt;
    }
    return GetActionForRepeatedKey();
}

bool KeyboardInput::WentDown(const KeyAction& entry) const {
    return entry.fromGamepad ? Input::KeyDown(entry.key)
                             : Input::KeyDown(entry.key, Engine::KeyDevice::Keyboard);
}

bool KeyboardInput::WentUp(const KeyAction& entry) const {
    return entry.fromGamepad ? Input::KeyUp(entry.key)
                             : Input::KeyUp(entry.key, Engine::KeyDevice::Keyboard);
}

std::optional<KeyboardInput::KeyAction> KeyboardInput::GetActionKeyDown() const {
    for (const KeyAction& entry : _actionForKey)
        if (WentDown(entry))
            return entry;
    return std::nullopt;
}

const KeyboardInput::RepeatTiming* KeyboardInput::TimingFor(PlayerAction action) const {
    switch (action) {
    case PlayerAction::MoveLeft:
    case PlayerAction::MoveRight:
        return &_movementTiming;
    case PlayerAction::MoveDown:
        return &_downTiming;
    default:
        return nullptr; // turning and dropping do not repeat
    }
}

void KeyboardInput::StartKeyRepeatIfPossible(const KeyAction& entry) {
    const RepeatTiming* timing = TimingFor(entry.action);
    if (!timing)
        return;
    _pressed = entry;
    // With FastSoftDrop, a press at 10.00 s is due at 10.04 s; at 60 frames per second the frame
    // at 10.05 s is the first to reach it.
    _nextRepeatedKeyTime = Engine::Time::Now() + timing->delay;
}

std::optional<PlayerAction> KeyboardInput::GetActionForRepeatedKey() {
    if (!_pressed || Engine::Time::Now() + ClockTolerance < _nextRepeatedKeyTime)
        return std::nullopt;
    // Counting from now rather than from the missed due time gives one repeat after a slow frame,
    // not a burst. TimingFor cannot return null here, because _pressed is only set for actions
    // that have a timing.
    _nextRepeatedKeyTime = Engine::Time::Now() + TimingFor(_pressed->action)->interval;
    return _pressed->action;
}

} // namespace Stackfall::InputSystem
