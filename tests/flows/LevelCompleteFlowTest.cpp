// The end of a level on the play scene: the level-complete dialog with its stars, "next-level"
// after the interstitial, "restart-level", and a level that this run has already celebrated.
#include "tests/flows/DialogFlow.h"

#include "Script/Model/Settings.h"

#include <gtest/gtest.h>

namespace Stackfall::Testing {
namespace {

using Engine::Key;

// The tests below pass these same keys to Choose, so a renamed choice has to change in both
// places.
const std::vector<std::string> LevelChoices = {"next-level", "restart-level"};

// The score is the total once the level has ended, not what the last row adds.
struct StarsCase {
    std::int32_t score;
    int stars;
};

TEST(LevelCompleteFlow, TheDialogShowsStarsByTheTotalScore) {
    // The pairs sit on both sides of each threshold: 499 still gives one star and 500 two, 999
    // still two and 1000 three. A comparison that is off by one fails here.
    for (const StarsCase c : {StarsCase{350, 1}, {499, 1}, {500, 2}, {999, 2}, {1000, 3}}) {
        SCOPED_TRACE(c.score);
        DialogFlow play;
        play.flow.Started();
        Model::Settings::SetVibrationEnabled(true);
        // Read before the level ends because only growth is checked; an earlier case of this loop
        // may already have raised the count.
        const int vibrations = Engine::Device::VibrationCount();

        play.EndLevel(c.score);

        // Stars judged for another score would prove nothing, so a missed score ends the whole
        // test, later cases included.
        ASSERT_EQ(play.TheGame().Score->Value, c.score) << "the arrangement missed its score";
        EXPECT_EQ(play.TheGame().Level->Number(), 2);
        EXPECT_TRUE(play.Showing("level-complete", LevelChoices)) << play.Title();
        EXPECT_EQ(play.BrightStars(), c.stars);
        EXPECT_TRUE(play.TheGame().IsPaused());
        // The slot goes with the level just reached, the 2 checked above.
        EXPECT_TRUE(play.Controller().levelNextPanelShown[2]);
        EXPECT_GT(Engine::Device::VibrationCount(), vibrations);
        // Stopped under the dialog: the piece does not fall and keys do not reach it.
        EXPECT_FALSE(play.PieceFalls());
        play.Driver().TapKey(Key::Left);
        EXPECT_TRUE(play.Showing("level-complete", LevelChoices));
    }
}

TEST(LevelCompleteFlow, NextLevelStartsWhenTheInterstitialCloses) {
    DialogFlow play;
    play.flow.Started();
    // Without a loaded interstitial the choice would start the level at once, as in the next test,
    // and there would be no close to wait for.
    ASSERT_TRUE(play.Controller().adsManager->interstitialAd) << "no interstitial was loaded";
    play.EndLevel(700);
    // Taken after the level has ended, so the difference counts only what the choice itself shows.
    const int shownBefore = play.Ads().ShowCount();

    ASSERT_TRUE(play.Choose("next-level"));

    EXPECT_FALSE(play.AlertShown());
    // Must hold before the next line, which reads the advertisement that was shown.
    ASSERT_EQ(play.Ads().ShowCount(), shownBefore + 1);
    EXPECT_EQ(play.Ads().Shown()->Format(), Engine::Ads::AdFormat::Interstitial);
    // The test opens and closes the advertisement itself, which leaves a span between the two in
    // which the game has to stay held.
    play.Ads().Open();
    // Under the advertisement nothing moves, and the pause button opens no menu.
    play.Driver().StepSeconds(2);
    play.Controller().OnPauseButtonTap();
    EXPECT_FALSE(play.AlertShown());
    EXPECT_TRUE(play.TheGame().IsPaused());
    // The two blocks left of the square after the cleared row; no new piece yet.
    EXPECT_EQ(play.flow.Board().Blocks().size(), 2u) << "the board changed before the close";

    play.Ads().Close();

    EXPECT_FALSE(play.TheGame().IsPaused());
    // Score and lines carry over: the 700 points stay, and 10 lines still make level 2, unlike a
    // restart, which goes back to 0 and level 1.
    EXPECT_EQ(play.TheGame().Score->Value, 700);
    EXPECT_EQ(play.TheGame().Level->Lines, 10);
    EXPECT_EQ(play.TheGame().Level->Number(), 2);
    // Four blocks are the new piece alone; with the two left over from the old board there would
    // be six.
    EXPECT_EQ(play.flow.Board().Blocks().size(), 4u) << "the next level starts on an empty board";
    EXPECT_FALSE(play.RedPanelShown());
    EXPECT_FALSE(play.Controller().isUIPanelOpen);
    EXPECT_TRUE(play.PieceFalls());
}

TEST(LevelCompleteFlow, NextLevelWithoutAnInterstitialStartsAtOnce) {
    // With no advertisement filled there is nothing whose close could start the level, so the
    // choice has to do it directly.
    DialogFlow play(/*fillAtOnce=*/false);
    play.flow.Started();
    play.EndLevel(300);

    ASSERT_TRUE(play.Choose("next-level"));

    EXPECT_EQ(play.Ads().ShowCount(), 0);
    // A show count of zero would also fit a choice that never tried; the logged message tells the
    // two apart.
    EXPECT_TRUE(play.Driver().LogContains("⚠ Interstitial no disponible"));
    EXPECT_FALSE(play.TheGame().IsPaused());
    EXPECT_EQ(play.TheGame().Level->Number(), 2);
    EXPECT_EQ(play.flow.Board().Blocks().size(), 4u);
}

TEST(LevelCompleteFlow, RestartLevelStartsANewGameWithFullLives) {
    DialogFlow play;
    play.flow.Started();
    // Below the full three, so that the check for 3 further down can only pass if the restart
    // refills the lives.
    play.Lives().ResetLivesTo(2);
    play.EndLevel(800);
    const int shownBefore = play.Ads().ShowCount();

    ASSERT_TRUE(play.Choose("restart-level"));

    EXPECT_FALSE(play.AlertShown());
    EXPECT_EQ(play.Ads().ShowCount(), shownBefore) << "no advertisement before a new game";
    EXPECT_EQ(play.TheGame().Score->Value, 0);
    EXPECT_EQ(play.TheGame().Level->Number(), 1);
    EXPECT_EQ(play.Lives().currentLives, 3);
    EXPECT_TRUE(play.PieceFalls());
}

TEST(LevelCompleteFlow, ALevelAlreadyCelebratedInThisRunGoesOnWithoutDialog) {
    DialogFlow play;
    play.flow.Started();
    play.EndLevel(400);
    ASSERT_TRUE(play.Choose("restart-level"));
    // Clearing the audio record next drops the sound of the first celebration, so the count of
    // zero below speaks only of the second arrival at level 2.
    const std::string levelUp = SharedContent()->levelUpSound->Name();
    play.Driver().Backend().Audio().Clear();

    // The new game reaches level 2 again.
    play.EndLevel(600);

    EXPECT_FALSE(play.AlertShown());
    EXPECT_EQ(play.Driver().Backend().Audio().OneShotCount(levelUp), 0) << "celebrated twice";
    EXPECT_EQ(play.TheGame().Level->Number(), 2);
    EXPECT_FALSE(play.TheGame().IsPaused());
    // The next line reads the piece, so a missing one has to stop the test here.
    ASSERT_TRUE(play.flow.Board().Piece);
    // Rows count up from the floor, so a first block at row 17 or higher belongs to a piece that
    // has only just entered.
    EXPECT_GE(play.flow.Board().Piece->blocks[0]->Position.Row, 17) << "no new piece came in";
}

} // namespace
} // namespace Stackfall::Testing
