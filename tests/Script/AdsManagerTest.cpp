// The ads manager on the scripted service: initialisation and the slots' loads, retries that
// never pile up, the two 5-second waits, the outcomes of a rewarded request, the interstitial's
// onClose, its log lines, a second manager, and silence after it is gone.
#include "Script/AdsManager.h"

#include "Script/Model/Localization.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScopedAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/SceneDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::Ads::AdFormat;
using Engine::Ads::ScriptedAdService;
using Engine::Testing::SceneDriver;
using Strings = std::vector<std::string>;

// Drives AdsManager through its whole life with a service the test controls by hand: a test steps
// the clock, tells the service to finish, fail, open, reward or close, then reads the outcomes,
// the log and the service's request counts. The fixture installs the service and builds a scene
// with one manager; its helpers bring that manager to a known state. The last two tests run the
// manager on the program's local service instead, where time alone moves loads and advertisements
// on. Many checks come straight after a call with no step between, which proves that the answer
// came within that call.
constexpr const char* Interstitial = "stackfall-house/interstitial-1";
constexpr const char* Rewarded1 = "stackfall-house/rewarded-1";
constexpr const char* Rewarded2 = "stackfall-house/rewarded-2";
constexpr const char* Rewarded3 = "stackfall-house/rewarded-3";

void BuildManager(Engine::Scene& scene) {
    scene.CreateObject("Ads").AddComponent<AdsManager>();
}

// The order of the members matters. The service is made and installed before the driver builds the
// scene, so the manager finds it on its first frame; on the way out the driver, with its scene,
// goes before the service is taken away.
class AdsManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedAdService> ads = std::make_shared<ScriptedAdService>();
    Engine::Ads::ScopedAdService installed{ads};
    SceneDriver driver{BuildManager};
    Strings outcomes;

    // Needs a living manager, since it dereferences the instance. The test that destroys the
    // manager asks Instance() directly afterwards.
    AdsManager& Manager() { return *AdsManager::Instance(); }
    // A new program on the same data folder with a fresh service, for the next case.
    void RestartWithNewService() {
        // The manager first turns to the service on its first frame, so replacing the service
        // after the restart is early enough, as long as no step comes between. Request counts
        // start from zero again with the fresh service.
        driver.Restart();
        ads = std::make_shared<ScriptedAdService>();
        Engine::Ads::AdService::Install(ads);
        outcomes.clear();
    }
    // The first frame initialises; the service completes.
    void Initialize() {
        driver.Step();
        ASSERT_TRUE(ads->CompleteInitialization());
    }
    // Initialised with all four slots ready.
    void Ready() {
        Initialize();
        ads->CompleteAllLoads();
        // Drops the lines of start-up and loading, so a test can compare the whole log with what
        // its own actions wrote.
        driver.ClearLog();
    }
    // Each callback appends rather than sets a flag, so an outcome reported twice, or both
    // outcomes for one request, shows up as an extra entry.
    void Request() {
        Manager().ShowRewardedAd([this] { outcomes.push_back("success"); },
                                 [this] { outcomes.push_back("fail"); });
    }
    // The log since it was last cleared.
    Strings Log() const {
        Strings out;
        for (const auto& line : driver.LogLines())
            out.push_back(line.text);
        return out;
    }
    // Counts lines that equal the text from end to end, so the expected text must carry the symbol
    // at its start too.
    std::size_t Count(const std::string& text) const {
        const Strings log = Log();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), text));
    }
    // LoadRequests keeps every load ever asked for, finished or not, so this number only grows;
    // PendingLoads holds those still unanswered.
    std::size_t RewardedLoads() const {
        return static_cast<std::size_t>(
            std::count_if(ads->LoadRequests().begin(), ads->LoadRequests().end(),
                          [](const auto& r) { return r.format == AdFormat::Rewarded; }));
    }
    // Takes whatever is not rewarded to be an interstitial, which holds while the manager asks for
    // these two formats alone.
    std::size_t InterstitialLoads() const { return ads->LoadRequests().size() - RewardedLoads(); }
};

TEST_F(AdsManagerTest, InitialisesOnceThenLoadsThreeRewardedSlotsAndTheInterstitial) {
    driver.Step();
    EXPECT_EQ(ads->InitializeCalls(), 1);
    EXPECT_TRUE(ads->LoadRequests().empty()) << "nothing loads before the service is ready";
    // Asked again while the first initialisation is still under way; the same call after
    // completion is tried at the end of the test.
    Manager().InitializeAds();
    EXPECT_EQ(ads->InitializeCalls(), 1) << "initialisation is asked for once";
    ads->CompleteInitialization();
    EXPECT_TRUE(Manager().isInitialized);
    // Slot 2 is finished first on purpose: the log must then name 2, 1, 3, which shows that each
    // slot reports its own load and does not wait for its neighbours.
    ads->CompleteLoad(Rewarded2);
    ads->CompleteAllLoads();
    EXPECT_EQ(Log(), (Strings{
                         "🟢 Inicializando AdMob...",
                         "🔄 Cargando Rewarded 1: stackfall-house/rewarded-1",
                         "🔄 Cargando Rewarded 2: stackfall-house/rewarded-2",
                         "🔄 Cargando Rewarded 3: stackfall-house/rewarded-3",
                         "🔄 Cargando Interstitial...",
                         "✅ Rewarded 2 cargado correctamente",
                         "✅ Rewarded 1 cargado correctamente",
                         "✅ Rewarded 3 cargado correctamente",
                         "✅ Interstitial cargado correctamente",
                     }));
    for (const auto* slot :
         {&Manager().rewardedAd1, &Manager().rewardedAd2, &Manager().rewardedAd3})
        EXPECT_TRUE(*slot && (*slot)->CanShowAd());
    EXPECT_EQ(Manager().rewardedAd3->AdUnitId(), Rewarded3);
    EXPECT_TRUE(Manager().interstitialAd && Manager().interstitialAd->CanShowAd());
    Manager().InitializeAds();
    EXPECT_EQ(ads->InitializeCalls(), 1);
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfterTenSecondsWithAtMostOneReloadPending) {
    Initialize();
    driver.ClearLog();
    // Loads keep failing (offline): every round fails all that is pending.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Taken before the failures, so a reload fired at once by a failure would already break
        // the check at 9.9 seconds.
        const std::size_t rewardedBefore = RewardedLoads();
        const std::size_t interstitialBefore = InterstitialLoads();
        ads->FailAllLoads("offline");
        driver.StepSeconds(9.9);
        EXPECT_EQ(ads->LoadRequests().size(), rewardedBefore + interstitialBefore)
            << "nothing before 10 seconds";
        driver.StepSeconds(0.2);
        // Three slots fail in each round, yet together they bring one reload: 3 new requests, not
        // 9. Over the four rounds the rewarded requests go from 3 to 15 and the interstitial's
        // from 1 to 5.
        EXPECT_EQ(RewardedLoads(), rewardedBefore + 3) << "one reload of all three slots";
        EXPECT_EQ(InterstitialLoads(), interstitialBefore + 1);
        EXPECT_EQ(ads->PendingLoads().size(), 4u) << "the retries never pile up";
    }
    EXPECT_EQ(Count("❌ Error cargando Rewarded 1: offline"), 4u);
    EXPECT_EQ(Count("❌ Error cargando Rewarded 3: offline"), 4u);
    EXPECT_EQ(Count("❌ Error al cargar Interstitial: offline"), 4u);
    // An interstitial asked for meanwhile loads at once; its success ends the pending retry.
    ads->FailAllLoads("offline");
    // This is the sixth interstitial request, made while the retry for the fifth is still waiting.
    // Completing it must cancel that retry, so after 10.1 seconds the count is still 6, while the
    // rewarded slots go from 15 to 18.
    Manager().ShowInterstitial();
    ads->CompleteAllLoads();
    const std::size_t loads = ads->LoadRequests().size();
    driver.StepSeconds(10.1);
    EXPECT_EQ(InterstitialLoads(), 6u);
    EXPECT_EQ(ads->LoadRequests().size(), loads + 3) << "only the rewarded slots reload";
    ads->CompleteAllLoads();
    EXPECT_TRUE(Manager().GetFirstAvailableRewardedAd());
    EXPECT_TRUE(Manager().interstitialAd->CanShowAd());
}

TEST_F(AdsManagerTest, UnitIdsComeFromPreferencesAndAnEmptyOneIsNeverLoaded) {
    namespace Storage = Engine::Storage;
    // Written before the restart, because the new manager reads its unit ids from the same data
    // folder. No value is stored for slot 3, which therefore keeps its built-in unit.
    Storage::Preferences::SetString(AdsManager::RewardedAdUnitIdKey1, "other-house/reward");
    Storage::Preferences::SetString(AdsManager::RewardedAdUnitIdKey2, "");
    Storage::Preferences::SetString(AdsManager::InterstitialAdUnitIdKey, "");
    RestartWithNewService();
    Initialize();
    EXPECT_EQ(ads->PendingLoads(), (std::vector<ScriptedAdService::PendingLoad>{
                                       {AdFormat::Rewarded, "other-house/reward"},
                                       {AdFormat::Rewarded, Rewarded3},
                                   }));
    EXPECT_EQ(Count("⚠ Ad Unit ID vacío en índice 2"), 1u);
    EXPECT_EQ(Count("⚠ No se ha configurado el Interstitial Ad Unit ID"), 1u);
    // One failed slot brings a reload of all the slots, so slot 2 is looked at again and its
    // warning appears a second time.
    ads->FailLoad("other-house/reward", "no fill");
    driver.StepSeconds(10.1);
    EXPECT_EQ(Count("⚠ Ad Unit ID vacío en índice 2"), 2u) << "warned each time it would load";
    // With no interstitial to show, onClose must come within the call; a caller waiting for it
    // would otherwise be stuck.
    Manager().ShowInterstitial([this] { outcomes.push_back("closed"); });
    EXPECT_EQ(outcomes, Strings{"closed"});
    EXPECT_EQ(ads->PendingLoadCount(""), 0u);
}

TEST_F(AdsManagerTest, ARewardedRequestShowsTheFirstReadySlotAndReportsOneOutcome) {
    // One row for each way a request can go once at least one slot is loaded. The slots are tried
    // in order, so shownUnit is the first entry of ready.
    struct Case {
        const char* name;
        std::vector<const char*> ready; // slots loaded before the request
        const char* shownUnit;
        bool rewarded;    // the player watches to the end
        Strings outcomes; // after the close
        Strings hooks;    // OnRewardedStarted / OnRewardedClosed
    };
    const Case cases[] = {
        {"all ready",
         {Rewarded1, Rewarded2, Rewarded3},
         Rewarded1,
         true,
         {"success"},
         {"started", "closed"}},
        {"slot 1 not ready",
         {Rewarded2, Rewarded3},
         Rewarded2,
         true,
         {"success"},
         {"started", "closed"}},
        // At once: the player must not wait out the caller's time limit.
        {"closed early", {Rewarded3}, Rewarded3, false, {"fail"}, {"started", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewService();
        Strings hooks;
        Initialize();
        // Set again for each case, since the restart builds a new manager that knows nothing of
        // the earlier hooks.
        Manager().OnRewardedStarted = [&hooks] { hooks.push_back("started"); };
        Manager().OnRewardedClosed = [&hooks] { hooks.push_back("closed"); };
        for (const char* unit : c.ready)
            ads->CompleteLoad(unit);
        driver.ClearLog();
        Request();
        ASSERT_TRUE(ads->Shown());
        EXPECT_EQ(ads->Shown()->AdUnitId(), c.shownUnit);
        EXPECT_TRUE(outcomes.empty());
        // Taken after the show and before the close, so the one extra request found at the end is
        // the refill of the slot just used.
        const std::size_t loadsBefore = ads->PendingLoadCount(c.shownUnit);
        ads->Open();
        // Without a reward before the close, the close itself is what decides for "fail".
        if (c.rewarded)
            ads->EarnReward();
        ads->Close();
        EXPECT_EQ(outcomes, c.outcomes) << "not answered at the close";
        ads->EarnReward(); // a late reward pays nothing more
        // Longer than the 5-second waits and the 10-second retry, so anything still scheduled has
        // had its chance to add an outcome.
        driver.StepSeconds(20);
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(hooks, c.hooks);
        EXPECT_EQ(Count("🏆 Anuncio completado → recompensado"), c.rewarded ? 1u : 0u);
        EXPECT_EQ(ads->PendingLoadCount(c.shownUnit), loadsBefore + 1) << "refilled, same unit";
        EXPECT_FALSE(Manager().showLoading);
    }
}

TEST_F(AdsManagerTest, ARewardedAdvertisementThatFailsToPresentFailsAtOnce) {
    Ready();
    Request();
    ASSERT_TRUE(ads->Shown());
    // No step follows before the check: the failure must reach the caller within this call.
    ads->FailToPresent("the screen went away");
    EXPECT_EQ(outcomes, Strings{"fail"});
    // An advertisement that opens and pays after its failure must not turn the answer round or add
    // a second one.
    ads->Open();
    ads->EarnReward();
    EXPECT_EQ(outcomes, Strings{"fail"});
}

TEST_F(AdsManagerTest, OfflineTheRequestFailsBeforeItReturns) {
    Ready();
    // All four slots are ready at this point, so the failure can only come from the connection
    // check, which must run before a slot is chosen. ShowCount staying at 0 confirms it.
    driver.SetReachability(Engine::NetworkReachability::NotReachable);
    Request();
    EXPECT_EQ(outcomes, Strings{"fail"});
    EXPECT_EQ(Log(), Strings{"❌ Sin conexión REAL → panel de sin internet"});
    EXPECT_EQ(ads->ShowCount(), 0);
    driver.StepSeconds(10);
    EXPECT_EQ(outcomes, Strings{"fail"});
}

TEST_F(AdsManagerTest, BeforeInitialisationTheRequestWaitsUpToFiveSeconds) {
    // The manager looks once a second while it waits, so being ready takes effect at the next
    // whole second: 2.5 becomes 3, 4.9 becomes 5. decidedBy lies 0.1 beyond that second.
    struct Case {
        const char* name;
        double completeAt; // negative: never
        Strings outcomes;
        double decidedBy; // seconds after the request
    };
    const Case cases[] = {
        {"ready 2.5 s later: shown at the 3 s check", 2.5, {"success"}, 3.1},
        {"ready 4.9 s later: shown at the 5 s check", 4.9, {"success"}, 5.1},
        {"never: fails after 5 s", -1, {"fail"}, 5.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewService();
        // One frame starts the initialisation but leaves it unanswered, which is the state the
        // request has to meet.
        driver.Step();
        driver.ClearLog();
        const double requestedAt = Engine::Time::Now();
        Request();
        EXPECT_EQ(Log(), Strings{"⏳ AdMob inicializando, esperando..."});
        if (c.completeAt >= 0) {
            driver.StepSeconds(c.completeAt);
            // Both are needed: completing the initialisation makes the manager ask for its loads,
            // and only then is there something for CompleteAllLoads to finish.
            ads->CompleteInitialization();
            ads->CompleteAllLoads();
        }
        driver.StepUntil([&] { return ads->ShowCount() > 0 || !outcomes.empty(); }, 600);
        const double decidedAfter = Engine::Time::Now() - requestedAt;
        EXPECT_LT(decidedAfter, c.decidedBy);
        // Together the two bounds pin the second: for a decidedBy of 3.1 the decision must fall
        // between 2.9 and 3.1, so a check at 2 or 4 seconds fails the case.
        EXPECT_GT(decidedAfter, c.decidedBy - 0.2);
        if (ads->ShowCount() > 0) {
            ads->Open();
            ads->EarnReward();
            ads->Close();
        }
        EXPECT_EQ(outcomes, c.outcomes);
        // Running out of time here means the service never got ready; the line about a rewarded
        // load being late belongs to the other wait, for a slot.
        EXPECT_FALSE(driver.LogContains("❌ Rewarded no cargó a tiempo"));
    }
}

TEST_F(AdsManagerTest, WithNoSlotReadyTheOverlayCoversUpToFiveSecondsOfWaiting) {
    // Here the service is ready and its loads are still pending, so the request enters the second
    // wait, the one with the overlay. As in the wait for initialisation, a slot is looked for at
    // whole seconds.
    struct Case {
        const char* name;
        double readyAt; // slot 3 loads this long after the request; negative: never
        double decidedBy;
        Strings outcomes;
        bool timedOut;
    };
    const Case cases[] = {
        {"slot 3 ready after 2.4 s: shown at the 3 s check", 2.4, 3.1, {"success"}, false},
        {"nothing ready: fails after 5 s", -1, 5.1, {"fail"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewService();
        Initialize();
        driver.ClearLog();
        const double requestedAt = Engine::Time::Now();
        Request();
        EXPECT_EQ(Log(), Strings{"⏳ Rewarded cargando… reintentando"});
        EXPECT_TRUE(Manager().showLoading);
        if (c.readyAt >= 0) {
            driver.StepSeconds(c.readyAt);
            // Still covered just before the load completes at 2.4 seconds; the overlay goes at the
            // 3-second check, when the slot is noticed.
            EXPECT_TRUE(Manager().showLoading);
            ads->CompleteLoad(Rewarded3);
        }
        // The end of the overlay marks the decision in both cases, whether an advertisement is
        // shown or the time runs out.
        driver.StepUntil([&] { return !Manager().showLoading; }, 600);
        const double decidedAfter = Engine::Time::Now() - requestedAt;
        EXPECT_LT(decidedAfter, c.decidedBy);
        EXPECT_GT(decidedAfter, c.decidedBy - 0.2);
        EXPECT_EQ(ads->ShowCount() > 0, !c.timedOut);
        if (ads->ShowCount() > 0) {
            EXPECT_EQ(ads->Shown()->AdUnitId(), Rewarded3);
            ads->Open();
            ads->EarnReward();
            ads->Close();
        }
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(Count("❌ Rewarded no cargó a tiempo"), c.timedOut ? 1u : 0u);
        EXPECT_EQ(Count("🏆 Anuncio completado → recompensado"), 0u)
            << "a show after waiting has no log line";
    }
}

TEST_F(AdsManagerTest, AnInterstitialCallsOnCloseOnceWhateverHappens) {
    // The callback writes to the log, so its place among the manager's own lines can be compared.
    // That place differs: after a normal close the reload is logged before onClose, while with
    // nothing loaded or a failed show onClose comes first.
    struct Case {
        const char* name;
        bool loaded;
        bool failToPresent;
        Strings beforeClose; // log and onClose, in order, up to the close
        Strings afterClose;
    };
    const Case cases[] = {
        {"nothing loaded",
         false,
         false,
         {"⚠ Interstitial no disponible", "onClose", "🔄 Cargando Interstitial..."},
         {}},
        {"shown and closed",
         true,
         false,
         {},
         {"ℹ Interstitial cerrado → recargando...", "🔄 Cargando Interstitial...", "onClose"}},
        {"fails to present",
         true,
         true,
         {},
         {"❌ Error al mostrar Interstitial: no window", "onClose", "🔄 Cargando Interstitial..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWithNewService();
        Initialize();
        if (c.loaded)
            ads->CompleteLoad(Interstitial);
        driver.ClearLog();
        Manager().ShowInterstitial([] { Engine::Log::Info("onClose"); });
        EXPECT_EQ(Log(), c.beforeClose);
        driver.ClearLog();
        if (c.loaded) {
            if (c.failToPresent) {
                ads->FailToPresent("no window");
            } else {
                ads->Open();
                ads->Close();
            }
            // A second close, after the normal one or after the failure, must not call onClose
            // again; an extra line in the log would break the comparison below.
            ads->Close();
        }
        // Gives a delayed callback time to appear, while staying short of the 10-second retry.
        driver.StepSeconds(2);
        EXPECT_EQ(Log(), c.afterClose);
    }
}

TEST_F(AdsManagerTest, TheLoadingOverlayDimsTheScreenAndSaysLoading) {
    Initialize();
    driver.Step();
    // Looks in the last drawn frame for the manager's dark texture stretched over the full 1080 by
    // 1920 screen; the overlay counts as visible only if it was really drawn.
    auto dimmed = [this] {
        const auto& frame = driver.Backend().LastFrame();
        return std::any_of(frame.begin(), frame.end(), [this](const Engine::DrawCommand& c) {
            return c.texture == Manager().darkBackground.get() &&
                   c.dst == Engine::RectF{0, 0, 1080, 1920};
        });
    };
    EXPECT_FALSE(dimmed());
    Request();
    driver.Step();
    EXPECT_TRUE(dimmed());
    // Black at alpha 153 of 255 is 60 % cover, so 40 % of the game remains visible.
    EXPECT_EQ(Manager().darkBackground->At(0, 0), (Engine::Rgba8{0, 0, 0, 153}));
    EXPECT_EQ(Manager().LoadingText(), "LOADING...");
    Stackfall::Model::Localization spanish;
    spanish.loading = "CARGANDO...";
    Manager().localization = &spanish;
    EXPECT_EQ(Manager().LoadingText(), "CARGANDO...");
    // The manager holds a bare pointer to this test's local texts, so it is cleared before the
    // frames run on and before those texts go out of scope.
    Manager().localization = nullptr;
    // Just past the 5-second limit: the request has failed by now and must have taken the overlay
    // with it.
    driver.StepSeconds(5.1);
    EXPECT_FALSE(dimmed());
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItsOwnObject) {
    auto& second = driver.GetScene().CreateObject("MoreAds").AddComponent<AdsManager>();
    // The reference is compared by address here and not used after the steps below, since the
    // object it belongs to is destroyed by then.
    EXPECT_NE(AdsManager::Instance(), &second);
    driver.Step(2);
    EXPECT_EQ(driver.Find("MoreAds", true), nullptr);
    // Still one call, made by the first manager: the second goes away without starting the service
    // again.
    EXPECT_EQ(ads->InitializeCalls(), 1);
    EXPECT_TRUE(AdsManager::Instance()->Object().KeptAcrossScenes());
}

TEST_F(AdsManagerTest, NothingIsCalledBackAfterTheManagerIsDestroyed) {
    Ready();
    Request();
    ads->Open();
    ads->LoadRewarded(Rewarded1, {}, {}); // keeps a load pending across the destruction
    Engine::Destroy(Manager().Object());
    // The destruction is complete after this frame, and Instance() must then be null rather than
    // point to the old manager.
    driver.Step();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    driver.ClearLog();
    // Everything the manager might still be listening for happens now: the reward and close of the
    // open advertisement, the end of a load, and 11 seconds in which a 10-second retry would fire.
    // The service itself lives on through the fixture's pointer.
    ads->EarnReward();
    ads->Close();
    ads->CompleteAllLoads();
    driver.StepSeconds(11);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Log(), Strings{});
}

} // namespace

namespace {

// The manager on the program's local service: what a player sees online, offline and with
// advertisements switched off.
TEST(AdsManagerOnTheLocalService, RewardsOnlineAndFailsOfflineOrWithoutAds) {
    struct Case {
        const char* name;
        Engine::Ads::AdsMode mode;
        bool offline;
        double closeAfter; // the player closes the card this long after it opens; <0: never
        Strings outcomes;
        const char* loadError; // logged for every failed rewarded load
    };
    const Case cases[] = {
        {"watched to the end", Engine::Ads::AdsMode::Local, false, -1, {"success"}, nullptr},
        {"closed early", Engine::Ads::AdsMode::Local, false, 2, {"fail"}, nullptr},
        {"offline",
         Engine::Ads::AdsMode::Local,
         true,
         -1,
         {"fail"},
         "❌ Error cargando Rewarded 1: network error: the device is offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Installed before the driver is built, so that the manager starts on this service from
        // its first frame.
        Engine::Ads::ScopedAdService installed(
            Engine::Ads::LocalAdService::Create({.mode = c.mode}));
        Engine::Testing::SceneDriverOptions options;
        // Set in the options and not later, so that the very first loads already fail and
        // loadError is in the log.
        if (c.offline)
            options.reachability = Engine::NetworkReachability::NotReachable;
        SceneDriver driver(BuildManager, options);
        driver.StepSeconds(2); // initialised, and every slot loaded or failed
        if (c.loadError) {
            EXPECT_TRUE(driver.LogContains(c.loadError));
        }
        Strings outcomes;
        AdsManager::Instance()->ShowRewardedAd([&] { outcomes.push_back("success"); },
                                               [&] { outcomes.push_back("fail"); });
        if (c.closeAfter >= 0) {
            driver.StepSeconds(c.closeAfter);
            // Escape stands for the player closing the card. Two seconds in, the reward has not
            // been earned yet, so the outcome is "fail".
            driver.TapKey(Engine::Key::Escape);
        }
        // Long enough for a card left alone to pay its reward and close itself, which IsShowingAd
        // confirms.
        driver.StepSeconds(6);
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_FALSE(AdsManager::Instance()->IsShowingAd());
        if (!c.loadError) {
            // The refill starts at the close and the local service takes a moment to load, hence
            // the extra second.
            driver.StepSeconds(1);
            EXPECT_TRUE(AdsManager::Instance()->rewardedAd1->CanShowAd()) << "slot 1 refilled";
        }
    }
}

// With advertisements switched off no slot is loaded, so a long session logs nothing, and a
// player who asks for an extra life hears "no" after the usual wait.
TEST(AdsManagerOnTheLocalService, WithAdsSwitchedOffNothingIsLoadedOrLogged) {
    Engine::Ads::ScopedAdService installed(
        Engine::Ads::LocalAdService::Create({.mode = Engine::Ads::AdsMode::None}));
    SceneDriver driver(BuildManager);
    driver.StepSeconds(1);
    driver.ClearLog();
    // Room for several rounds of the 10-second retry; a manager that kept trying would leave lines
    // in the log.
    driver.StepSeconds(60);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(driver.LogLines().empty()) << driver.LogLines().front().text;
    EXPECT_EQ(AdsManager::Instance()->rewardedAd1, nullptr);
    EXPECT_EQ(AdsManager::Instance()->interstitialAd, nullptr);

    Strings outcomes;
    AdsManager::Instance()->ShowRewardedAd([&] { outcomes.push_back("success"); },
                                           [&] { outcomes.push_back("fail"); });
    // One second beyond the 5-second wait, so the answer must have come.
    driver.StepSeconds(6);
    EXPECT_EQ(outcomes, Strings{"fail"});

    // Between levels: the level goes on at once, without a word in the log.
    driver.ClearLog();
    AdsManager::Instance()->ShowInterstitial([&] { outcomes.push_back("closed"); });
    // "fail" is left over from the request above; "closed" must already be there with no frame in
    // between.
    EXPECT_EQ(outcomes, (Strings{"fail", "closed"}));
    // Twice the retry time, to show that the interstitial request left no reload behind.
    driver.StepSeconds(20);
    EXPECT_TRUE(driver.LogLines().empty()) << driver.LogLines().front().text;
}

} // namespace
