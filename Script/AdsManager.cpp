// The ads manager: initialisation, the four slots and their reloads, the two shows, the waits
// for a rewarded advertisement and the loading overlay.
//
// Sections: creation; interstitial; rewarded slots; rewarded show and its waits; overlay.
#include "Script/AdsManager.h"

#include "Script/Model/Localization.h"
#include "Script/Model/TextID.h"
#include "Script/View/InternetExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/render/Gui.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

#include <memory>
#include <optional>

using Engine::Log;
using Engine::Ads::AdError;
using Engine::Ads::AdRequest;
using Engine::Ads::AdService;
using Engine::Ads::InterstitialAdPtr;
using Engine::Ads::RewardedAdPtr;

namespace {

// ScheduleOnce and CancelInvoke find a pending call by its name, so both must use these same
// constants.
constexpr std::string_view InterstitialRetry = "LoadInterstitialAd";
constexpr std::string_view RewardedReload = "LoadAllRewardedAds";

// A load can fail with no advertisement and no error object either; the fixed text covers that
// case in the log.
std::string ErrorText(const std::optional<AdError>& error) {
    return error ? error->ToString() : std::string("sin anuncio");
}

} // namespace

// ---- Creation ----

AdsManager::AdsManager() {
    darkBackground = std::make_shared<Engine::Texture>(1, 1, "ads-dark-background");
    // The alpha is 0.6 × 255 = 153. One texel is enough, since OnGui stretches it over the whole
    // screen.
    darkBackground->At(0, 0) = Engine::Rgba8{0, 0, 0, 153}; // black at 60 % opacity
    darkBackground->MarkChanged();
    loadingStyle.alignment = Engine::TextAlign::MiddleCenter;
    loadingStyle.fontSize = 48;
    loadingStyle.bold = true;
    loadingStyle.textColor = Engine::Color(1, 1, 1, 1);
}

void AdsManager::Awake() {
    // A second manager marks itself and leaves before it claims _instance or reads settings. The
    // flag keeps Start from initialising the service if it still runs on the duplicate.
    if (_instance && _instance != this) {
        _duplicate = true;
        Engine::Destroy(Object());
        return;
    }
    _instance = this;
    Object().KeepAcrossScenes();
    // This must come before Start, because loading copies the unit identifiers at the moment of
    // each request.
    ApplyUnitIdSettings();
}

void AdsManager::ApplyUnitIdSettings() {
    namespace Storage = Engine::Storage;
    const std::pair<std::string_view, std::string*> settings[] = {
        {InterstitialAdUnitIdKey, &interstitialAdUnitId},
        {RewardedAdUnitIdKey1, &rewardedAdUnitId1},
        {RewardedAdUnitIdKey2, &rewardedAdUnitId2},
        {RewardedAdUnitIdKey3, &rewardedAdUnitId3},
    };
    // A key that is absent leaves the scene's value alone. A key stored with an empty text does
    // replace it, and the load functions then stop at their empty check.
    for (const auto& [key, field] : settings)
        if (Storage::Preferences::HasKey(key))
            *field = Storage::Preferences::GetString(key, *field);
}

void AdsManager::Start() {
    if (!_duplicate)
        InitializeAds();
}

void AdsManager::OnDestroy() {
    // A destroyed duplicate also comes through here and must not clear the pointer to the live
    // manager.
    if (_instance == this)
        _instance = nullptr;
}

void AdsManager::OnDisable() {
    // Deactivation stops the waits; the overlay must not outlive them.
    showLoading = false;
}

bool AdsManager::IsShowingAd() const {
    const AdService* service = AdService::Installed();
    return service && service->IsShowingAd();
}

// Two flags guard against a second start: _initializing from the request to its completion,
// isInitialized from then on. Without a service neither is set, so a later call can try again.
void AdsManager::InitializeAds() {
    if (isInitialized || _initializing)
        return;
    Log::Info("🟢 Inicializando AdMob...");
    AdService* service = AdService::Installed();
    if (!service) {
        Log::Warning("⚠ No hay servicio de anuncios: no se mostrará ninguno");
        return;
    }
    // Set before the request, so that a service completing inside Initialize finds the flag and
    // clears it; set afterwards, it would stay true.
    _initializing = true;
    Engine::Ref<AdsManager> self(this);
    // The status is not examined: completion counts as success.
    service->Initialize([self](const Engine::Ads::InitializationStatus&) {
        AdsManager* manager = self.Get();
        // A completion that arrives after the manager is gone, or a second one, changes nothing
        // and starts no further loads.
        if (!manager || manager->isInitialized)
            return;
        manager->_initializing = false;
        manager->isInitialized = true;
        manager->LoadAllRewardedAds();
        manager->LoadInterstitialAd();
    });
}

// While a call of this name is pending, a new one is dropped and the first keeps its time:
// failures at 0 and 4 seconds give one retry, at 10 seconds.
void AdsManager::ScheduleOnce(std::string_view name, std::function<void()> call) {
    if (!IsInvoking(name))
        Invoke(name, ReloadDelaySeconds, std::move(call));
}

// ---- Interstitial ----

void AdsManager::LoadInterstitialAd() {
    // The order of the checks decides what is logged. A service that serves nothing returns
    // silently, before the warning about an empty identifier; with no service installed that
    // warning is still given.
    AdService* service = AdService::Installed();
    if (service && !service->ServesAds())
        return;
    if (interstitialAdUnitId.empty()) {
        Log::Warning("⚠ No se ha configurado el Interstitial Ad Unit ID");
        return;
    }
    if (!service)
        return;
    Log::Info("🔄 Cargando Interstitial...");
    Engine::Ref<AdsManager> self(this);
    service->LoadInterstitial(
        interstitialAdUnitId, AdRequest{},
        [self](InterstitialAdPtr ad, const std::optional<AdError>& error) {
            AdsManager* manager = self.Get();
            if (!manager)
                return;
            if (!ad || error) {
                Log::Error("❌ Error al cargar Interstitial: {0}", ErrorText(error));
                manager->ScheduleOnce(InterstitialRetry,
                                      [manager] { manager->LoadInterstitialAd(); });
                return;
            }
            Log::Info("✅ Interstitial cargado correctamente");
            manager->CancelInvoke(InterstitialRetry); // of a load that failed meanwhile
            manager->interstitialAd = ad;
            // Closing requests the next advertisement, so the slot refills without any caller
            // asking. The handler is attached to each advertisement as it loads.
            ad->OnAdFullScreenContentClosed.Add([self] {
                if (AdsManager* m = self.Get()) {
                    Log::Info("ℹ Interstitial cerrado → recargando...");
                    m->LoadInterstitialAd();
                }
            });
        });
}

void AdsManager::ShowInterstitial(std::function<void()> onClose) {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        // A local pointer keeps hold of this advertisement during the show: the reload started by
        // its close handler can put another one into interstitialAd.
        InterstitialAdPtr ad = interstitialAd;
        Engine::Ref<AdsManager> self(this);
        auto closed = std::make_shared<bool>(false);
        // Both handlers below hold copies of this closure, so the flag is shared through a
        // pointer. It is set before onClose runs, so a further event raised from inside onClose
        // finds it already answered.
        auto closeOnce = [self, closed, onClose] {
            if (*closed || !self)
                return;
            *closed = true;
            if (onClose)
                onClose();
        };
        // Subscribed before the show, so a service that closes at once is heard too. The
        // reload handler, subscribed at load, runs first.
        ad->OnAdFullScreenContentClosed.Add(closeOnce);
        // The level flow waits for onClose: a show that fails must not leave it waiting.
        ad->OnAdFullScreenContentFailed.Add([self, closeOnce](const AdError& error) {
            if (!self)
                return;
            Log::Error("❌ Error al mostrar Interstitial: {0}", error.ToString());
            closeOnce();
            // The manager is looked up again because onClose, just run by closeOnce, may have
            // destroyed it.
            if (AdsManager* m = self.Get())
                m->LoadInterstitialAd();
        });
        ad->Show();
        return;
    }
    // With advertising off there is never one to show, and nothing to say about it.
    if (const AdService* service = AdService::Installed(); !service || service->ServesAds())
        Log::Warning("⚠ Interstitial no disponible");
    if (onClose)
        onClose();
    // A missing or used advertisement is requested at once here, not after the retry delay, so
    // that the next call may find one ready.
    LoadInterstitialAd();
}

// ---- Rewarded slots ----

void AdsManager::LoadAllRewardedAds() {
    // Each slot is requested whether or not it still holds an advertisement; a load that succeeds
    // replaces what was there.
    LoadRewardedAd(1, rewardedAdUnitId1);
    LoadRewardedAd(2, rewardedAdUnitId2);
    LoadRewardedAd(3, rewardedAdUnitId3);
}

// The identifier is taken by value and travels with the callbacks, so the reload after a close
// asks for the same unit. The delayed reload after a failure goes through LoadAllRewardedAds and
// reads the fields afresh.
void AdsManager::LoadRewardedAd(int index, std::string adUnitId) {
    AdService* service = AdService::Installed();
    if (service && !service->ServesAds())
        return;
    if (adUnitId.empty()) {
        Log::Warning("⚠ Ad Unit ID vacío en índice {0}", index);
        return;
    }
    if (!service)
        return;
    Log::Info("🔄 Cargando Rewarded {0}: {1}", index, adUnitId);
    Engine::Ref<AdsManager> self(this);
    service->LoadRewarded(
        adUnitId, AdRequest{},
        [self, index, adUnitId](RewardedAdPtr ad, const std::optional<AdError>& error) {
            AdsManager* manager = self.Get();
            if (!manager)
                return;
            if (!ad || error) {
                Log::Error("❌ Error cargando Rewarded {0}: {1}", index, ErrorText(error));
                // All three slots load again; failures of several slots share one reload.
                manager->ScheduleOnce(RewardedReload, [manager] { manager->LoadAllRewardedAds(); });
                return;
            }
            Log::Info("✅ Rewarded {0} cargado correctamente", index);
            manager->AssignRewardedAd(index, ad);
            // OnRewardedStarted is read when the event fires, not when the advertisement loads, so
            // it may be assigned or changed in between.
            ad->OnAdFullScreenContentOpened.Add([self] {
                if (AdsManager* m = self.Get(); m && m->OnRewardedStarted)
                    m->OnRewardedStarted();
            });
            // Subscribed at load, ahead of the handler ShowRewarded adds: on a close without a
            // reward, OnRewardedClosed and the reload come before onFail.
            ad->OnAdFullScreenContentClosed.Add([self, index, adUnitId] {
                AdsManager* m = self.Get();
                if (!m)
                    return;
                if (m->OnRewardedClosed)
                    m->OnRewardedClosed();
                m->LoadRewardedAd(index, adUnitId);
            });
        });
}

void AdsManager::AssignRewardedAd(int index, RewardedAdPtr ad) {
    switch (index) {
    case 3:
        rewardedAd3 = std::move(ad);
        break;
    case 2:
        rewardedAd2 = std::move(ad);
        break;
    case 1:
        rewardedAd1 = std::move(ad);
        break;
    default:
        break;
    }
}

// Lower slots have priority. CanShowAd is needed as well as the null test, since a used
// advertisement stays in its slot until the next load: with slot 1 used, slot 2 empty and slot 3
// ready, the result is slot 3.
RewardedAdPtr AdsManager::GetFirstAvailableRewardedAd() const {
    for (const RewardedAdPtr* slot : {&rewardedAd1, &rewardedAd2, &rewardedAd3})
        if (*slot && (*slot)->CanShowAd())
            return *slot;
    return nullptr;
}

// ---- Rewarded show and its waits ----

void AdsManager::AnswerOnce(std::function<void()>& onSuccess, std::function<void()>& onFail) {
    // One flag serves both wrappers and all their copies in routines and handlers, so whichever
    // runs first silences the other.
    auto answered = std::make_shared<bool>(false);
    Engine::Ref<AdsManager> self(this);
    auto once = [answered, self](std::function<void()> callback) -> std::function<void()> {
        return [answered, self, callback = std::move(callback)] {
            if (*answered || !self)
                return;
            *answered = true;
            if (callback)
                callback();
        };
    };
    // The wrappers replace the caller's functions in place and are never empty, even around an
    // empty callback. Code after AnswerOnce can therefore call onFail without testing it.
    onSuccess = once(std::move(onSuccess));
    onFail = once(std::move(onFail));
}

void AdsManager::StartWait(Engine::Routine routine, const std::function<void()>& onFail) {
    if (!Object().ActiveInHierarchy()) { // a routine could never resume here
        // ShowRewardedAd may have switched the overlay on already, and without a running routine
        // nothing would reach the line that switches it off.
        showLoading = false;
        onFail();
        return;
    }
    StartRoutine(std::move(routine));
}

void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail) {
    // Wrapping comes first so that every path below shares one answer. When WaitForInitialization
    // calls back in, the wrapped functions are wrapped once more, which still lets only one
    // through.
    AnswerOnce(onSuccess, onFail);
    if (!Stackfall::View::InternetExtensions::HasInternetConnection(
            Engine::Device::Reachability())) {
        Log::Error("❌ Sin conexión REAL → panel de sin internet");
        onFail();
        return;
    }
    if (!isInitialized) {
        Log::Info("⏳ AdMob inicializando, esperando...");
        StartWait(WaitForInitialization(onSuccess, onFail), onFail);
        return;
    }
    if (RewardedAdPtr ad = GetFirstAvailableRewardedAd()) {
        ShowRewarded(*ad, onSuccess, onFail, true);
        return;
    }
    Log::Info("⏳ Rewarded cargando… reintentando");
    // Only this wait shows the overlay; the one for initialisation runs without it.
    // RetryShowRewarded switches it off when it ends.
    showLoading = true;
    StartWait(RetryShowRewarded(onSuccess, onFail), onFail);
}

void AdsManager::ShowRewarded(Engine::Ads::RewardedAd& ad, const std::function<void()>& onSuccess,
                              const std::function<void()>& onFail, bool logReward) {
    // The player must not wait out a caller's time limit for a reward that can no longer
    // come: closed before the reward, or never on screen, is a failure at once.
    Engine::Ref<AdsManager> self(this);
    // Set by the reward and read at the close: reward then close stays silent, a close alone calls
    // onFail. Should the reward come after the close, onSuccess is called but the wrapper from
    // AnswerOnce drops it, as onFail has already answered.
    auto rewarded = std::make_shared<bool>(false);
    ad.OnAdFullScreenContentClosed.Add([self, rewarded, onFail] {
        if (*rewarded || !self)
            return;
        Log::Info("ℹ Rewarded cerrado sin recompensa");
        onFail();
    });
    ad.OnAdFullScreenContentFailed.Add([self, onFail](const AdError& error) {
        if (!self)
            return;
        Log::Error("❌ Error al mostrar Rewarded: {0}", error.ToString());
        onFail();
    });
    ad.Show([self, rewarded, onSuccess, logReward](const Engine::Ads::Reward&) {
        if (!self)
            return;
        *rewarded = true;
        if (logReward)
            Log::Info("🏆 Anuncio completado → recompensado");
        onSuccess();
    });
}

Engine::Routine AdsManager::WaitForInitialization(std::function<void()> onSuccess,
                                                  std::function<void()> onFail) {
    // Tested at 0, 1, 2, 3, 4 and 5 seconds.
    for (int timer = 0;; ++timer) {
        // Completion at 3.4 seconds is noticed by the test at 4. The new ShowRewardedAd call may
        // then start the wait for a slot, so the two waits together can last about 10 seconds.
        if (isInitialized) {
            ShowRewardedAd(onSuccess, onFail); // every check again, the connection first
            co_return;
        }
        // The limit is checked after the flag, so the state at 5 seconds still counts: six tests,
        // five pauses.
        if (timer >= WaitSeconds)
            break;
        co_await Engine::Seconds{1};
    }
    // Wrapped callbacks are never empty; this test serves direct callers, since the routine is
    // public.
    if (onFail)
        onFail();
}

Engine::Routine AdsManager::RetryShowRewarded(std::function<void()> onSuccess,
                                              std::function<void()> onFail) {
    // The slots are tested at 0, 1, 2, 3, 4 and 5 seconds.
    for (int timer = 0; !GetFirstAvailableRewardedAd() && timer < WaitSeconds; ++timer)
        co_await Engine::Seconds{1};
    // Cleared before either outcome, so the overlay is gone when the advertisement opens or onFail
    // runs.
    showLoading = false;
    // The loop ends on a ready slot or on the time limit, so this second search tells which. The
    // local pointer holds the advertisement through the show.
    if (RewardedAdPtr ad = GetFirstAvailableRewardedAd()) {
        ShowRewarded(*ad, onSuccess, onFail, false);
        co_return;
    }
    Log::Error("❌ Rewarded no cargó a tiempo");
    if (onFail)
        onFail();
}

// ---- Overlay ----

void AdsManager::OnGui() {
    if (!showLoading || !darkBackground)
        return;
    const Engine::RectF screen{0, 0, Engine::Gui::ScreenWidth(), Engine::Gui::ScreenHeight()};
    // The background is drawn first so that the text lies on top of it.
    Engine::Gui::DrawTexture(screen, *darkBackground);
    Engine::Gui::Label(screen, LoadingText(), loadingStyle);
}

std::string AdsManager::LoadingText() const {
    if (!localization)
        return "LOADING...";
    return localization->GetLocalizedTextForID(Stackfall::Model::TextID::Loading);
}
