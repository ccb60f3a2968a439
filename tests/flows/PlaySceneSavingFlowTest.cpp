// The saved game of the play scene, checked in the file itself: the full record on application
// pause, resume and quit, and a restart of the program on the same data folder that brings the
// score, the lines and the lives back on screen.
#include "tests/flows/PlayFlow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Stackfall::Testing {
namespace {

void SetScoreAndLines(PlayFlow& flow, int score, int lines) {
    flow.GetGame().Score->SetValue(score);
    flow.GetGame().Level->SetLines(lines);
}

std::string LabelText(PlayFlow& flow, std::string_view name) {
    return flow.driver.Find<Engine::Ui::Label>(name)->text;
}

struct AppEventCase {
    const char* name;
    std::function<void(Engine::Testing::SceneDriver&)> send;
    friend void PrintTo(const AppEventCase& c, std::ostream* out) { *out << c.name; }
};

class PlaySceneAppEvents : public testing::TestWithParam<AppEventCase> {};

TEST_P(PlaySceneAppEvents, WriteTheFullRecord) {
    PlayFlow flow;
    flow.Started();
    flow.Lives().LoseLife();
    const auto livesRecord = flow.SavedGame();
    ASSERT_TRUE(livesRecord);
    EXPECT_EQ(livesRecord->lives, 2) << "a change of lives writes them at once";
    // Score and lines alone change nothing on disk until the application event.
    SetScoreAndLines(flow, 350, 14);
    flow.driver.Step();
    ASSERT_EQ(flow.SavedGame(), livesRecord);

    GetParam().send(flow.driver);

    EXPECT_EQ(flow.SavedGame(), GameState(350, 14, 2, 0, GamePhase::Playing));
}

INSTANTIATE_TEST_SUITE_P(Each, PlaySceneAppEvents,
                         testing::Values(AppEventCase{"Pause", [](auto& d) { d.Pause(); }},
                                         AppEventCase{"Resume", [](auto& d) { d.Resume(); }},
                                         AppEventCase{"Quit", [](auto& d) { d.Quit(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaySceneSaving, ARestartOnTheSameDataFolderRestoresScoreLinesAndLives) {
    PlayFlow flow;
    flow.Started();
    SetScoreAndLines(flow, 350, 14);
    flow.Lives().LoseLife();

    flow.driver.Restart();
    flow.Started();

    EXPECT_EQ(flow.GetGame().Score->Value, 350);
    EXPECT_EQ(flow.GetGame().Level->Lines, 14);
    EXPECT_EQ(flow.Lives().currentLives, 2);
    EXPECT_FALSE(flow.GetGame().IsPaused());
    // As the player sees it.
    EXPECT_EQ(LabelText(flow, "ScoreValue"), "000000350");
    EXPECT_EQ(LabelText(flow, "LevelValue"), "2");
    EXPECT_EQ(LabelText(flow, "LinesValue"), "14");
    int fullHearts = 0;
    for (const auto* heart : flow.Lives().hearts)
        fullHearts += heart->sprite == SharedContent()->heartFull ? 1 : 0;
    EXPECT_EQ(fullHearts, 2);
}

} // namespace
} // namespace Stackfall::Testing
