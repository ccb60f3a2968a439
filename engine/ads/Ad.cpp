// The advertisement's show and its notifications, each at most once and in order.
#include "engine/ads/Ad.h"

namespace Engine::Ads {

void Ad::BeginShow(RewardCallback onReward) {
    auto keepAlive = weak_from_this().lock(); // a handler may drop the last other reference
    if (_phase != Phase::Ready) {
        // Leaves the show in progress, if any, alone.
        OnAdFullScreenContentFailed.Raise(AdError{"the advertisement was already shown"});
        return;
    }
    _phase = Phase::Showing;
    _onReward = std::move(onReward);
    if (_presenter)
        _presenter(*this);
    else
        NotifyFailedToPresent({"nothing can present the advertisement"});
}

void Ad::NotifyOpened() {
    if (_phase != Phase::Showing)
        return;
    auto keepAlive = weak_from_this().lock();
    _phase = Phase::Opened;
    OnAdFullScreenContentOpened.Raise();
}

void Ad::NotifyRewardEarned(const Reward& reward) {
    if (!IsOnScreen() || _rewarded)
        return;
    auto keepAlive = weak_from_this().lock();
    _rewarded = true;
    RewardCallback onReward = std::move(_onReward);
    _onReward = nullptr;
    if (onReward)
        onReward(reward);
}

void Ad::NotifyClosed() {
    if (!IsOnScreen())
        return;
    auto keepAlive = weak_from_this().lock();
    _phase = Phase::Closed;
    _onReward = nullptr;
    OnAdFullScreenContentClosed.Raise();
}

void Ad::NotifyFailedToPresent(const AdError& error) {
    if (_phase != Phase::Showing)
        return; // only a show that has not opened can fail
    auto keepAlive = weak_from_this().lock();
    _phase = Phase::Failed;
    _onReward = nullptr;
    OnAdFullScreenContentFailed.Raise(error);
}

} // namespace Engine::Ads
