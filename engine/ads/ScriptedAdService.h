// ScriptedAdService: the advertising service of tests. Nothing happens by itself: the test
// completes the initialisation and the loads (with an advertisement or an error) and plays the
// shown advertisement's part (opened, reward, closed, failed to present). Every call runs the
// game's handlers at once, on the test's thread, which is the main thread.
//
//     auto ads = std::make_shared<Engine::Ads::ScriptedAdService>();
//     Engine::Ads::ScopedAdService installed(ads);
//     ... driver.Step();                          // the game initialises and loads
//     ads->CompleteInitialization();
//     ads->CompleteLoad("stackfall-house/rewarded-1");
//     ... the game shows it ...
//     ads->Open(); ads->EarnReward(); ads->Close();
//
// With fillAtOnce, the initialisation and every load complete within the call that asked
// (loads with an advertisement), for flow tests that are not about advertising.
#pragma once

#include "engine/ads/AdService.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ads {

class ScriptedAdService final : public AdService {
public:
    struct PendingLoad {
        AdFormat format;
        std::string adUnitId;
        bool operator==(const PendingLoad&) const = default;
    };

    bool fillAtOnce = false;

    void Initialize(InitializeCallback onComplete) override;
    void LoadInterstitial(std::string_view adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
    void LoadRewarded(std::string_view adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;
    bool IsShowingAd() const override;

    // Initialisation.
    int InitializeCalls() const { return _initializeCalls; }
    // Completes every waiting initialisation; false when none was waiting.
    bool CompleteInitialization(const InitializationStatus& status = {});

    // Loads.
    std::vector<PendingLoad> PendingLoads() const;
    std::size_t PendingLoadCount(std::string_view adUnitId) const;
    // Every load asked for so far, in order.
    const std::vector<PendingLoad>& LoadRequests() const { return _requests; }
    // Completes the oldest pending load of the unit with a new advertisement (returned), or
    // with an error. Null / false when no load of the unit is pending.
    std::shared_ptr<Ad> CompleteLoad(std::string_view adUnitId);
    bool FailLoad(std::string_view adUnitId, const std::string& error);
    // Completes every load pending now (not those these completions start).
    int CompleteAllLoads();
    int FailAllLoads(const std::string& error);

    // Shows.
    int ShowCount() const { return static_cast<int>(_shown.size()); }
    // The advertisement shown last (null before any).
    std::shared_ptr<Ad> Shown() const { return _shown.empty() ? nullptr : _shown.back(); }
    // The shown advertisement's part; each does nothing when nothing was shown.
    void Open();
    void EarnReward(const Reward& reward = {"extra-life", 1});
    void Close();
    void FailToPresent(const std::string& error);

private:
    struct Pending {
        PendingLoad what;
        InterstitialLoadCallback onInterstitial;
        RewardedLoadCallback onRewarded;
    };
    Ad::Presenter MakePresenter();
    std::shared_ptr<Ad> Complete(Pending pending, const std::string* error);
    bool TakeOldest(std::string_view adUnitId, Pending& out);

    int _initializeCalls = 0;
    std::vector<InitializeCallback> _waitingInitialization;
    std::vector<Pending> _pending;
    std::vector<PendingLoad> _requests;
    std::vector<std::shared_ptr<Ad>> _shown; // kept alive for the test to script
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Engine::Ads
