// The local house-ad service: loads on the game clock and their failures, the card's closing
// rules, its rewards, and that it covers the game.
#include "engine/ads/LocalAdService.h"

#include "engine/ads/HouseAdCard.h"
#include "engine/core/Time.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::Ads;
using Engine::Testing::SceneDriver;
using Engine::Testing::SceneDriverOptions;

// Unit ids have the form publisher/unit. The bad-unit cases of the load test leave out one half or
// both, such as "rewarded-1" with no publisher and "stackfall-house/" with no unit.
constexpr const char* RewardedUnit = "stackfall-house/rewarded-1";
constexpr const char* InterstitialUnit = "stackfall-house/interstitial-1";

// A full-screen button of the game, under where the card will be.
class GameButton : public Component {
public:
    int clicks = 0;
};

// The button fills its canvas, so a press anywhere in the window that gets past the card raises
// the count. The click handler keeps a reference to the counter, which works because both
// components sit on the same object.
void BuildGame(Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas").AddComponent<Ui::Canvas>();
    auto& button = scene.CreateObject("GameButton", &canvas.Object());
    button.AddComponent<Ui::Rect>().Stretch();
    button.AddComponent<Ui::Image>();
    auto& counter = button.AddComponent<GameButton>();
    button.AddComponent<Ui::Button>().onClick.Add([&counter] { ++counter.clicks; });
}

// Shows its advertisement in the frame in which Return goes down, as a dialog button would.
class ShowOnReturn : public Component {
public:
    RewardedAdPtr ad;
    void Update() override {
        // The pointer is moved out before Show runs, so a second Return finds no advertisement
        // here and can only act on the card. The closing test relies on this.
        if (ad && Input::KeyDown(Key::Return))
            std::exchange(ad, nullptr)->Show({});
    }
};

// Counts the frames in which Escape reaches it.
class EscapeWatcher : public Component {
public:
    int seen = 0;
    void Update() override { seen += Input::KeyDown(Key::Escape) ? 1 : 0; }
};

// Members are built in this order and destroyed in reverse, so the service exists before the
// driver and outlives it. ServiceOptions and Options are static because they run in member
// initializers, while the fixture is still being built.
class LocalAdServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<LocalAdService> service = LocalAdService::Create(ServiceOptions());
    SceneDriver driver{BuildGame, Options()};
    std::vector<std::string> events;

    // The bare face, with countdown texts of the test's own.
    static LocalAdServiceOptions ServiceOptions() {
        // "{0}" takes the seconds left, so the tests can compare whole texts such as "closes in 3"
        // without depending on the default wording.
        LocalAdServiceOptions options;
        options.card.closeInText = "closes in {0}";
        options.card.rewardInText = "pays in {0}";
        return options;
    }
    static SceneDriverOptions Options() {
        SceneDriverOptions options;
        options.screenSize = {1920, 1080}; // landscape: the card must reach past its canvas
        return options;
    }

    // What a load callback delivered. `done` tells a callback that has not run from one that
    // brought no advertisement, and `inFrame` records whether the scene was inside a frame when it
    // ran.
    template <typename AdPtr> struct Loaded {
        AdPtr ad;
        std::optional<AdError> error;
        bool done = false;
        bool inFrame = false;
    };

    // Only starts the load. The callback writes through the reference later, so `out` must stay
    // alive until the load has finished.
    void StartRewarded(const std::string& unit, Loaded<RewardedAdPtr>& out) {
        service->LoadRewarded(unit, {}, [this, &out](RewardedAdPtr ad, const auto& error) {
            out = {std::move(ad), error, true, driver.GetScene().InFrame()};
        });
    }
    Loaded<RewardedAdPtr> LoadRewarded(const std::string& unit = RewardedUnit) {
        Loaded<RewardedAdPtr> out;
        StartRewarded(unit, out);
        // One second is longer than the three quarters a load takes, so the callback has run
        // before the local result is returned.
        driver.StepSeconds(1);
        return out;
    }
    Loaded<InterstitialAdPtr> LoadInterstitial(const std::string& unit = InterstitialUnit) {
        Loaded<InterstitialAdPtr> out;
        service->LoadInterstitial(unit, {}, [this, &out](InterstitialAdPtr ad, const auto& e) {
            out = {std::move(ad), e, true, driver.GetScene().InFrame()};
        });
        driver.StepSeconds(1);
        return out;
    }

    // Every notification goes into the one `events` list, so a comparison checks order and number
    // together. Call it before Show, because "opened" is reported during that call and would be
    // missed afterwards.
    void Watch(Ad& ad) {
        ad.OnAdFullScreenContentOpened.Add([this] { events.push_back("opened"); });
        ad.OnAdFullScreenContentClosed.Add([this] { events.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add(
            [this](const AdError& e) { events.push_back("failed: " + e.message); });
    }
    void ShowWatched(const RewardedAdPtr& ad) {
        Watch(*ad);
        ad->Show([this](const Reward&) { events.push_back("reward"); });
    }
    void ShowWatched(const InterstitialAdPtr& ad) {
        Watch(*ad);
        ad->Show();
    }
    // Dereferences the service's card unchecked, so use it only while an advertisement is showing.
    HouseAdCard& Card() { return *service->Card(); }
    SceneObject* CloseButton() { return driver.Find(HouseAdCard::CloseButtonName); }
};

TEST_F(LocalAdServiceTest, LoadsCompleteOnTheGameClockFromTheFrame) {
    Loaded<RewardedAdPtr> loaded;
    StartRewarded(RewardedUnit, loaded);
    // The two half-second steps fall on either side of the 0.75 s load time: not done at 0.5 s,
    // done by 1.0 s.
    driver.StepSeconds(0.5);
    EXPECT_FALSE(loaded.done) << "a load takes three quarters of a second";
    driver.StepSeconds(0.5);
    ASSERT_TRUE(loaded.done);
    EXPECT_TRUE(loaded.inFrame);
    ASSERT_TRUE(loaded.ad);
    EXPECT_FALSE(loaded.error);
    EXPECT_TRUE(loaded.ad->CanShowAd());
    EXPECT_EQ(loaded.ad->AdUnitId(), RewardedUnit);

    bool initialized = false;
    service->Initialize([&](const InitializationStatus& status) { initialized = status.ready; });
    driver.StepSeconds(0.5);
    EXPECT_TRUE(initialized);
}

TEST_F(LocalAdServiceTest, LoadsFailWithAnErrorTextOfflineWithoutAdsAndForBadUnits) {
    struct Case {
        const char* name;
        AdsMode mode;
        bool offlineAtStart;
        bool offlineDuringLoad;
        std::string unit;
        std::string error; // a fragment; empty: the load succeeds
    };
    const Case cases[] = {
        {"online", AdsMode::Local, false, false, RewardedUnit, ""},
        {"offline", AdsMode::Local, true, true, RewardedUnit,
         std::string(LocalAdService::OfflineError)},
        {"went offline while loading", AdsMode::Local, false, true, RewardedUnit,
         std::string(LocalAdService::OfflineError)},
        {"back online before it completed", AdsMode::Local, true, false, RewardedUnit, ""},
        {"ads none", AdsMode::None, false, false, RewardedUnit,
         std::string(LocalAdService::NoFillError)},
        {"no publisher", AdsMode::Local, false, false, "rewarded-1", "expected publisher/unit"},
        {"empty unit", AdsMode::Local, false, false, "stackfall-house/", "expected publisher/unit"},
        {"empty", AdsMode::Local, false, false, "", "expected publisher/unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh service, as the mode is fixed when it is created.
        service = LocalAdService::Create({.mode = c.mode});
        const auto network = [](bool offline) {
            return offline ? NetworkReachability::NotReachable
                           : NetworkReachability::ReachableViaLocalAreaNetwork;
        };
        driver.SetReachability(network(c.offlineAtStart));
        Loaded<RewardedAdPtr> rewarded;
        StartRewarded(c.unit, rewarded);
        // No frame runs between the two settings, so the rewarded load starts under the first and
        // completes under the second. The network state at completion decides: offline then online
        // fills, online then offline fails. The interstitial load starts after the change and sees
        // only the second state.
        driver.SetReachability(network(c.offlineDuringLoad));
        // Steps the clock by a second, which also finishes the rewarded load started above.
        const auto interstitial = LoadInterstitial(c.unit);
        for (const auto& [done, ad, error] :
             {std::tuple{rewarded.done, rewarded.ad != nullptr, rewarded.error},
              std::tuple{interstitial.done, interstitial.ad != nullptr, interstitial.error}}) {
            EXPECT_TRUE(done);
            // An advertisement and an error exclude each other: an empty expected text means an
            // advertisement and no error, any other text the reverse.
            EXPECT_EQ(ad, c.error.empty());
            EXPECT_EQ(error.has_value(), !c.error.empty());
            if (error) {
                EXPECT_NE(error->ToString().find(c.error), std::string::npos) << error->message;
            }
        }
    }
}

TEST_F(LocalAdServiceTest, AnInterstitialClosesOnlyAfterThreeSecondsByEveryClosingKeyOrClick) {
    const Key noKey = Key::None;
    // Key::None stands for the mouse: that round clicks the close button instead of tapping a key.
    for (Key key : {Key::Escape, Key::GamepadB, Key::Return, Key::GamepadA, noKey}) {
        SCOPED_TRACE(static_cast<int>(key));
        events.clear();
        const auto loaded = LoadInterstitial();
        ShowWatched(loaded.ad);
        // Later steps aim at times counted from here, so the frames used up by Step and TapKey
        // don't add to the delay. For 2.8, the step is 2.8 s less whatever has already passed.
        const double shownAt = Time::Now();
        EXPECT_EQ(events, std::vector<std::string>{"opened"});
        EXPECT_TRUE(service->IsShowingAd());
        EXPECT_FALSE(loaded.ad->CanShowAd());
        driver.Step();
        // The countdown rounds up: a frame after opening, slightly less than three seconds remain
        // and the text still says 3.
        EXPECT_EQ(Card().CountdownText(), "closes in 3");
        for (double at : {1.0, 2.8}) {
            driver.StepSeconds(shownAt + at - Time::Now());
            if (key == noKey)
                EXPECT_EQ(CloseButton(), nullptr) << "the close button appears only at 3 s";
            else
                driver.TapKey(key);
            EXPECT_TRUE(service->IsShowingAd()) << "too early to close at " << Time::Now();
        }
        // From about 2.8 s this leads past the 3 s limit, so the same key or click that was
        // refused before must now close the card.
        driver.StepSeconds(0.5);
        EXPECT_TRUE(Card().CloseAvailable());
        if (key == noKey)
            EXPECT_TRUE(driver.Click(HouseAdCard::CloseButtonName));
        else
            driver.TapKey(key);
        EXPECT_FALSE(service->IsShowingAd());
        EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    }
}

TEST_F(LocalAdServiceTest, ARewardedAdPaysOnlyWhenItsFiveSecondsHaveRunOut) {
    struct Case {
        const char* name;
        // 0.1 and 4.8 lie near both ends of the five seconds, and neither may pay. With -1 the
        // card runs out and closes by itself, with the reward reported before "closed".
        double closeAt; // negative: not closed by the player
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"watched to the end", -1, {"opened", "reward", "closed"}},
        {"closed at once", 0.1, {"opened", "closed"}},
        {"closed just before the end", 4.8, {"opened", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Loaded anew for each case, since an advertisement that has been shown can't be shown
        // again.
        const auto loaded = LoadRewarded();
        ShowWatched(loaded.ad);
        const double shownAt = Time::Now();
        driver.Step();
        EXPECT_NE(CloseButton(), nullptr) << "a rewarded card can be closed at once";
        EXPECT_EQ(Card().CountdownText(), "pays in 5");
        if (c.closeAt >= 0) {
            driver.StepSeconds(shownAt + c.closeAt - Time::Now());
            EXPECT_TRUE(driver.Click(HouseAdCard::CloseButtonName));
        } else {
            // 4.9 s leaves about a tenth of a second, which rounds up to "pays in 1". The next 0.2
            // s crosses the five-second mark.
            driver.StepSeconds(4.9);
            EXPECT_EQ(events, std::vector<std::string>{"opened"});
            EXPECT_EQ(Card().CountdownText(), "pays in 1");
            driver.StepSeconds(0.2);
        }
        EXPECT_FALSE(service->IsShowingAd());
        EXPECT_EQ(events, c.events);
        // Six seconds is longer than the whole countdown, so a reward still running for a card
        // closed early would turn up here.
        driver.StepSeconds(6); // nothing comes late
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(LocalAdServiceTest, TheKeyThatBroughtTheCardUpDoesNotCloseIt) {
    auto& shower = driver.GetScene().CreateObject("Shower").AddComponent<ShowOnReturn>();
    shower.ad = LoadRewarded().ad;
    // Watch is used without ShowWatched because the component calls Show itself, inside the frame
    // where Return goes down. Return is also a closing key, so the card must ignore that same
    // press.
    Watch(*shower.ad);
    driver.TapKey(Key::Return);
    EXPECT_TRUE(service->IsShowingAd());
    driver.TapKey(Key::Return);
    EXPECT_FALSE(service->IsShowingAd()) << "a later Return closes it";
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(LocalAdServiceTest, TheCardCoversTheWholeWindowAndOneCardIsShownAtATime) {
    const auto first = LoadRewarded().ad;
    const auto second = LoadRewarded().ad;
    ShowWatched(first);
    // The second Show is refused with a failure notification and leaves the first card up, as the
    // later checks on it confirm.
    ShowWatched(second);
    EXPECT_EQ(events,
              (std::vector<std::string>{"opened", "failed: another advertisement is on screen"}));
    driver.Step();
    const RectF backdrop = driver.Find("Backdrop")->GetComponent<Ui::Rect>()->WindowRect();
    // Inequalities, because the backdrop may reach beyond the window but must not fall short of
    // any edge.
    EXPECT_LE(backdrop.x, 0);
    EXPECT_LE(backdrop.y, 0);
    EXPECT_GE(backdrop.x + backdrop.w, 1920);
    EXPECT_GE(backdrop.y + backdrop.h, 1080);
    driver.ClickAt({960, 540});
    EXPECT_EQ(driver.Find<GameButton>("GameButton")->clicks, 0) << "the card takes the press";
    EXPECT_TRUE(service->IsShowingAd());
    // Escape closes the card and must be used up by it, so the watcher sees nothing. The second
    // Escape, with no card left, proves that the watcher does receive keys.
    auto& watcher = driver.GetScene().CreateObject("Watcher").AddComponent<EscapeWatcher>();
    driver.TapKey(Key::Escape);
    EXPECT_EQ(watcher.seen, 0) << "the card took the key";
    EXPECT_FALSE(service->IsShowingAd());
    driver.TapKey(Key::Escape);
    EXPECT_EQ(watcher.seen, 1);
    EXPECT_TRUE(driver.ClickAt({960, 540}));
    EXPECT_EQ(driver.Find<GameButton>("GameButton")->clicks, 1) << "the game has the pointer back";
}

} // namespace
