// Gesture recognition for TouchInput, one step per frame.
#include "Script/Input/TouchInput.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Stackfall::InputSystem {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;
using Model::PlayerAction;

std::optional<PlayerAction> TouchInput::GetPlayerAction() {
    return _enabled ? _playerAction : std::nullopt;
}

void TouchInput::Cancel() {
    if (Input::TouchCount() == 0)
        return;
    _cancelCurrentTouch = true;
    // A touch begun and ended within this frame may already have yielded its tap.
    _playerAction.reset();
}

void TouchInput::SetEnabled(bool enabled) {
    _enabled = enabled;
    _cancelCurrentTouch = false;
    _playerAction.reset();
}

void TouchInput::Update() {
    _playerAction.reset();
    if (Input::TouchCount() == 0) {
        _cancelCurrentTouch = false;
        _followedFinger.reset();
        return;
    }
    const Touch touch = Input::GetTouch(0);
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (_cancelCurrentTouch) {
        // A cancelled touch yields nothing, its ending included.
        if (ended) {
            _cancelCurrentTouch = false;
            _followedFinger.reset();
        }
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        TouchBegan(touch);
        return;
    }
    // Begun and ended between two frames (a quick tap or flick while frames come slowly): read
    // as its beginning, its move and its end at once.
    if (touch.began) {
        Touch start = touch;
        start.position -= touch.deltaPosition;
        TouchBegan(start);
        HandleMove(touch, touch.deltaPosition);
    }
    if (_followedFinger != touch.fingerId)
        return;
    if (touch.phase == TouchPhase::Moved)
        HandleMove(touch, touch.position - _initialPosition - _processedOffset);
    else if (touch.phase == TouchPhase::Ended)
        TouchEnded(touch);
    if (ended)
        _followedFinger.reset();
}

void TouchInput::TouchBegan(const Touch& touch) {
    _followedFinger = touch.fingerId;
    _initialPosition = touch.position;
    _moveDownDetected = false;
    _processedOffset = {};
    _touchBeginTime = Engine::Time::Now();
}

void TouchInput::HandleMove(const Touch& touch, Vector2 offset) {
    if (std::abs(offset.x) >= blockSize)
        HandleHorizontalMove(touch, offset.x);
    if (offset.y <= -blockSize) {
        HandleVerticalMove(touch);
        _playerAction = PlayerAction::MoveDown;
    }
}

void TouchInput::HandleHorizontalMove(const Touch& touch, float offset) {
    _processedOffset.x += offset >= 0 ? blockSize : -blockSize;
    // Vertical movement made so far is absorbed, so a sideways drag never turns into a drop.
    _processedOffset.y = touch.position.y - _initialPosition.y;
    _playerAction = ActionForHorizontalMoveOffset(offset);
}

void TouchInput::HandleVerticalMove(const Touch& touch) {
    _moveDownDetected = true;
    _processedOffset.y -= blockSize;
    _processedOffset.x = touch.position.x - _initialPosition.x;
}

void TouchInput::TouchEnded(const Touch& touch) {
    const double duration = Engine::Time::Now() - _touchBeginTime;
    const float distance = (touch.position - _initialPosition).Length();
    if (duration < TapMaxDuration && distance < TapMaxOffset)
        _playerAction = PlayerAction::Rotate;
    else if (_moveDownDetected && duration < SwipeMaxDuration)
        _playerAction = PlayerAction::Fall;
}

PlayerAction TouchInput::ActionForHorizontalMoveOffset(float offset) {
    return offset > 0 ? PlayerAction::MoveRight : PlayerAction::MoveLeft;
}

} // namespace Stackfall::InputSystem
