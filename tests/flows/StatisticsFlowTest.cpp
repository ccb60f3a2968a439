// The player's statistics on the play scene: a game counts once however often the program
// starts on it, the game-over dialog marks a new best score under its unchanged title and
// choices, and the side panel shows the best beside the score.
#include "tests/flows/DialogFlow.h"

#include "Script/View/NewBestLine.h"

#include <gtest/gtest.h>

namespace Stackfall::Testing {
namespace {

const std::vector<std::string> GameOverChoices = {"extra-life", "play-again"};

std::int32_t GamesPlayed(const DialogFlow& play) {
    return play.Controller().Stats().Data().totalGamesPlayed;
}

bool NewBestShown(const DialogFlow& play) {
    return play.Controller().newBestLine && play.Controller().newBestLine->Shown();
}

TEST(StatisticsFlow, AGameCountsWhenItBeginsAndNotAgainWhenTheProgramTakesItUp) {
    DialogFlow play;
    play.flow.Started();
    EXPECT_EQ(GamesPlayed(play), 1);

    play.Driver().Restart();
    play.flow.Started();
    EXPECT_EQ(GamesPlayed(play), 1) << "the saved game went on";

    play.Controller().OnPauseButtonTap();
    ASSERT_TRUE(play.Choose("new-game"));
    EXPECT_EQ(GamesPlayed(play), 2);
    play.Driver().Restart();
    play.flow.Started();
    EXPECT_EQ(GamesPlayed(play), 2) << "the new game was stored with the lives it reset";
}

TEST(StatisticsFlow, GameOverMarksANewBestUnderItsTitleAndEntersTheTable) {
    DialogFlow play;
    play.flow.Started();
    play.TheGame().Score->SetValue(420);
    play.LoseLastLife();
    play.Driver().Step();

    ASSERT_TRUE(play.Showing("game-finished", GameOverChoices)) << play.Title();
    EXPECT_TRUE(NewBestShown(play));
    const auto& table = play.Controller().Stats().Best().Entries();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].score, play.TheGame().Score->Value);
    EXPECT_EQ(table[0].level, 1);

    ASSERT_TRUE(play.Choose("play-again"));
    play.Driver().Step();
    EXPECT_FALSE(NewBestShown(play)) << "the line belongs to the game-over dialog only";

    // A lower score is no new best; the table keeps both, best first.
    play.TheGame().Score->SetValue(100);
    play.LoseLastLife();
    play.Driver().Step();
    ASSERT_TRUE(play.Showing("game-finished", GameOverChoices));
    EXPECT_FALSE(NewBestShown(play));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_GT(table[0].score, table[1].score);

    // Stored when the game over wrote the lives: the next start reads the same table.
    const auto before = table;
    play.Driver().Restart(Engine::Testing::RestartKind::AfterKill);
    play.flow.Started();
    EXPECT_EQ(play.Controller().Stats().Best().Entries(), before);
}

TEST(StatisticsFlow, TheSidePanelShowsTheBestBesideTheScore) {
    DialogFlow play;
    play.flow.Started();
    play.TheGame().Score->SetValue(1234);
    play.Driver().Step();
    play.Driver().Step();
    auto* best = play.Driver().Find<Engine::Ui::Label>("BestValue");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->text, "000001234");
}

} // namespace
} // namespace Stackfall::Testing
