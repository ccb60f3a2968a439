/*
 * Callbacks and wait share one Outcome: the first callback records its answer there, and Finish
 * shuts out later ones.
 */
#include "Script/RewardWait.h"

namespace Stackfall {

RewardWait::RewardWait(float timeoutSeconds)
    : _outcome(std::make_shared<Outcome>()), _timeoutSeconds(timeoutSeconds) {}

std::function<void()> RewardWait::Callback(bool granted) const {
    // Captures the shared pointer, not `this`, so it may outlive the wait.
    return [outcome = _outcome, granted] {
        if (outcome->finished || outcome->callbackCalled)
            return;
        outcome->granted = granted;
        outcome->callbackCalled = true;
    };
}

bool RewardWait::Finish() {
    _outcome->finished = true;
    return _outcome->callbackCalled && _outcome->granted;
}

} // namespace Stackfall
