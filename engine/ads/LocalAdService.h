// LocalAdService: the advertising service of the desktop program. It serves the program's house
// advertisements on a full-screen card (HouseAdCard) that the program dresses (HouseAdCardLook):
//   - Initialize completes after initializeSeconds of game clock; a load after loadSeconds,
//     from the scene's frame. A load fails with an error text while the device is offline
//     (Device::Reachability() sampled when the load completes), for a unit identifier that is
//     not of the form "publisher/unit", and always in AdsMode::None.
//   - An interstitial can be closed after interstitialCloseSeconds; a rewarded one at once,
//     but it pays its reward only when its rewardedSeconds have run out (then it closes).
//   - Opened when the card goes up, closed when it goes down; a show while another card is up
//     fails to present.
//
// The program makes it from its --ads option and installs it before the scene is built:
//
//     auto mode = Engine::Ads::LocalAdService::ParseMode(adsOption); // "local" or "none"
//     Engine::Ads::ScopedAdService ads(Engine::Ads::LocalAdService::Create(
//         {.mode = *mode, .houseAds = myAds, .card = myCardLook}));
//
// The card's object is made in the current scene on first use and kept across scenes.
#pragma once

#include "engine/ads/AdService.h"
#include "engine/ads/HouseAd.h"
#include "engine/ads/HouseAdCardLook.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ads {

class HouseAdCard;

enum class AdsMode { Local, None };

struct LocalAdServiceOptions {
    AdsMode mode = AdsMode::Local;
    double initializeSeconds = 0.3;
    double loadSeconds = 0.75;
    double interstitialCloseSeconds = 3;
    double rewardedSeconds = 5;
    // Shown in turn; empty: one untitled advertisement.
    std::vector<HouseAd> houseAds = {};
    // The card's face and texts; by default a bare face that shows only the seconds.
    HouseAdCardLook card = {};
};

class LocalAdService final : public AdService, public std::enable_shared_from_this<LocalAdService> {
public:
    static constexpr std::string_view OfflineError = "network error: the device is offline";
    static constexpr std::string_view NoFillError = "no fill: advertisements are switched off";

    static std::shared_ptr<LocalAdService> Create(LocalAdServiceOptions options = {});
    // "local" or "none"; nullopt for anything else.
    static std::optional<AdsMode> ParseMode(std::string_view name);

    void Initialize(InitializeCallback onComplete) override;
    void LoadInterstitial(std::string_view adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
    void LoadRewarded(std::string_view adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;
    bool IsShowingAd() const override;
    bool ServesAds() const override { return _options.mode != AdsMode::None; }

    const LocalAdServiceOptions& Options() const { return _options; }
    // The card of the current scene (made on first use; null before, or without a scene).
    HouseAdCard* Card() const { return _card.Get(); }
    // Completes the loads and initialisations that are due; the card calls it every frame.
    void Tick();
    std::size_t PendingCount() const { return _pending.size(); }

private:
    explicit LocalAdService(LocalAdServiceOptions options);
    struct Pending {
        double dueAt;
        std::function<void()> complete;
    };
    void After(double seconds, std::function<void()> complete);
    template <typename AdType, typename Callback>
    void ScheduleLoad(std::string_view adUnitId, Callback onLoaded);
    HouseAdCard* EnsureCard();
    // The reason a load completing now fails, if it does.
    std::optional<AdError> LoadFailure(std::string_view adUnitId) const;
    Ad::Presenter MakePresenter(std::size_t creative);
    void Present(Ad& ad, std::size_t creative);

    LocalAdServiceOptions _options;
    std::vector<Pending> _pending;
    std::size_t _nextCreative = 0;
    Ref<HouseAdCard> _card;
};

} // namespace Engine::Ads
