// The score and level labels follow the game every frame.
#include "Script/View/LevelView.h"
#include "Script/View/ScoreView.h"
#include "ViewScene.h"

#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Engine::Ui::Label;
using Stackfall::View::LevelView;
using Stackfall::View::ScoreView;

namespace {

// Hangs a ScoreView and a LevelView on the canvas, sets values in a started and paused game, and
// reads the label texts after one frame. SetUp wires the labels but not the views' game pointers,
// so a test decides which view has a game. The labels begin with a marker text, which shows
// whether a view has written to them.
class ScoreLevelViewTest : public ::testing::Test {
protected:
    Stackfall::Testing::ViewScene v;
    // The game is built from board and input, so both must stay declared above it.
    Stackfall::Model::Board board{10, 20};
    Stackfall::InputSystem::KeyboardInput input;
    Stackfall::Game game{board, input};
    Label& scoreLabel = AddLabel("Score");
    Label& levelLabel = AddLabel("Level");
    Label& linesLabel = AddLabel("Lines");
    ScoreView& scoreView = v.canvas.AddComponent<ScoreView>();
    LevelView& levelView = v.canvas.AddComponent<LevelView>();

    Label& AddLabel(std::string name) {
        auto& label = v.AddRectObject(name, {300, 60}).AddComponent<Label>();
        label.text = "as the scene left it";
        return label;
    }
    void SetUp() override {
        scoreView.scoreText = &scoreLabel;
        levelView.levelText = &levelLabel;
        levelView.linesText = &linesLabel;
        game.Start(true);
        game.Pause();
    }
};

} // namespace

TEST_F(ScoreLevelViewTest, LabelsShowScoreLevelAndLines) {
    struct Case {
        std::int32_t score;
        std::int32_t lines;
        const char* scoreText;
        const char* levelText;
        const char* linesText;
    };
    // Scores are padded to nine digits, and a ten-digit score is shown in full. 9 lines still read
    // as level 1, 25 lines as level 3.
    const Case cases[] = {
        {0, 0, "000000000", "1", "0"},
        {1234, 25, "000001234", "3", "25"},
        {1234567890, 9, "1234567890", "1", "9"},
    };
    scoreView.game = &game;
    levelView.game = &game;
    for (const auto& c : cases) {
        game.Score->SetValue(c.score);
        game.Level->SetLines(c.lines);
        v.Frames(1);
        EXPECT_EQ(scoreLabel.text, c.scoreText);
        EXPECT_EQ(levelLabel.text, c.levelText);
        EXPECT_EQ(linesLabel.text, c.linesText);
    }
}

TEST_F(ScoreLevelViewTest, MissingGameOrLabelLeavesTheLabelsAlone) {
    v.Frames(1);
    EXPECT_EQ(scoreLabel.text, "as the scene left it") << "no game yet";
    EXPECT_EQ(levelLabel.text, "as the scene left it");

    levelView.game = &game;
    // levelText is still wired, so this catches a view that checks and writes its labels one at a
    // time.
    levelView.linesText = nullptr;
    v.Frames(1);
    EXPECT_EQ(levelLabel.text, "as the scene left it") << "one label missing: neither written";
}
