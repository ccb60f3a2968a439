// The play scene's input as a player meets it: keys and on-screen buttons reach the falling
// piece, what they do shows on screen in the frame they happen, held buttons repeat like held
// keys, the pause shortcuts, and the built-in player playing through the keyboard.
#include "tests/flows/PlayFlow.h"

#include "Script/Model/PieceType.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"
#include "players/BuiltInPlayers.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Stackfall::Testing {
namespace {

using Engine::Key;
using Engine::RectF;

// Where the falling piece's blocks are drawn in the last presented frame: the quads of its
// block sprite inside the board's window rectangle (the preview lies outside it), sorted.
std::vector<RectF> DrawnPieceQuads(PlayFlow& flow) {
    const auto& piece = *flow.Board().Piece;
    const auto& texture = SharedContent()->blocks[static_cast<std::size_t>(piece.Type)]->texture;
    const RectF board = flow.driver.Find("Board")->GetComponent<Engine::Ui::Rect>()->WindowRect();
    std::vector<RectF> quads;
    for (const auto& command : flow.driver.Backend().LastFrame()) {
        const float x = command.dst.x + command.dst.w / 2, y = command.dst.y + command.dst.h / 2;
        if (command.texture == texture.get() && board.Contains(x, y))
            quads.push_back(command.dst);
    }
    std::ranges::sort(quads, [](RectF a, RectF b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return quads;
}

float CellWidth(PlayFlow& flow) {
    return flow.driver.Find("Board")->GetComponent<Engine::Ui::Rect>()->WindowRect().w /
           static_cast<float>(flow.Board().Columns());
}

TEST(PlaySceneInput, AKeyPressMovesThePieceOnScreenInTheSameFrame) {
    PlayFlow flow;
    flow.Started();
    const auto before = DrawnPieceQuads(flow);
    ASSERT_EQ(before.size(), 4u);

    flow.driver.PressKey(Key::Left);
    flow.driver.Step(); // the one frame in which Left goes down

    const auto after = DrawnPieceQuads(flow);
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x - CellWidth(flow), 0.5f) << "block " << i;
        EXPECT_NEAR(after[i].y, before[i].y, 0.5f) << "block " << i;
    }
}

struct ButtonCase {
    const char* button;
    Key key;
    friend void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.button; }
};

class PlaySceneButtons : public testing::TestWithParam<ButtonCase> {};

// A click (press, then release a frame later) does what a tap of the key does. The two runs
// come one after the other, on the same seed.
TEST_P(PlaySceneButtons, DoWhatTheirKeysDo) {
    std::vector<Model::Position> start, byButton, byKey;
    {
        PlayFlow flow;
        flow.Started();
        ASSERT_NE(flow.Board().Piece->Type, PieceType::O)
            << "the seed must deal a piece that turns";
        start = CellsOf(*flow.Board().Piece);
        ASSERT_TRUE(flow.driver.Click(GetParam().button));
        byButton = CellsOf(*flow.Board().Piece);
    }
    {
        PlayFlow flow;
        flow.Started();
        flow.driver.TapKey(GetParam().key);
        byKey = CellsOf(*flow.Board().Piece);
    }
    EXPECT_NE(byButton, start);
    EXPECT_EQ(byButton, byKey);
}

INSTANTIATE_TEST_SUITE_P(Each, PlaySceneButtons,
                         testing::Values(ButtonCase{"ButtonLeft", Key::Left},
                                         ButtonCase{"ButtonRight", Key::Right},
                                         ButtonCase{"ButtonDown", Key::Down},
                                         ButtonCase{"ButtonRotate", Key::Up}),
                         [](const auto& info) { return std::string(info.param.button); });

// On the 60 fps clock a wait ends at the first frame at or past its time: the hold repeats 11
// frames after the press (0.18 s) and then every 5 frames (0.07 s). A repeat comes from a
// routine, which runs after the controller's update, so its move shows one frame later; the
// press itself moves the piece in its own frame.
TEST(PlaySceneInput, AHeldButtonRepeatsAfterADelayThenAtAnInterval) {
    PlayFlow flow;
    flow.Started();
    const auto centre = flow.driver.ScreenCentreOf("ButtonDown");
    ASSERT_TRUE(centre);

    // Frames after the press in which the piece stepped down, while held for half a second.
    const auto pivotRow = [&] { return flow.Board().Piece->blocks.front()->Position.Row; };
    int row = pivotRow();
    std::vector<int> steps;
    flow.driver.Backend().PointerDown(*centre);
    for (int frame = 0; frame < 30; ++frame) {
        flow.driver.Step();
        if (pivotRow() != row)
            steps.push_back(frame);
        row = pivotRow();
    }
    flow.driver.Backend().PointerUp(*centre);
    flow.driver.StepSeconds(0.3);

    EXPECT_EQ(steps, (std::vector<int>{0, 11 + 1, 16 + 1, 21 + 1, 26 + 1}));
    EXPECT_EQ(pivotRow(), row) << "moved after the release";
}

TEST(PlaySceneInput, EscapePAndThePauseButtonPauseTheGame) {
    const std::vector<std::function<void(PlayFlow&)>> pauses = {
        [](PlayFlow& f) { f.driver.TapKey(Key::Escape); },
        [](PlayFlow& f) { f.driver.TapKey(Key::P); },
        [](PlayFlow& f) { ASSERT_TRUE(f.driver.Click("PauseButton")); },
    };
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        PlayFlow flow;
        flow.Started();
        pauses[i](flow);
        EXPECT_TRUE(flow.GetGame().IsPaused()) << "way " << i;
        const auto cells = CellsOf(*flow.Board().Piece);
        flow.driver.StepSeconds(1.5);
        EXPECT_EQ(CellsOf(*flow.Board().Piece), cells) << "way " << i << ": the piece fell";
    }
}

// One program at a time: the clock and the keyboard belong to the process.
TEST(PlaySceneInput, TheBuiltInPlayerPlaysThroughTheKeysAndRepeatsWithItsSeed) {
    BuiltInPlayers players;
    auto autoplay = SeededPlay(11);
    autoplay.players = &players;
    const auto play = [&](int frames) {
        PlayFlow flow(autoplay);
        flow.driver.Step(frames);
        return std::pair(flow.GetGame().Score->Value, flow.GetGame().Level->Lines);
    };
    const auto first = play(3000);
    EXPECT_GT(first.second, 4);
    EXPECT_EQ(play(3000), first);

    // Paused, it presses nothing of the game and the piece stays where it is while it reads
    // the menu; then it resumes, and play goes on.
    PlayFlow flow(autoplay);
    flow.driver.Step(600);
    EXPECT_EQ(players.autoPlayer->GamesStarted(), 1);
    flow.driver.TapKey(Key::P);
    const auto cells = CellsOf(*flow.Board().Piece);
    flow.driver.Step(20);
    EXPECT_EQ(CellsOf(*flow.Board().Piece), cells);
    EXPECT_TRUE(flow.GetGame().IsPaused());
    flow.driver.Step(60);
    EXPECT_FALSE(flow.GetGame().IsPaused()) << "the menu was not answered";
}

} // namespace
} // namespace Stackfall::Testing
