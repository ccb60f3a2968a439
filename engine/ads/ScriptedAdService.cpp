// The scripted advertising service: loads and shows wait for the test.
#include "engine/ads/ScriptedAdService.h"

#include <algorithm>

namespace Engine::Ads {

// Holds back each advertising event until the caller releases it. Initialisation callbacks wait in
// _waitingInitialization and loads in _pending; the completing and failing methods take them out
// and run them, loads by way of Complete. An advertisement made there only records itself in
// _shown when presented, and Open, EarnReward, Close and FailToPresent then act on the latest one
// recorded. With fillAtOnce set, requests go straight to completion without waiting for a call.
void ScriptedAdService::Initialize(InitializeCallback onComplete) {
    ++_initializeCalls;
    _waitingInitialization.push_back(std::move(onComplete));
    if (fillAtOnce)
        CompleteInitialization();
}

bool ScriptedAdService::CompleteInitialization(const InitializationStatus& status) {
    if (_waitingInitialization.empty())
        return false;
    // Taken out before running, so a callback that calls Initialize again queues for the next
    // round instead of changing the vector being walked.
    auto waiting = std::move(_waitingInitialization);
    _waitingInitialization.clear();
    for (auto& callback : waiting)
        if (callback)
            callback(status);
    return true;
}

void ScriptedAdService::LoadInterstitial(std::string_view adUnitId, const AdRequest&,
                                         InterstitialLoadCallback onLoaded) {
    // Only the callback matching the format is filled in; Complete chooses between them by that
    // format.
    Pending pending{{AdFormat::Interstitial, std::string(adUnitId)}, std::move(onLoaded), {}};
    // Recorded before completion, so the callback already finds its own request in LoadRequests,
    // and the record stays after the load is done.
    _requests.push_back(pending.what);
    if (fillAtOnce)
        Complete(std::move(pending), nullptr);
    else
        _pending.push_back(std::move(pending));
}

void ScriptedAdService::LoadRewarded(std::string_view adUnitId, const AdRequest&,
                                     RewardedLoadCallback onLoaded) {
    Pending pending{{AdFormat::Rewarded, std::string(adUnitId)}, {}, std::move(onLoaded)};
    _requests.push_back(pending.what);
    if (fillAtOnce)
        Complete(std::move(pending), nullptr);
    else
        _pending.push_back(std::move(pending));
}

bool ScriptedAdService::IsShowingAd() const {
    // Looks through every advertisement ever shown, because _shown is never trimmed and the last
    // one need not be the one on screen.
    return std::any_of(_shown.begin(), _shown.end(),
                       [](const std::shared_ptr<Ad>& ad) { return ad->IsOnScreen(); });
}

std::vector<ScriptedAdService::PendingLoad> ScriptedAdService::PendingLoads() const {
    std::vector<PendingLoad> out;
    for (const auto& p : _pending)
        out.push_back(p.what);
    return out;
}

std::size_t ScriptedAdService::PendingLoadCount(std::string_view adUnitId) const {
    return static_cast<std::size_t>(
        std::count_if(_pending.begin(), _pending.end(),
                      [&](const Pending& p) { return p.what.adUnitId == adUnitId; }));
}

// New loads join at the back, so the first match is the oldest. The entry leaves the queue before
// its callback runs, which lets that callback ask for the same unit again.
bool ScriptedAdService::TakeOldest(std::string_view adUnitId, Pending& out) {
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const Pending& p) { return p.what.adUnitId == adUnitId; });
    if (it == _pending.end())
        return false;
    out = std::move(*it);
    _pending.erase(it);
    return true;
}

std::shared_ptr<Ad> ScriptedAdService::CompleteLoad(std::string_view adUnitId) {
    Pending pending;
    if (!TakeOldest(adUnitId, pending))
        return nullptr;
    return Complete(std::move(pending), nullptr);
}

bool ScriptedAdService::FailLoad(std::string_view adUnitId, const std::string& error) {
    Pending pending;
    if (!TakeOldest(adUnitId, pending))
        return false;
    Complete(std::move(pending), &error);
    return true;
}

int ScriptedAdService::CompleteAllLoads() {
    // Loads started by these callbacks land in the emptied _pending and wait for a later call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending)
        Complete(std::move(p), nullptr);
    // Moving the entries' contents out leaves the vector's size as it was, so this still counts
    // the loads handled.
    return static_cast<int>(pending.size());
}

int ScriptedAdService::FailAllLoads(const std::string& error) {
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending)
        Complete(std::move(p), &error);
    return static_cast<int>(pending.size());
}

Ad::Presenter ScriptedAdService::MakePresenter() {
    // The advertisement may outlive the service; a show then fails instead of touching it.
    std::weak_ptr<bool> alive = _alive;
    // The raw this may be used only after the check: _alive is a member, so its weak pointer
    // expires when the service is destroyed.
    return [this, alive](Ad& ad) {
        if (alive.expired()) {
            ad.NotifyFailedToPresent({"the advertising service is gone"});
            return;
        }
        // Presenting stops here; the advertisement hears nothing more until the test calls Open or
        // another of the event methods.
        _shown.push_back(ad.shared_from_this());
    };
}

// The pointer, not the text, marks a failure: an empty error string still fails the load. On
// failure the callback gets a null advertisement with the error, and null is returned; on success
// the callback and the caller share one advertisement.
std::shared_ptr<Ad> ScriptedAdService::Complete(Pending pending, const std::string* error) {
    const std::optional<AdError> failure =
        error ? std::optional<AdError>(AdError{*error}) : std::nullopt;
    if (pending.what.format == AdFormat::Interstitial) {
        InterstitialAdPtr ad;
        if (!error)
            ad = std::make_shared<InterstitialAd>(pending.what.adUnitId, MakePresenter());
        if (pending.onInterstitial)
            pending.onInterstitial(ad, failure);
        return ad;
    }
    RewardedAdPtr ad;
    if (!error)
        ad = std::make_shared<RewardedAd>(pending.what.adUnitId, MakePresenter());
    if (pending.onRewarded)
        pending.onRewarded(ad, failure);
    return ad;
}

// Shown keeps returning the same advertisement after it closes, until another is presented, so
// these calls can still reach a closed one.
void ScriptedAdService::Open() {
    if (auto ad = Shown())
        ad->NotifyOpened();
}

void ScriptedAdService::EarnReward(const Reward& reward) {
    if (auto ad = Shown())
        ad->NotifyRewardEarned(reward);
}

void ScriptedAdService::Close() {
    if (auto ad = Shown())
        ad->NotifyClosed();
}

void ScriptedAdService::FailToPresent(const std::string& error) {
    if (auto ad = Shown())
        ad->NotifyFailedToPresent({error});
}

} // namespace Engine::Ads
