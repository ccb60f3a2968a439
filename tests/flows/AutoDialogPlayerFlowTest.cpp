// The built-in player's answers to the dialogs of the play scene, made with the keyboard
// through the dialogs' focus: which choice each dialog gets, and that play goes on after it,
// with the scripted advertising service and with the program's local one.
#include "tests/flows/DialogFlow.h"

#include "Script/View/StatisticsView.h"
#include "engine/ads/LocalAdService.h"
#include "engine/storage/Preferences.h"
#include "players/AutoDialogPlayer.h"
#include "players/BuiltInPlayers.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::NetworkReachability;

// The options keep only a pointer, so the players have to outlive the flow that is built from
// them.
PlaySceneOptions Autoplayed(BuiltInPlayers& players) {
    PlaySceneOptions options = SeededPlay();
    options.players = &players;
    return options;
}

// The play scene played by the built-in player, with a scripted advertising service.
class AutoplayedDialogs {
public:
    // Members are built in the order they are declared: the advertising service, the players, then
    // the flow that uses both. They go in reverse, so the flow ends while the other two still
    // exist. Moving flow above them would break this.
    AutoplayedDialogs() : _ads(true), flow(Autoplayed(_players)) { flow.Started(); }

private:
    ScriptedAds _ads;
    BuiltInPlayers _players;

public:
    PlayFlow flow;

    Engine::Ads::ScriptedAdService& Ads() { return *_ads.service; }
    GameController& Controller() { return flow.Controller(); }
    // The result of Find is used without a check, so this may be called only while the scene holds
    // that object.
    AutoDialogPlayer& Player() { return *flow.driver.Find<AutoDialogPlayer>("AutoDialogPlayer"); }
    bool AlertShown() { return Controller().alertView->Object().ActiveInHierarchy(); }
    // Play goes on only if nothing holds it up: no pause, no open panel, no advertisement awaited
    // and lives left. An open dialog makes this false, and the test relies on that to see one come
    // and go.
    bool Playing() {
        return !flow.GetGame().IsPaused() && !Controller().isUIPanelOpen &&
               !Controller().waitingForAd && !flow.Lives().IsGameOver();
    }
};

// One dialog, run as open, then advertisement if there is one, then answered. A null advertisement
// means that none is expected and the step is skipped.
struct AnswerCase {
    const char* dialog;
    std::function<void(AutoplayedDialogs&)> open;
    // What the player's choice brought about, once any advertisement has been played out.
    std::function<void(AutoplayedDialogs&)> advertisement;
    std::function<bool(AutoplayedDialogs&)> answered;
};

TEST(AutoDialogPlayerFlow, EachDialogGetsItsAnswerAndPlayGoesOn) {
    const AnswerCase cases[] = {
        {"level complete: next level after the interstitial",
         [](AutoplayedDialogs& p) {
             p.flow.GetGame().Pause();
             p.flow.GetGame().Level->SetLines(10);
             p.Controller().OnLevelUp(2);
         },
         [](AutoplayedDialogs& p) {
             // A failed ASSERT inside a lambda leaves only the lambda, not the test, so the checks
             // after the call still run.
             ASSERT_EQ(p.Ads().Shown()->Format(), Engine::Ads::AdFormat::Interstitial);
             p.Ads().Open();
             p.Ads().Close();
         },
         [](AutoplayedDialogs& p) { return p.flow.Board().Blocks().size() <= 4u; }},
        {"game over with a rewarded advertisement ready: extra life",
         [](AutoplayedDialogs& p) {
             p.flow.Lives().ResetLivesTo(0);
             p.Controller().GameOver();
         },
         [](AutoplayedDialogs& p) {
             ASSERT_EQ(p.Ads().Shown()->Format(), Engine::Ads::AdFormat::Rewarded);
             p.Ads().Open();
             // The reward is earned before the advertisement closes, and it brings the lives from
             // 0 to 1.
             p.Ads().EarnReward();
             p.Ads().Close();
         },
         [](AutoplayedDialogs& p) { return p.flow.Lives().currentLives == 1; }},
        {"game over offline: play again",
         [](AutoplayedDialogs& p) {
             // Without a network there is no advertisement to offer, so the answer has to be a new
             // game.
             p.flow.driver.SetReachability(NetworkReachability::NotReachable);
             p.flow.GetGame().Score->SetValue(900);
             p.flow.Lives().ResetLivesTo(0);
             p.Controller().GameOver();
         },
         nullptr,
         [](AutoplayedDialogs& p) {
             // A new game is told by its 3 lives, where the extra life gives 1. The score need
             // only be below the 900 set above, so points made since the new start do no harm.
             return p.flow.Lives().currentLives == 3 && p.flow.GetGame().Score->Value < 900;
         }},
        {"play offline: yes", [](AutoplayedDialogs& p) { p.Controller().ShowNoInternetDialog(); },
         nullptr, [](AutoplayedDialogs&) { return true; }},
        {"pause menu: resume", [](AutoplayedDialogs& p) { p.Controller().OnPauseButtonTap(); },
         nullptr, [](AutoplayedDialogs&) { return true; }},
        {"background chooser (its last choice), then the pause menu: close, resume",
         [](AutoplayedDialogs& p) {
             // The chooser opens from the pause menu, so the player has two dialogs to get through
             // before play goes on.
             p.Controller().OnPauseButtonTap();
             p.Controller().OnBackgroundButtonTap();
         },
         nullptr,
         [](AutoplayedDialogs&) {
             // "close", not a picture: nothing was chosen or stored.
             return !Engine::Storage::Preferences::HasKey(GameController::PREF_FONDO_KEY);
         }},
        {"settings, then the pause menu: close, resume",
         [](AutoplayedDialogs& p) {
             p.Controller().OnPauseButtonTap();
             // The pause menu is hidden by hand before the settings open, and the callback passed
             // below brings it back when they close. The player then has to answer it as well.
             p.Controller().alertView->Hide();
             p.Controller().ShowSettingsView([&p] { p.Controller().ShowPauseView(); });
         },
         nullptr, [](AutoplayedDialogs&) { return true; }},
        {"statistics, then the pause menu: close, resume",
         [](AutoplayedDialogs& p) {
             p.Controller().OnPauseButtonTap();
             p.Controller().alertView->Hide();
             p.Controller().ShowStatisticsView();
         },
         nullptr,
         [](AutoplayedDialogs& p) {
             // Play going on is checked for every case; this adds that the statistics view itself
             // has closed.
             return !p.Controller().statisticsView->Object().ActiveInHierarchy();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // A new scene for each case, so lives, score and open dialogs don't carry over to the next
        // one.
        AutoplayedDialogs play;
        play.flow.driver.StepSeconds(1);
        // Counted before the dialog opens, so that only an advertisement shown because of the
        // answer makes a difference.
        const int shown = play.Ads().ShowCount();

        c.open(play);
        // Long enough for the dialog to be up, yet short enough that the player has not finished
        // with it. Without this check a dialog that never opened would pass as answered.
        play.flow.driver.StepSeconds(0.2);
        EXPECT_FALSE(play.Playing()) << "no dialog came up";
        // Ends on whichever comes first, an advertisement on show or play going on. The result is
        // not looked at here; if the time runs out, the checks below fail.
        play.flow.driver.StepUntil([&] { return play.Ads().ShowCount() > shown || play.Playing(); },
                                   5 * 60);
        if (c.advertisement) {
            ASSERT_EQ(play.Ads().ShowCount(), shown + 1) << "no advertisement was asked for";
            c.advertisement(play);
            // Gives the game a frame to act on the closed advertisement before its state is
            // checked.
            play.flow.driver.Step();
        }

        EXPECT_TRUE(play.Playing());
        EXPECT_FALSE(play.AlertShown());
        EXPECT_TRUE(c.answered(play));
        // At least one and not exactly one, since some cases pass through two dialogs, such as
        // close and then resume.
        EXPECT_GE(play.Player().ChoicesMade(), 1);
    }
}

// The program's own service: the interstitial's card is closed by key once it allows, and the
// rewarded one is watched until it pays.
TEST(AutoDialogPlayerFlow, TheLocalServiceCardsArePlayedThrough) {
    // Installed before the flow is built, so the scene finds this service from its start, and
    // removed only after the flow has ended.
    Engine::Ads::ScopedAdService installed(Engine::Ads::LocalAdService::Create());
    BuiltInPlayers players;
    PlayFlow flow(Autoplayed(players));
    flow.Started();
    flow.driver.StepSeconds(2); // initialised and loaded

    flow.GetGame().Pause();
    flow.GetGame().Level->SetLines(10);
    flow.Controller().OnLevelUp(2);
    // Nothing here opens or closes the advertisement. Play can go on only after the player has
    // answered the dialog and got past the card, and the log line below shows that the card was
    // closed.
    ASSERT_TRUE(flow.driver.StepUntil(
        [&] { return !flow.GetGame().IsPaused() && !flow.Controller().isUIPanelOpen; }, 10 * 60));
    EXPECT_TRUE(flow.driver.LogContains("ℹ Interstitial cerrado → recargando..."));

    flow.Lives().ResetLivesTo(0);
    flow.Controller().GameOver();
    ASSERT_TRUE(flow.driver.StepUntil([&] { return !flow.Lives().IsGameOver(); }, 12 * 60));
    // One life means that the reward was paid; a new game would have given 3, as in the offline
    // case above.
    EXPECT_EQ(flow.Lives().currentLives, 1);
    EXPECT_TRUE(flow.driver.LogContains("🏆 Anuncio completado → recompensado"));
    EXPECT_FALSE(flow.GetGame().IsPaused());
}

} // namespace
} // namespace Stackfall::Testing
