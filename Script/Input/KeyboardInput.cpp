// KeyboardInput: key table lookup and the repeat schedule on the game clock.
#include "Script/Input/KeyboardInput.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Stackfall::InputSystem {

using Engine::Key;

std::optional<Model::PlayerAction> KeyboardInput::GetPlayerAction() {
    const Key down = GetActionKeyDown();
    if (down != Key::None) {
        StartKeyRepeatIfPossible(down);
        return ActionFor(down);
    }
    // A release is only looked at when no table key went down in this frame.
    if (_pressedKey != Key::None && Engine::Input::KeyUp(_pressedKey)) {
        _pressedKey = Key::None;
        return std::nullopt;
    }
    return GetActionForRepeatedKey();
}

Key KeyboardInput::GetActionKeyDown() {
    for (const auto& [key, action] : _actionForKey)
        if (Engine::Input::KeyDown(key))
            return key;
    return Key::None;
}

std::optional<Model::PlayerAction> KeyboardInput::ActionFor(Key key) {
    for (const auto& [tableKey, action] : _actionForKey)
        if (tableKey == key)
            return action;
    return std::nullopt;
}

void KeyboardInput::StartKeyRepeatIfPossible(Key key) {
    if (std::ranges::find(_repeatingKeys, key) == _repeatingKeys.end())
        return;
    _pressedKey = key;
    _nextRepeatedKeyTime = Engine::Time::Now() + Model::Input::KeyRepeatDelay;
}

std::optional<Model::PlayerAction> KeyboardInput::GetActionForRepeatedKey() {
    if (_pressedKey == Key::None || Engine::Time::Now() < _nextRepeatedKeyTime)
        return std::nullopt;
    _nextRepeatedKeyTime = Engine::Time::Now() + Model::Input::KeyRepeatInterval;
    return ActionFor(_pressedKey);
}

} // namespace Stackfall::InputSystem
