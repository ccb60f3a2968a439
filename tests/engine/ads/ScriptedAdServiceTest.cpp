// Advertisements and the scripted service: loads wait for the test, and whatever the service
// reports, an advertisement's notifications come at most once each and in order.
#include "engine/ads/ScriptedAdService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Engine::Ads;

constexpr const char* Unit = "house/rewarded";

TEST(ScriptedAdService, LoadsWaitForTheTestAndCompleteOldestFirst) {
    ScriptedAdService ads;
    std::vector<std::string> results;
    // Makes a callback that writes down its name and whatever it was given, so a load that brought
    // both an advertisement and an error would show both in its text.
    auto record = [&results](const char* name) {
        return [&results, name](RewardedAdPtr ad, const std::optional<AdError>& error) {
            results.push_back(std::string(name) + (ad ? " ad" : "") +
                              (error ? " error " + error->message : ""));
        };
    };
    ads.LoadRewarded(Unit, {}, record("first"));
    ads.LoadRewarded(Unit, {}, record("second"));
    ads.LoadInterstitial("house/interstitial", {}, [&](InterstitialAdPtr ad, const auto&) {
        results.push_back(ad ? "interstitial ad" : "interstitial none");
    });
    EXPECT_TRUE(results.empty());
    // Counted per unit: three loads are waiting, but the interstitial belongs to another one.
    EXPECT_EQ(ads.PendingLoadCount(Unit), 2u);
    EXPECT_TRUE(ads.CompleteLoad(Unit));
    EXPECT_TRUE(ads.FailLoad(Unit, "no fill"));
    // Both loads of this unit are used up by now, so there is nothing to fail, although the
    // interstitial is still pending. CompleteAllLoads then finds just that one.
    EXPECT_FALSE(ads.FailLoad(Unit, "nothing pending"));
    EXPECT_EQ(ads.CompleteAllLoads(), 1);
    EXPECT_EQ(results,
              (std::vector<std::string>{"first ad", "second error no fill", "interstitial ad"}));
    // The list of requests keeps finished loads too, unlike the pending ones.
    EXPECT_EQ(ads.LoadRequests().size(), 3u);
}

TEST(ScriptedAdService, FillAtOnceCompletesWithinTheCall) {
    ScriptedAdService ads;
    // With this set, Initialize and LoadRewarded call back before they return, so no CompleteLoad
    // is needed and nothing stays pending.
    ads.fillAtOnce = true;
    bool initialized = false;
    RewardedAdPtr loaded;
    ads.Initialize([&](const InitializationStatus&) { initialized = true; });
    ads.LoadRewarded(Unit, {}, [&](RewardedAdPtr ad, const auto&) { loaded = std::move(ad); });
    EXPECT_TRUE(initialized);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->CanShowAd());
    EXPECT_TRUE(ads.PendingLoads().empty());
}

TEST(ScriptedAdService, NotificationsComeOnceEachAndInOrder) {
    // The underscore keeps the enumerator from hiding the type Reward, which the reward callback
    // below names.
    enum Step { Open, Reward_, Close, Fail, ShowAgain };
    struct Case {
        const char* name;
        // The steps are what the service is told to report, `events` what may come through. Open,
        // Reward_, Reward_, Close, Reward_ yields one reward: the second is a repeat and the third
        // comes after closing.
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"watched", {Open, Reward_, Close}, {"opened", "reward", "closed"}},
        {"rewards twice and late",
         {Open, Reward_, Reward_, Close, Reward_},
         {"opened", "reward", "closed"}},
        {"closed early, reward after", {Open, Close, Reward_, Close}, {"opened", "closed"}},
        {"failed to present", {Fail, Open, Reward_, Close}, {"failed"}},
        {"failure after opening is no failure", {Open, Fail, Close}, {"opened", "closed"}},
        {"shown again while on screen",
         {Open, ShowAgain, Reward_, Close},
         {"opened", "failed", "reward", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAdService ads;
        ads.LoadRewarded(Unit, {}, {});
        // The load has no callback, so the advertisement is taken from CompleteLoad. The cast
        // gives access to the Show that takes a reward callback.
        auto ad = std::dynamic_pointer_cast<RewardedAd>(ads.CompleteLoad(Unit));
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        ad->OnAdFullScreenContentOpened.Add([&] { events.push_back("opened"); });
        ad->OnAdFullScreenContentClosed.Add([&] { events.push_back("closed"); });
        ad->OnAdFullScreenContentFailed.Add([&](const AdError&) { events.push_back("failed"); });
        auto onReward = [&](const Reward&) { events.push_back("reward"); };
        EXPECT_TRUE(ad->CanShowAd());
        // Show only puts the advertisement on the service as the shown one. "opened" waits for the
        // Open step, which lets a case fail before opening.
        ad->Show(onReward);
        EXPECT_FALSE(ad->CanShowAd());
        EXPECT_EQ(ads.Shown(), ad);
        for (Step step : c.steps) {
            switch (step) {
            case Open:
                ads.Open();
                break;
            case Reward_:
                ads.EarnReward();
                break;
            case Close:
                ads.Close();
                break;
            case Fail:
                ads.FailToPresent("no window");
                break;
            case ShowAgain:
                // A second Show while on screen reports "failed" but doesn't end the first
                // showing, whose reward and closing still arrive.
                ad->Show(onReward);
                break;
            }
        }
        EXPECT_EQ(events, c.events);
        // Each case includes a Close or a failure to present, after which the service must have
        // let go of the advertisement.
        EXPECT_FALSE(ads.IsShowingAd());
    }
}

} // namespace
