// The flows player on the real play scene with the program's house advertisements: a seeded
// run reaches every flow without ever getting stuck, a seed gives the same run again, and its
// choices go through the dialog player's keys (a choice that does not respond is never taken,
// a rewarded advertisement closed early pays nothing).
#include "tests/flows/DialogFlow.h"

#include "engine/ads/LocalAdService.h"
#include "players/AutoDialogPlayer.h"
#include "players/BuiltInPlayers.h"
#include "players/DialogChooser.h"
#include "players/FlowPlayer.h"
#include "players/FlowRun.h"

#include <gtest/gtest.h>

namespace Stackfall::Testing {
namespace {

// The play scene played by the flows player, with the local advertising service.
class FlowsPlayed {
public:
    explicit FlowsPlayed(std::uint32_t seed)
        : run(seed), players(&run), flow(Options(seed, players)) {
        flow.Started();
    }

private:
    Engine::Ads::ScopedAdService _ads{Engine::Ads::LocalAdService::Create()};

public:
    FlowRun run;
    BuiltInPlayers players;
    PlayFlow flow;

    FlowCounters& Counts() { return run.counters; }

private:
    static PlaySceneOptions Options(std::uint32_t seed, BuiltInPlayers& players) {
        PlaySceneOptions options = SeededPlay(seed);
        options.players = &players;
        return options;
    }
};

TEST(FlowPlayerFlow, ASeededRunGoesThroughEveryFlowWithoutGettingStuck) {
    FlowsPlayed play(5);
    const FlowCounters& c = play.Counts();
    const auto everywhere = [&] {
        return c.gameOvers > 0 && c.continues > 0 && c.adsClosedEarly > 0 && c.offlineYes > 0 &&
               c.playAgain > 0 && c.menus > 0 && c.pauseClicks > 0 && c.resumes > 0 &&
               c.newGames > 0 && c.settings > 0 && c.toggles > 0 && c.backgrounds > 0 &&
               c.screens > 0 && c.networkSwitches > 0 && c.minimises > 0 &&
               (c.nextLevels > 0 || c.restarts > 0);
    };
    EXPECT_TRUE(play.flow.driver.StepUntil(everywhere, 60 * 60 * 60)) << c.Summary();
    EXPECT_EQ(c.stuck, 0);
    // Without starting the program again, "no" (which quits) is never answered.
    EXPECT_EQ(c.offlineNo, 0);
    EXPECT_FALSE(Engine::Device::QuitRequested());
    // Whatever it was doing, play comes back.
    auto& player = *play.flow.driver.Find<FlowPlayer>("FlowPlayer");
    EXPECT_TRUE(play.flow.driver.StepUntil([&] { return player.Playing(); }, 60 * 60));
}

TEST(FlowPlayerFlow, PlayHeldForTooLongCountsAsStuckOnce) {
    FlowsPlayed play(5);
    auto& player = *play.flow.driver.Find<FlowPlayer>("FlowPlayer");
    player.stuckSeconds = 20;
    play.flow.driver.StepSeconds(1);
    // Held with no dialog to answer: nothing the players do brings play back.
    play.flow.GetGame().Pause();
    play.flow.Controller().isUIPanelOpen = true;
    play.flow.driver.StepSeconds(19);
    EXPECT_EQ(play.Counts().stuck, 0);
    play.flow.driver.StepSeconds(20);
    EXPECT_EQ(play.Counts().stuck, 1);
    EXPECT_TRUE(play.flow.driver.LogContains("❌ flows: nothing could be played for 20 seconds"));
}

TEST(FlowPlayerFlow, TheSameSeedGivesTheSameRun) {
    std::string summaries[2];
    for (auto& summary : summaries) {
        FlowsPlayed play(11);
        play.flow.driver.Step(9000);
        summary =
            play.Counts().Summary() + " score " + std::to_string(play.flow.GetGame().Score->Value);
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_NE(summaries[0].find("menus="), std::string::npos);
    EXPECT_EQ(summaries[0].find("gameovers=0 "), std::string::npos) << summaries[0];
}

// A chooser that always asks for the same things.
class FixedChooser : public DialogChooser {
public:
    std::string alertChoice;
    bool closeEarly = false;
    std::vector<std::string> offered;
    std::vector<std::string> chosen;

    std::optional<std::string> ChooseInAlert(const std::vector<std::string>& choices) override {
        offered = choices;
        return alertChoice;
    }
    bool CloseRewardedEarly() override { return closeEarly; }
    Engine::SceneObject* SettingsControlToPress() override { return nullptr; }
    void Chose(const std::string& choice) override { chosen.push_back(choice); }
};

PlaySceneOptions Autoplayed(BuiltInPlayers& players) {
    PlaySceneOptions options = SeededPlay();
    options.players = &players;
    return options;
}

TEST(FlowPlayerFlow, TheChooserTakesOnlyChoicesThatRespond) {
    Engine::Ads::ScopedAdService installed(Engine::Ads::LocalAdService::Create());
    BuiltInPlayers players;
    PlayFlow flow(Autoplayed(players));
    flow.Started();
    FixedChooser chooser;
    chooser.alertChoice = "extra-life";
    flow.driver.Find<AutoDialogPlayer>("AutoDialogPlayer")->chooser = &chooser;
    flow.driver.StepSeconds(2); // initialised and loaded

    // Offline when the game-over dialog is built: "extra-life" does not respond, so the
    // steady answer comes instead.
    flow.driver.SetReachability(Engine::NetworkReachability::NotReachable);
    flow.Lives().ResetLivesTo(0);
    flow.Controller().GameOver();
    ASSERT_TRUE(flow.driver.StepUntil([&] { return !chooser.chosen.empty(); }, 5 * 60));
    EXPECT_EQ(chooser.offered, std::vector<std::string>{"play-again"});
    EXPECT_EQ(chooser.chosen, std::vector<std::string>{"play-again"});
    EXPECT_EQ(flow.Lives().currentLives, 3);
}

TEST(FlowPlayerFlow, ARewardedAdvertisementClosedEarlyPaysNothing) {
    Engine::Ads::ScopedAdService installed(Engine::Ads::LocalAdService::Create());
    BuiltInPlayers players;
    PlayFlow flow(Autoplayed(players));
    flow.Started();
    FixedChooser chooser;
    chooser.alertChoice = "extra-life";
    chooser.closeEarly = true;
    flow.driver.Find<AutoDialogPlayer>("AutoDialogPlayer")->chooser = &chooser;
    flow.driver.StepSeconds(2);

    flow.Lives().ResetLivesTo(0);
    flow.Controller().GameOver();
    const auto closedEarly = [&] {
        return std::find(chooser.chosen.begin(), chooser.chosen.end(), "rewarded-closed-early") !=
               chooser.chosen.end();
    };
    ASSERT_TRUE(flow.driver.StepUntil(closedEarly, 5 * 60));
    flow.driver.Step(3); // less than the player's reading time: it has not chosen again
    EXPECT_FALSE(flow.Controller().adsManager.Get()->IsShowingAd());
    EXPECT_EQ(flow.Lives().currentLives, 0);
    // No reward, online: the game-over dialog is back at once, to choose again.
    EXPECT_TRUE(flow.Lives().IsGameOver());
    EXPECT_TRUE(flow.Controller().alertView->Object().ActiveInHierarchy());
    EXPECT_EQ(flow.Controller().alertView->ButtonTextID(*flow.Controller().alertView->Buttons()[0]),
              "extra-life");
}

} // namespace
} // namespace Stackfall::Testing
