// One wait of the game controller for a rewarded advertisement. The advertising service gets
// the two callbacks; at most one of them should come, and an advertisement closed before its
// reward brings none, so the wait also ends after a time limit of frame time. The callbacks
// hold the answer only: one that comes after the wait has ended, or after the controller is
// gone, changes nothing that anyone reads.
#pragma once

#include <functional>
#include <memory>

namespace Stackfall {

class RewardWait {
public:
    explicit RewardWait(float timeoutSeconds);

    // For the advertising service: the reward was earned, or it was not. The first to come
    // counts, and none once the wait has finished.
    std::function<void()> OnReward() const { return Callback(true); }
    std::function<void()> OnNoReward() const { return Callback(false); }

    // One of the callbacks has come (before the wait finished).
    bool CallbackCalled() const { return _outcome->callbackCalled; }
    // Neither callback has come and the time limit has not passed.
    bool IsWaiting() const { return !CallbackCalled() && _elapsed < _timeoutSeconds; }
    // One frame of the wait has passed.
    void Advance(float seconds) { _elapsed += seconds; }
    // Ends the wait and tells whether the reward came in time.
    bool Finish();

private:
    struct Outcome {
        bool finished = false;
        bool callbackCalled = false;
        bool granted = false;
    };

    std::function<void()> Callback(bool granted) const;

    std::shared_ptr<Outcome> _outcome;
    float _timeoutSeconds;
    float _elapsed = 0.0f;
};

} // namespace Stackfall
