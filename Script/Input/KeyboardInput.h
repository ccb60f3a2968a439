// The arrow keys and the space bar as player actions. The three movement keys repeat while
// held: first after KeyRepeatDelay, then every KeyRepeatInterval, counted from the frame that
// fired. Asking twice in one frame (controller and game) is safe: a press is reported to both
// calls, a repeat only to the first.
#pragma once

#include "Script/Input/IPlayerInput.h"
#include "Script/Model/Constant.h"
#include "engine/input/Input.h"

#include <array>
#include <optional>
#include <utility>

namespace Stackfall::InputSystem {

class KeyboardInput : public IPlayerInput {
public:
    KeyboardInput() = default;

    std::optional<Model::PlayerAction> GetPlayerAction() override;
    void Update() override {}
    void Cancel() override { _pressedKey = Engine::Key::None; }

private:
    using KeyAction = std::pair<Engine::Key, Model::PlayerAction>;

    // In this order: the first key to go down in a frame wins.
    static constexpr std::array<KeyAction, 5> _actionForKey = {{
        {Engine::Key::Left, Model::PlayerAction::MoveLeft},
        {Engine::Key::Right, Model::PlayerAction::MoveRight},
        {Engine::Key::Down, Model::PlayerAction::MoveDown},
        {Engine::Key::Up, Model::PlayerAction::Rotate},
        {Engine::Key::Space, Model::PlayerAction::Fall},
    }};
    static constexpr std::array<Engine::Key, 3> _repeatingKeys = {
        Engine::Key::Left, Engine::Key::Right, Engine::Key::Down};

    static Engine::Key GetActionKeyDown();
    static std::optional<Model::PlayerAction> ActionFor(Engine::Key key);
    void StartKeyRepeatIfPossible(Engine::Key key);
    std::optional<Model::PlayerAction> GetActionForRepeatedKey();

    Engine::Key _pressedKey = Engine::Key::None;
    // Game-clock seconds; the engine's clock is double, so the schedule is kept in double.
    double _nextRepeatedKeyTime = 0.0;
};

} // namespace Stackfall::InputSystem
