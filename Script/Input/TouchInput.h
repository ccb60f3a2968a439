// Touch gestures on the board as player actions: a tap rotates, a drag by one block width moves
// one column sideways or one row down (once per block), and a quick downward swipe drops the
// piece when the finger lifts. Only the first touch on the screen is read.
#pragma once

#include "Script/Input/IPlayerInput.h"
#include "Script/Model/Constant.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

#include <optional>

namespace Stackfall::InputSystem {

class TouchInput : public IPlayerInput {
public:
    // Seconds, compared with the engine's double clock (a float 0.3 would read as 0.30000001).
    static constexpr double TapMaxDuration = 0.25;
    static constexpr double SwipeMaxDuration = 0.3;
    // Screen pixels.
    static constexpr float TapMaxOffset = 30.0f;

    // Movement that counts as one block step; the board view keeps it at its block size.
    float blockSize = 50.0f;

    TouchInput() = default;

    std::optional<Model::PlayerAction> GetPlayerAction() override;
    void Update() override;
    void Cancel() override;

    bool Enabled() const { return _enabled; }
    // Also forgets a pending cancel and the pending action.
    void SetEnabled(bool enabled);

private:
    void TouchBegan(const Engine::Touch& touch);
    void HandleMove(const Engine::Touch& touch, Engine::Vector2 offset);
    void HandleHorizontalMove(const Engine::Touch& touch, float offset);
    void HandleVerticalMove(const Engine::Touch& touch);
    void TouchEnded(const Engine::Touch& touch);
    static Model::PlayerAction ActionForHorizontalMoveOffset(float offset);

    Engine::Vector2 _initialPosition;
    Engine::Vector2 _processedOffset;
    std::optional<Model::PlayerAction> _playerAction;
    bool _moveDownDetected = false;
    // Game-clock seconds, kept in double like the engine's clock.
    double _touchBeginTime = 0.0;
    bool _cancelCurrentTouch = false;
    bool _enabled = true;
    // The finger whose beginning was seen. A touch that began unseen (while another finger was
    // first, or within a single frame) has no start to measure from and is ignored.
    std::optional<int> _followedFinger;
};

} // namespace Stackfall::InputSystem
