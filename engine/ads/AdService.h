// AdService: the advertising service as the game uses it. Initialise once, then load
// interstitial and rewarded advertisements by unit identifier ("publisher/unit"); each load
// completes with an advertisement or an error. Every completion and every notification of an
// advertisement runs on the main thread, from the scene's frame (a service whose vendor calls
// back on another thread forwards the calls first).
//
// The program installs one service (the local house-ad service, see LocalAdService.h); a test
// installs a scripted one (ScriptedAdService.h) with a ScopedAdService. With none installed
// the game shows no advertisements.
#pragma once

#include "engine/ads/AdTypes.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine::Ads {

class AdService {
public:
    using InitializeCallback = std::function<void(const InitializationStatus&)>;
    // An advertisement or an error; an advertisement may come without either (no fill).
    using InterstitialLoadCallback =
        std::function<void(InterstitialAdPtr, const std::optional<AdError>&)>;
    using RewardedLoadCallback = std::function<void(RewardedAdPtr, const std::optional<AdError>&)>;

    virtual ~AdService() = default;

    virtual void Initialize(InitializeCallback onComplete) = 0;
    virtual void LoadInterstitial(std::string_view adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
    virtual void LoadRewarded(std::string_view adUnitId, const AdRequest& request,
                              RewardedLoadCallback onLoaded) = 0;
    // An advertisement covers the screen: keys and the pointer belong to it. Game keys that are
    // read before the advertisement's own handler in a frame (pause on Escape) check this.
    virtual bool IsShowingAd() const = 0;
    // False when the service is switched off and every load would fail: callers then load
    // nothing at all (and log nothing) rather than retry for ever.
    virtual bool ServesAds() const { return true; }

    // The installed service, or null.
    static AdService* Installed();
    static std::shared_ptr<AdService> InstalledShared();
    static void Install(std::shared_ptr<AdService> service);
};

} // namespace Engine::Ads
