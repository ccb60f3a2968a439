// The player's statistics on the play scene: a game counts once however often the program
// starts on it, a crash between the saved game and the statistics costs no game its best, the
// game-over dialog marks a new best score under its unchanged title and choices, and the side panel
// shows the best beside the score.
#include "tests/flows/DialogFlow.h"

#include "Script/View/NewBestLine.h"
#include "engine/storage/FileOperations.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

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
    ASSERT_TRUE(NewBestShown(play));
    EXPECT_EQ(play.Controller().newBestLine->text->text,
              play.Text("new-best") + " " + std::to_string(play.TheGame().Score->Value))
        << "the line shows the score itself";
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

// Replacing one chosen file fails at its rename and from then on, as when the program dies just
// before that step while everything written before it stays.
class DiesBeforeRenaming : public Engine::Storage::FileOperations {
public:
    explicit DiesBeforeRenaming(std::string_view fileName)
        : _fileName(fileName), _previous(Install(this)) {}
    ~DiesBeforeRenaming() override { Install(_previous); }
    DiesBeforeRenaming(const DiesBeforeRenaming&) = delete;
    DiesBeforeRenaming& operator=(const DiesBeforeRenaming&) = delete;

    int Rename(const char* from, const char* to) override {
        if (std::filesystem::path(to).filename() == _fileName) {
            errno = EIO;
            return -1;
        }
        return FileOperations::Rename(from, to);
    }

private:
    std::string _fileName;
    FileOperations* _previous;
};

TEST(StatisticsFlow, ACrashBetweenTheTwoWritesOfPlayAgainKeepsEveryGamesBest) {
    // Play again writes the saved game, then the statistics: a crash leaves either one older.
    for (const std::string_view older :
         {Engine::Storage::Preferences::FileName, std::string_view(SaveManager::FileName)}) {
        SCOPED_TRACE(std::string(older) + " is left older");
        DialogFlow play;
        play.flow.Started();
        play.TheGame().Score->SetValue(9000);
        play.LoseLastLife();
        play.Driver().Step();
        ASSERT_TRUE(play.Showing("game-finished", GameOverChoices));
        // The window minimised and restored at the dialog: the game over is saved whole.
        play.Driver().Pause();
        play.Driver().Resume();
        const std::int32_t overGame = GamesPlayed(play);
        const std::int32_t overScore = play.TheGame().Score->Value;
        {
            DiesBeforeRenaming crash(older);
            ASSERT_TRUE(play.Choose("play-again"));
        }
        play.Driver().Restart(Engine::Testing::RestartKind::AfterKill);
        play.flow.Started();
        play.Driver().Step();
        if (play.Lives().currentLives == 0) { // the game over came back
            ASSERT_TRUE(play.Showing("game-finished", GameOverChoices)) << play.Title();
            ASSERT_TRUE(play.Choose("play-again"));
        }
        play.TheGame().Score->SetValue(298);
        play.LoseLastLife();
        play.Driver().Step();

        const auto& table = play.Controller().Stats().Best().Entries();
        ASSERT_EQ(table.size(), 2u);
        EXPECT_EQ(table[0].score, overScore);
        EXPECT_EQ(table[0].game, overGame);
        EXPECT_EQ(table[1].score, play.TheGame().Score->Value);
        EXPECT_GT(table[1].game, overGame);
        EXPECT_EQ(GamesPlayed(play), table[1].game);
    }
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
