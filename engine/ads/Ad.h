// Ad: one loaded full-screen advertisement, as a service hands it to the game. It can be shown
// once; showing it makes CanShowAd() false for good. The service that made it reports what
// happens on screen through the Notify calls, and the advertisement turns them into its
// notifications, each at most once and in a sound order: opened, then (for a rewarded one) the
// reward, then closed; or a failure to present instead of all three. A reward reported
// before the show, after the close or a second time is dropped, so a late reward can never be
// granted twice.
#pragma once

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Ads {

class Ad : public std::enable_shared_from_this<Ad> {
public:
    using RewardCallback = std::function<void(const Reward&)>;
    // Puts the advertisement on screen (or reports a failure through NotifyFailedToPresent).
    using Presenter = std::function<void(Ad&)>;

    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat Format() const { return _format; }
    const std::string& AdUnitId() const { return _adUnitId; }
    // True once loaded, false from the moment it is shown.
    bool CanShowAd() const { return _phase == Phase::Ready; }
    // Shown and not yet closed (nor failed).
    bool IsOnScreen() const { return _phase == Phase::Showing || _phase == Phase::Opened; }

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

    // For the service that made the advertisement.
    void NotifyOpened();
    void NotifyRewardEarned(const Reward& reward);
    void NotifyClosed();
    void NotifyFailedToPresent(const AdError& error);

protected:
    Ad(AdFormat format, std::string adUnitId, Presenter presenter)
        : _format(format), _adUnitId(std::move(adUnitId)), _presenter(std::move(presenter)) {}
    void BeginShow(RewardCallback onReward);

private:
    enum class Phase { Ready, Showing, Opened, Closed, Failed };

    AdFormat _format;
    std::string _adUnitId;
    Presenter _presenter;
    RewardCallback _onReward;
    Phase _phase = Phase::Ready;
    bool _rewarded = false;
};

} // namespace Engine::Ads
