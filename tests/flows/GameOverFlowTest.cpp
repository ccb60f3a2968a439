// Game over on the play scene and the ways on from it: an extra life for a rewarded
// advertisement (earned, closed early, offline, late), a new game, the play-offline question,
// and the continues of a restored game.
#include "tests/flows/DialogFlow.h"

#include "Script/View/DialogNavigator.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::NetworkReachability;

// Both lists are in screen order, since Showing compares them whole.
const std::vector<std::string> GameOverChoices = {"extra-life", "play-again"};
const std::vector<std::string> OfflineChoices = {"yes", "no"};

// A new program on a data folder that holds `state` as the saved game (the program before it
// died, so nothing of it writes over the file).
void RestartWithSavedGame(DialogFlow& play, const GameState& state) {
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Engine::Storage::WriteAllText(play.Driver().DataFolder() / SaveManager::FileName,
                                              SaveManager::ToJson(state)));
    // The new program is not started here: callers call Started() afterwards, and only then look
    // at the restored game.
    play.Driver().Restart(Engine::Testing::RestartKind::AfterKill);
}

// The loss itself must leave everything stopped behind the dialog: no lives, the red panel up, and
// a new piece that does not fall.
TEST(GameOverFlow, TheLastLifeLostShowsOneGameOverDialog) {
    DialogFlow play;
    play.flow.Started();

    play.LoseLastLife();

    EXPECT_TRUE(play.Showing("game-finished", GameOverChoices)) << play.Title();
    EXPECT_TRUE(play.RedPanelShown());
    EXPECT_EQ(play.Lives().currentLives, 0);
    // LoseLastLife stacked 28 cells (rows 16 to 19, columns 2 to 8) and dropped a piece of four.
    // All of them must be gone, which leaves just the four cells of the next piece.
    EXPECT_EQ(play.flow.Board().Blocks().size(), 4u) << "a new piece on an empty board";
    EXPECT_FALSE(play.PieceFalls());
    EXPECT_TRUE(play.Controller().isUIPanelOpen);
}

// The score is set to 420 beforehand so that the 0 found afterwards proves a reset, not a game
// that never scored.
TEST(GameOverFlow, PlayAgainStartsANewGame) {
    DialogFlow play;
    play.flow.Started();
    play.TheGame().Score->SetValue(420);
    play.LoseLastLife();

    ASSERT_TRUE(play.Choose("play-again"));

    EXPECT_FALSE(play.AlertShown());
    EXPECT_EQ(play.TheGame().Score->Value, 0);
    EXPECT_EQ(play.TheGame().Level->Number(), 1);
    EXPECT_EQ(play.Lives().currentLives, 3);
    EXPECT_FALSE(play.RedPanelShown());
    EXPECT_TRUE(play.PieceFalls());
}

// Follows a rewarded advertisement from the choice to its close. Unlike a new game, the continue
// gives one life and keeps the score.
TEST(GameOverFlow, ARewardedExtraLifeContinuesOnAnEmptyBoard) {
    DialogFlow play;
    play.flow.Started();
    play.TheGame().Score->SetValue(420);
    play.LoseLastLife();

    ASSERT_TRUE(play.Choose("extra-life"));

    ASSERT_EQ(play.Ads().Shown()->Format(), Engine::Ads::AdFormat::Rewarded);
    EXPECT_TRUE(play.Controller().waitingForAd);
    play.Ads().Open();
    // Well inside the 15 seconds that the controller waits for a reward.
    play.Driver().StepSeconds(3);
    // The reward is reported before the close; a close without it counts as closed early.
    play.Ads().EarnReward();
    play.Ads().Close();
    // One frame passes after the close before the outcome is read.
    play.Driver().Step();

    EXPECT_FALSE(play.Controller().waitingForAd);
    EXPECT_TRUE(play.Controller().adGranted);
    EXPECT_EQ(play.Lives().currentLives, 1);
    EXPECT_FALSE(play.Lives().IsGameOver());
    EXPECT_FALSE(play.RedPanelShown());
    EXPECT_FALSE(play.AlertShown());
    // Exactly 420, because the piece that LoseLastLife drops already lies on rows 0 and 1: it
    // falls no distance and earns no points for the drop.
    EXPECT_EQ(play.TheGame().Score->Value, 420);
    EXPECT_TRUE(play.PieceFalls());
}

// Online, the player who closed the advertisement early chooses again at once; only a device
// that is really offline is asked whether to play offline.
TEST(GameOverFlow, AnAdvertisementClosedBeforeItsRewardGivesTheChoiceBackAtOnce) {
    struct Case {
        const char* what;
        // Whether the network goes away while the advertisement is open, which decides the dialog
        // that follows.
        bool offlineAtTheClose;
        const char* title;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {"online", false, "game-finished", GameOverChoices},
        {"offline", true, "play-offline", OfflineChoices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFlow play;
        play.flow.Started();
        play.LoseLastLife();
        ASSERT_TRUE(play.Choose("extra-life"));
        play.Ads().Open();
        play.Driver().StepSeconds(2);
        // The network is cut only now, after the advertisement has opened, because "extra-life"
        // does not respond on a device that is already offline.
        if (c.offlineAtTheClose)
            play.Driver().SetReachability(NetworkReachability::NotReachable);

        play.Ads().Close();
        play.Driver().Step();

        EXPECT_FALSE(play.Controller().waitingForAd);
        ASSERT_TRUE(play.Showing(c.title, c.choices)) << play.Title();
        // Neither way pays: the close alone must not give a life.
        EXPECT_EQ(play.Lives().currentLives, 0);
        if (c.offlineAtTheClose) {
            // No life is left: "yes" goes back to the game-over dialog.
            ASSERT_TRUE(play.Choose("yes"));
            EXPECT_TRUE(play.Showing("game-finished", GameOverChoices));
            continue;
        }
        // The second chance is a real one.
        ASSERT_TRUE(play.Choose("extra-life"));
        // One advertisement for the first choice and one for this, so the button really asked the
        // service again.
        EXPECT_EQ(play.Ads().ShowCount(), 2);
        play.Ads().Open();
        play.Ads().EarnReward();
        play.Ads().Close();
        play.Driver().Step();
        EXPECT_EQ(play.Lives().currentLives, 1);
        EXPECT_TRUE(play.PieceFalls());
    }
}

// A service that never answers: the wait gives up after 15 seconds, and a late reward pays
// nothing.
TEST(GameOverFlow, ARewardAfterTheWaitHasEndedGrantsNothing) {
    DialogFlow play;
    play.flow.Started();
    play.LoseLastLife();
    ASSERT_TRUE(play.Choose("extra-life"));
    play.Ads().Open();
    // The advertisement stays open without an answer. At 14.5 seconds the wait must still hold;
    // the further second brings it to 15.5, past the limit.
    play.Driver().StepSeconds(14.5);
    EXPECT_TRUE(play.Controller().waitingForAd) << "gave up before 15 seconds";
    play.Driver().StepSeconds(1);
    ASSERT_TRUE(play.Showing("game-finished", GameOverChoices)) << play.Title();

    // The service still has its advertisement open, so the reward and the close arrive after the
    // game-over dialog has come back. They must change neither the lives nor the dialog.
    play.Ads().EarnReward();
    play.Ads().Close();
    play.Driver().Step();

    EXPECT_EQ(play.Lives().currentLives, 0);
    EXPECT_FALSE(play.Controller().adGranted);
    EXPECT_TRUE(play.Showing("game-finished", GameOverChoices));
}

// The choice stays in the list so that the menu looks the same, but pressing it must start neither
// a wait nor an advertisement.
TEST(GameOverFlow, OfflineTheExtraLifeIsShownButDoesNotRespond) {
    DialogFlow play;
    play.flow.Started();
    // Set before the life is lost, so that the dialog is built while the device is offline.
    play.Driver().SetReachability(NetworkReachability::NotReachable);
    play.LoseLastLife();
    // The count is kept here and compared after the press, so that only an advertisement caused by
    // the press would show.
    const int shown = play.Ads().ShowCount();

    ASSERT_TRUE(play.Showing("game-finished", GameOverChoices));
    EXPECT_FALSE(play.ChoiceButton("extra-life")->Button()->interactable);
    // The return value is left unread: whether something took the click does not matter, only that
    // nothing changed after it.
    play.Choose("extra-life");

    EXPECT_TRUE(play.Showing("game-finished", GameOverChoices));
    EXPECT_FALSE(play.Controller().waitingForAd);
    EXPECT_EQ(play.Ads().ShowCount(), shown);
    ASSERT_TRUE(play.Choose("play-again"));
    EXPECT_EQ(play.Lives().currentLives, 3);
}

// A life lost while the program is without focus shows no dialog, even a second later; it comes
// within one frame of the focus returning.
TEST(GameOverFlow, TheDialogWaitsForTheInputFocus) {
    DialogFlow play;
    play.flow.Started();
    play.Driver().SetFocus(false);

    play.LoseLastLife();
    play.Driver().StepSeconds(1);
    EXPECT_FALSE(play.AlertShown());

    play.Driver().SetFocus(true);
    play.Driver().Step();
    EXPECT_TRUE(play.Showing("game-finished", GameOverChoices));
}

TEST(GameOverFlow, WithoutAnAdsManagerTheExtraLifeLeadsToThePlayOfflineQuestion) {
    DialogFlow play;
    play.flow.Started();
    play.LoseLastLife();
    // Removed only after the dialog is up, so the choice still responds and the controller meets
    // the missing manager when it is pressed.
    play.Controller().adsManager = nullptr;

    ASSERT_TRUE(play.Choose("extra-life"));

    EXPECT_TRUE(play.Showing("play-offline", OfflineChoices));
}

// A wait that outlasts its dialog sets nothing on the destroyed one (ASan watches this).
TEST(GameOverFlow, AWaitThatOutlastsTheDialogLeavesItAlone) {
    // Each case begins a wait, destroys the dialog in the middle of it and then lets the wait end
    // by its own cause.
    struct Case {
        const char* waitingFor;
        std::function<void(DialogFlow&)> begin;
        std::function<void(DialogFlow&)> end;
    };
    const Case cases[] = {
        {"the input focus",
         [](DialogFlow& p) {
             // Without the focus the game-over dialog is held back, so the wait to show it is
             // still running when the dialog is destroyed.
             p.Driver().SetFocus(false);
             p.LoseLastLife();
         },
         [](DialogFlow& p) { p.Driver().SetFocus(true); }},
        {"a reward",
         [](DialogFlow& p) {
             p.LoseLastLife();
             ASSERT_TRUE(p.Choose("extra-life"));
         },
         [](DialogFlow& p) { p.Driver().StepSeconds(15.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitingFor);
        DialogFlow play;
        play.flow.Started();
        c.begin(play);
        // The navigator has a pointer of its own to the dialog, which is cleared before the object
        // is destroyed.
        play.Driver().Find<View::DialogNavigator>("DialogNavigator")->alertView = nullptr;
        Engine::Destroy(play.Alert().Object());
        // A frame passes here, so the wait ends only after the destruction and not in the same
        // frame.
        play.Driver().Step();

        c.end(play);
        play.Driver().Step();

        // The test cleared only the navigator's pointer; the controller's reference has to read as
        // null by itself once its dialog is destroyed.
        EXPECT_EQ(play.Controller().alertView, nullptr);
        EXPECT_FALSE(play.Controller().waitingForAd);
    }
}

// ---- Start-up ----

struct OfflineStartCase {
    const char* answer;
    // Whether the answer asks the program to quit; if it does, play is not examined any further.
    bool quits;
};

TEST(GameOverFlow, OfflineAtStartUpTheSavedGameIsRestoredThenTheQuestionAsked) {
    for (const OfflineStartCase c :
         {OfflineStartCase{"yes", false}, OfflineStartCase{"no", true}}) {
        SCOPED_TRACE(c.answer);
        DialogFlow play;
        // Set before the restart, so that the new program finds no network from its first frame.
        play.Driver().SetReachability(NetworkReachability::NotReachable);
        // Saved with 350 points, 14 lines and 2 lives, which the checks below expect to find
        // behind the question, before any answer is given.
        RestartWithSavedGame(play, GameState(350, 14, 2, 0, GamePhase::Playing));
        play.flow.Started();

        EXPECT_EQ(play.TheGame().Score->Value, 350);
        EXPECT_EQ(play.TheGame().Level->Lines, 14);
        EXPECT_EQ(play.Lives().currentLives, 2);
        ASSERT_TRUE(play.Showing("play-offline", OfflineChoices)) << play.Title();
        EXPECT_FALSE(play.PieceFalls());

        ASSERT_TRUE(play.Choose(c.answer));

        EXPECT_FALSE(play.AlertShown());
        EXPECT_EQ(Engine::Device::QuitRequested(), c.quits);
        if (!c.quits) {
            EXPECT_EQ(play.TheGame().Score->Value, 350);
            EXPECT_TRUE(play.PieceFalls());
        }
    }
}

struct WatchingAdCase {
    const char* what;
    // The lives in the saved game, from none to the full three.
    std::int32_t savedLives;
    bool rewarded;
    std::int32_t livesAfter;
};

// A game saved while a rewarded advertisement was awaited continues only after one: the
// restore asks for it (once, though the lives manager asks too).
TEST(GameOverFlow, ARestoredGameWatchingAnAdvertisementContinuesAfterIt) {
    // A reward adds one life up to a limit of three: 1 becomes 2, 0 becomes 1, and 3 stays 3.
    // Without a reward, 2 stays 2 and play goes on all the same.
    const WatchingAdCase cases[] = {
        {"rewarded", 1, true, 2},
        {"rewarded with full lives", 3, true, 3},
        // Online: play goes on at once, as after "yes" to playing offline.
        {"closed without the reward", 2, false, 2},
        // The game-over dialog of a game without lives gives way to the continue.
        {"no lives, rewarded", 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFlow play;
        RestartWithSavedGame(play, GameState(500, 12, c.savedLives, 0, GamePhase::WatchingAd));
        play.flow.Started();
        // At most 600 frames, ten seconds at 60 per second. The result is not read because the
        // count asserted next fails if no advertisement came.
        play.Driver().StepUntil([&] { return play.Ads().ShowCount() > 0; }, 600);

        ASSERT_EQ(play.Ads().ShowCount(), 1);
        EXPECT_TRUE(play.Controller().waitingForAd);
        EXPECT_FALSE(play.PieceFalls());
        // The saved game must keep this phase while the advertisement is open; if it changed
        // already, a program that ended now would not restore as one still awaiting its reward.
        EXPECT_EQ(play.flow.SavedGame()->phase, GamePhase::WatchingAd);
        play.Ads().Open();
        if (c.rewarded)
            play.Ads().EarnReward();
        play.Ads().Close();
        // Several frames, not one, pass before the count is read again, which leaves room for a
        // second request to show itself.
        play.Driver().StepSeconds(0.1);

        EXPECT_EQ(play.Ads().ShowCount(), 1) << "the continue was asked for twice";
        EXPECT_EQ(play.Lives().currentLives, c.livesAfter);
        EXPECT_EQ(play.TheGame().Score->Value, 500);
        EXPECT_FALSE(play.AlertShown());
        EXPECT_FALSE(play.Lives().IsGameOver());
        EXPECT_TRUE(play.PieceFalls());
    }
}

// Offline there is no advertisement to wait for, so the question comes in place of the continue.
TEST(GameOverFlow, ARestoredGameWatchingAnAdvertisementWhileOfflineAsksAtOnce) {
    DialogFlow play;
    play.Driver().SetReachability(NetworkReachability::NotReachable);
    RestartWithSavedGame(play, GameState(500, 12, 2, 0, GamePhase::WatchingAd));
    play.flow.Started();

    EXPECT_TRUE(play.Driver().LogContains("❌ Sin conexión REAL → panel de sin internet"));
    ASSERT_TRUE(play.Showing("play-offline", OfflineChoices)) << play.Title();
    // With two lives left, "yes" resumes play without adding any; with none left it would lead
    // back to the game-over dialog.
    ASSERT_TRUE(play.Choose("yes"));
    EXPECT_EQ(play.Lives().currentLives, 2);
    EXPECT_TRUE(play.PieceFalls());
}

// The saved game was already over, so start-up must bring the dialog back with the old score, and
// a new game from it must give the full three lives.
TEST(GameOverFlow, ARestoredGameWithoutLivesShowsTheGameOverDialog) {
    DialogFlow play;
    RestartWithSavedGame(play, GameState(640, 3, 0, 0, GamePhase::GameOver));
    play.flow.Started();

    EXPECT_TRUE(play.Showing("game-finished", GameOverChoices));
    EXPECT_EQ(play.TheGame().Score->Value, 640);
    ASSERT_TRUE(play.Choose("play-again"));
    EXPECT_EQ(play.Lives().currentLives, 3);
}

} // namespace
} // namespace Stackfall::Testing
