// The local house-ad service: simulated loads on the game clock and the card that shows them.
#include "engine/ads/LocalAdService.h"

#include "engine/ads/HouseAdCard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace Engine::Ads {

// Stands in for an advertising network by queueing work against the game clock. Initialize and the
// loads add entries to _pending, and Tick runs those that have come due, so nothing completes
// unless Tick keeps being called. A successful load takes the next creative number and hands out
// an advertisement whose presenter leads back to Present, which puts it on the card. Load
// completions and presenters hold the service weakly, so either may outlive it.
std::shared_ptr<LocalAdService> LocalAdService::Create(LocalAdServiceOptions options) {
    return std::shared_ptr<LocalAdService>(new LocalAdService(std::move(options)));
}

LocalAdService::LocalAdService(LocalAdServiceOptions options) : _options(std::move(options)) {
    // Keeps the list non-empty, since Present takes a remainder by its size.
    if (_options.houseAds.empty())
        _options.houseAds.push_back({});
}

// The match is exact and case-sensitive: "Local" gives nullopt.
std::optional<AdsMode> LocalAdService::ParseMode(std::string_view name) {
    if (name == "local")
        return AdsMode::Local;
    if (name == "none")
        return AdsMode::None;
    return std::nullopt;
}

void LocalAdService::Initialize(InitializeCallback onComplete) {
    // The card drives Tick, so it has to exist before anything is queued.
    EnsureCard();
    // Reports success in AdsMode::None too; only the loads fail there.
    After(_options.initializeSeconds, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(InitializationStatus{true, "house advertisements"});
    });
}

template <typename AdType, typename Callback>
void LocalAdService::ScheduleLoad(std::string_view adUnitId, Callback onLoaded) {
    EnsureCard();
    // A shared pointer here would form a cycle, as the service owns the queue that owns this
    // closure.
    std::weak_ptr<LocalAdService> self = weak_from_this();
    // The unit is copied because the caller's view may be gone when the load completes.
    After(_options.loadSeconds, [self, unit = std::string(adUnitId),
                                 onLoaded = std::move(onLoaded)] {
        auto service = self.lock();
        if (!service || !onLoaded)
            return;
        // Checked at completion, so losing the network during the wait fails the load.
        if (auto error = service->LoadFailure(unit)) {
            onLoaded(nullptr, error);
            return;
        }
        // Failed loads don't use up a creative, and the number is fixed at load, not at show.
        const std::size_t creative = service->_nextCreative++;
        onLoaded(std::make_shared<AdType>(unit, service->MakePresenter(creative)), std::nullopt);
    });
}

void LocalAdService::LoadInterstitial(std::string_view adUnitId, const AdRequest&,
                                      InterstitialLoadCallback onLoaded) {
    ScheduleLoad<InterstitialAd>(adUnitId, std::move(onLoaded));
}

void LocalAdService::LoadRewarded(std::string_view adUnitId, const AdRequest&,
                                  RewardedLoadCallback onLoaded) {
    ScheduleLoad<RewardedAd>(adUnitId, std::move(onLoaded));
}

bool LocalAdService::IsShowingAd() const {
    const HouseAdCard* card = _card.Get();
    return card && card->IsShowing();
}

std::optional<AdError> LocalAdService::LoadFailure(std::string_view adUnitId) const {
    if (_options.mode == AdsMode::None)
        return AdError{std::string(NoFillError)};
    if (Device::Reachability() == NetworkReachability::NotReachable)
        return AdError{std::string(OfflineError)};
    const auto slash = adUnitId.find('/');
    // "a/b" passes; "ab", "/b", "a/" and "a/b/c" are refused.
    if (slash == 0 || slash == std::string_view::npos || slash + 1 == adUnitId.size() ||
        adUnitId.find('/', slash + 1) != std::string_view::npos)
        return AdError{fmt::format("invalid ad unit id \"{}\": expected publisher/unit", adUnitId)};
    return std::nullopt;
}

void LocalAdService::After(double seconds, std::function<void()> complete) {
    _pending.push_back({Time::Now() + seconds, std::move(complete)});
}

void LocalAdService::Tick() {
    const double now = Time::Now();
    // Completions may start new loads: take the due ones out first, then run them in order.
    std::vector<Pending> due;
    // Entries not yet due stay in front and the rest move out. With now at 5 and due times 4, 6,
    // 5, _pending keeps 6 and due receives 4 and 5.
    auto split = std::stable_partition(_pending.begin(), _pending.end(),
                                       [now](const Pending& p) { return p.dueAt > now; });
    std::move(split, _pending.end(), std::back_inserter(due));
    _pending.erase(split, _pending.end());
    // _pending is in request order, but delays differ: a load asked at 0 is due at 0.75, an
    // initialisation asked at 0.1 already at 0.4. Ties keep request order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
    auto keepAlive = shared_from_this(); // a completion may uninstall the service
    for (auto& p : due)
        p.complete();
}

HouseAdCard* LocalAdService::EnsureCard() {
    SceneTree* scene = SceneTree::Current();
    // A card belonging to another scene is not reused while a current scene exists; a new one
    // replaces it below.
    if (HouseAdCard* card = _card.Get(); card && (!scene || &card->GetScene() == scene))
        return card;
    if (!scene) {
        Log::Warning("Advertisements: no scene to show them in");
        return nullptr;
    }
    SceneObject& object = scene->CreateObject(std::string(HouseAdCard::ObjectName));
    object.KeepAcrossScenes();
    auto& card = object.AddComponent<HouseAdCard>(_options.card);
    card.service = weak_from_this();
    card.interstitialCloseSeconds = _options.interstitialCloseSeconds;
    card.rewardedSeconds = _options.rewardedSeconds;
    _card = &card;
    return &card;
}

Ad::Presenter LocalAdService::MakePresenter(std::size_t creative) {
    std::weak_ptr<LocalAdService> self = weak_from_this();
    return [self, creative](Ad& ad) {
        if (auto service = self.lock())
            service->Present(ad, creative);
        else
            ad.NotifyFailedToPresent({"the advertising service is gone"});
    };
}

void LocalAdService::Present(Ad& ad, std::size_t creative) {
    HouseAdCard* card = EnsureCard();
    if (!card) {
        ad.NotifyFailedToPresent({"no scene to show the advertisement in"});
        return;
    }
    if (card->IsShowing()) {
        ad.NotifyFailedToPresent({"another advertisement is on screen"});
        return;
    }
    // Wraps round the list: with three advertisements, creative 4 shows index 1. The advertisement
    // must be owned by a shared_ptr, as ScheduleLoad makes it.
    card->Present(ad.shared_from_this(), _options.houseAds[creative % _options.houseAds.size()]);
}

} // namespace Engine::Ads
