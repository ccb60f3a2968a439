// AdsManager: the game's side of advertising. One instance for the whole run (kept across
// scenes): it initialises the installed advertising service before its first frame, keeps one
// interstitial and three rewarded advertisements loaded, shows an interstitial between levels
// and a rewarded one for an extra life, and covers the screen with a loading overlay while the
// player waits for a rewarded advertisement still loading.
//
// What callers can rely on:
//   ShowRewardedAd(onSuccess, onFail) calls at most one of the two, once: onSuccess when the
//   reward was earned, onFail when it was not (offline: before it returns; the service not
//   initialised within 5 seconds; no rewarded advertisement ready within 5 seconds; the
//   advertisement closed before its reward, or failing to present: at once). Callers still
//   keep their own time limit, for a service that never answers.
//   ShowInterstitial(onClose) calls onClose once: when the interstitial it showed closes (or
//   fails to present), or before it returns when none is ready.
//   No callback runs after the manager has been destroyed.
//
// A service that serves no advertisements (--ads none) gets no load at all. Failed loads retry
// after 10 seconds; at most one retry of the interstitial and one reload
// of all rewarded slots are pending at any time, however many loads fail.
//
// Unit identifiers: built-in "publisher/unit" defaults, replaced by the scene's values, and by
// the preference keys below when they are set (an empty text switches the slot off).
//
// Sections: configuration; state; operations; hooks.
#pragma once

#include "engine/ads/AdService.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/GuiStyle.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <string_view>

namespace Stackfall::Model {
struct Localization;
}

class AdsManager : public Engine::Component {
public:
    static constexpr std::string_view DefaultInterstitialAdUnitId =
        "stackfall-house/interstitial-1";
    static constexpr std::string_view DefaultRewardedAdUnitId1 = "stackfall-house/rewarded-1";
    static constexpr std::string_view DefaultRewardedAdUnitId2 = "stackfall-house/rewarded-2";
    static constexpr std::string_view DefaultRewardedAdUnitId3 = "stackfall-house/rewarded-3";
    static constexpr std::string_view InterstitialAdUnitIdKey =
        "Stackfall.ads.interstitialAdUnitId";
    static constexpr std::string_view RewardedAdUnitIdKey1 = "Stackfall.ads.rewardedAdUnitId1";
    static constexpr std::string_view RewardedAdUnitIdKey2 = "Stackfall.ads.rewardedAdUnitId2";
    static constexpr std::string_view RewardedAdUnitIdKey3 = "Stackfall.ads.rewardedAdUnitId3";
    static constexpr float ReloadDelaySeconds = 10;
    static constexpr int WaitSeconds = 5;

    // The one live manager; null before it wakes and after it is destroyed.
    static AdsManager* Instance() { return _instance; }

    // ---- Configuration ----
    std::string rewardedAdUnitId1{DefaultRewardedAdUnitId1};
    std::string rewardedAdUnitId2{DefaultRewardedAdUnitId2};
    std::string rewardedAdUnitId3{DefaultRewardedAdUnitId3};
    std::string interstitialAdUnitId{DefaultInterstitialAdUnitId};

    // ---- State ----
    // Each slot keeps its last loaded advertisement (unusable once shown) until the next one.
    Engine::Ads::RewardedAdPtr rewardedAd1;
    Engine::Ads::RewardedAdPtr rewardedAd2;
    Engine::Ads::RewardedAdPtr rewardedAd3;
    Engine::Ads::InterstitialAdPtr interstitialAd;
    bool isInitialized = false;
    std::function<void()> OnRewardedStarted; // any rewarded advertisement opened
    std::function<void()> OnRewardedClosed;  // any rewarded advertisement closed
    const Stackfall::Model::Localization* localization = nullptr; // the loading text
    bool showLoading = false;
    Engine::GuiStyle loadingStyle;
    Engine::TexturePtr darkBackground;

    AdsManager();

    // ---- Operations ----
    void InitializeAds();
    void LoadInterstitialAd();
    void ShowInterstitial(std::function<void()> onClose = {});
    void LoadAllRewardedAds();
    void LoadRewardedAd(int index, std::string adUnitId);
    // Slots 1 to 3; any other index is ignored.
    void AssignRewardedAd(int index, Engine::Ads::RewardedAdPtr ad);
    Engine::Ads::RewardedAdPtr GetFirstAvailableRewardedAd() const;
    void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail);
    Engine::Routine WaitForInitialization(std::function<void()> onSuccess,
                                          std::function<void()> onFail);
    Engine::Routine RetryShowRewarded(std::function<void()> onSuccess,
                                      std::function<void()> onFail);
    // An advertisement covers the screen now (it has the keys and the pointer).
    bool IsShowingAd() const;
    // The overlay's text: "loading" in the localization, else "LOADING...".
    std::string LoadingText() const;

    // ---- Hooks ----
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGui() override;

private:
    void ApplyUnitIdSettings();
    void ScheduleOnce(std::string_view name, std::function<void()> call);
    // Wraps both callbacks so that at most one of them runs, once, and only while this
    // manager exists.
    void AnswerOnce(std::function<void()>& onSuccess, std::function<void()>& onFail);
    void StartWait(Engine::Routine routine, const std::function<void()>& onFail);
    // Shows a ready advertisement; the reward answers onSuccess, a close before the reward or a
    // failure to present answers onFail.
    void ShowRewarded(Engine::Ads::RewardedAd& ad, const std::function<void()>& onSuccess,
                      const std::function<void()>& onFail, bool logReward);

    static inline AdsManager* _instance = nullptr;
    bool _duplicate = false;
    bool _initializing = false;
};
