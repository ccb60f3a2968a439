// Touch gestures on the play scene with the player's "gestures" switch: each gesture moves the
// falling piece as its action would, a touch that starts on an on-screen button is only the
// button's, and nothing is delivered with the switch off or while play is held.
#include "tests/flows/DialogFlow.h"

#include "Script/Model/Settings.h"
#include "engine/ui/Rect.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Stackfall::Testing {
namespace {

using Engine::Vector2;
using Model::Position;
using Model::Settings;

// A finger's path: where it goes, in block widths from where it began (y upward), one point
// after another with `framesPerPoint` frames each, then it lifts where it is.
struct Stroke {
    std::vector<Vector2> path;
    int framesPerPoint = 1;
    // Frames between touching down and the first point (or lifting, for a path without any).
    int framesBeforeFirst = 1;
};

float BlockWidth(PlayFlow& flow) {
    return flow.driver.Find("Board")->GetComponent<Engine::Ui::Rect>()->ScreenRect().w /
           static_cast<float>(flow.Board().Columns());
}

// Plays the stroke from `start` (screen pixels), then steps the frame in which the game takes
// the gesture that the lift made.
void Play(PlayFlow& flow, Vector2 start, const Stroke& stroke) {
    auto& backend = flow.driver.Backend();
    const float block = BlockWidth(flow);
    backend.TouchBegin(0, start);
    flow.driver.Step(stroke.framesBeforeFirst);
    Vector2 at = start;
    for (const Vector2 point : stroke.path) {
        at = start + point * block;
        backend.TouchMove(0, at);
        flow.driver.Step(stroke.framesPerPoint);
    }
    backend.TouchEnd(0, at);
    flow.driver.Step(2);
}

Vector2 BoardCentre(PlayFlow& flow) {
    return *flow.driver.ScreenCentreOf("Board");
}

std::vector<Position> Shifted(std::vector<Position> cells, int rows, int columns) {
    for (Position& cell : cells)
        cell = Position(cell.Row + rows, cell.Column + columns);
    return cells;
}

// Where the falling piece would be after one turn, found on the board itself and undone.
std::vector<Position> TurnedCells(Model::Board& board) {
    const auto before = board.Piece->GetPositions();
    EXPECT_TRUE(board.RotatePiece());
    const auto turned = CellsOf(*board.Piece);
    board.RestoreSavedPiecePosition(before);
    return turned;
}

TEST(GesturesFlow, EachGestureMovesThePieceAsItsActionWould) {
    struct Case {
        const char* name;
        Stroke stroke;
        // From the cells before the gesture; the frames it takes stay under the first step
        // of gravity at level 1 (a second).
        std::function<std::vector<Position>(Model::Board&)> expected;
    };
    const auto moved = [](int rows, int columns) {
        return [=](Model::Board& board) { return Shifted(CellsOf(*board.Piece), rows, columns); };
    };
    const Case cases[] = {
        {"a tap turns", {{}, 1, 3}, TurnedCells},
        {"a tap begun and ended between two frames turns", {{}, 1, 0}, TurnedCells},
        {"a drag one block right moves one column", {{{1.2f, 0}}}, moved(0, 1)},
        {"three blocks left, a block at a time",
         {{{-1.1f, 0}, {-2.2f, 0}, {-3.3f, 0}}, 2},
         moved(0, -3)},
        {"three blocks in one frame make one step", {{{3.5f, 0}}}, moved(0, 1)},
        {"a slow drag two blocks down moves two rows",
         {{{0, -1.1f}, {0, -2.2f}}, 12},
         moved(-2, 0)},
        {"upward drags do nothing", {{{0, 1.5f}, {0, 3}}, 6}, moved(0, 0)},
        {"a quick swipe down drops",
         {{{0, -1.2f}, {0, -2.5f}}, 2},
         [](Model::Board& board) {
             const auto cells = CellsOf(*board.Piece);
             return Shifted(cells, -std::ranges::min(cells, {}, &Position::Row).Row, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFlow flow;
        flow.Started();
        Settings::SetGestures(true);
        const auto piece = flow.Board().Piece;
        ASSERT_NE(piece->Type, PieceType::O) << "the seed must deal a piece that turns";
        const auto expected = c.expected(flow.Board());
        Play(flow, BoardCentre(flow), c.stroke);
        EXPECT_EQ(CellsOf(*piece), expected);
    }
}

// A swipe whose steps land the piece before the finger lifts is over with that piece: the
// lift does not drop the next one.
TEST(GesturesFlow, ASwipeEndsWithThePieceItLanded) {
    PlayFlow flow;
    flow.Started();
    Settings::SetGestures(true);
    const auto first = flow.Board().Piece;
    flow.Board().FallPiece();
    ASSERT_TRUE(flow.Board().MovePiece(1, 0)); // one row above the floor
    Play(flow, BoardCentre(flow), {{{0, -1.2f}, {0, -2.4f}, {0, -3.6f}}, 1});
    const auto next = flow.Board().Piece;
    ASSERT_NE(next, first) << "the second step down locked the first piece";
    EXPECT_EQ(std::ranges::min(CellsOf(*first), {}, &Position::Row).Row, 0);
    EXPECT_EQ(std::ranges::max(CellsOf(*next), {}, &Position::Row).Row, flow.Board().Top())
        << "the next piece is where it entered";
}

// The same strokes with the switch off, or while the pause menu holds play, leave the piece
// where gravity puts it.
TEST(GesturesFlow, NothingIsDeliveredWhenOffOrWhilePlayIsHeld) {
    const Stroke strokes[] = {{{}, 1, 3}, {{{1.2f, 0}, {2.4f, 0}}}, {{{0, -1.2f}, {0, -2.5f}}, 2}};
    for (const bool paused : {false, true}) {
        for (const Stroke& stroke : strokes) {
            SCOPED_TRACE(paused ? "paused" : "switched off");
            DialogFlow play;
            play.flow.Started();
            Settings::SetGestures(paused);
            if (paused)
                play.Controller().OnPauseButtonTap();

            const auto piece = play.flow.Board().Piece;
            const auto before = CellsOf(*piece);
            // At the screen's left edge, clear of the pause menu's buttons.
            Play(play.flow, {10, BoardCentre(play.flow).y}, stroke);
            if (paused) {
                ASSERT_TRUE(play.Choose("resume"));
                play.Driver().Step();
            }
            EXPECT_EQ(CellsOf(*piece), before);
        }
    }
}

// A touch that begins on an on-screen button is the button's, however it moves after: the
// button acts once, and no gesture adds a turn or a move of its own.
TEST(GesturesFlow, ATouchThatStartsOnAButtonIsNeverAGesture) {
    struct Case {
        const char* button;
        Stroke stroke;
        std::function<std::vector<Position>(Model::Board&)> expected;
    };
    const Case cases[] = {
        {"ButtonRotate", {{}, 1, 3}, TurnedCells},
        // Pressed and released between two frames: still one turn, not the button's and a tap's.
        {"ButtonRotate", {{}, 1, 0}, TurnedCells},
        {"ButtonLeft",
         {{{1.2f, 0}, {2.4f, 0}}},
         [](Model::Board& board) { return Shifted(CellsOf(*board.Piece), 0, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayFlow flow;
        flow.Started();
        Settings::SetScreenButtonsEnabled(true);
        Settings::SetGestures(true);
        flow.driver.Step();
        const auto piece = flow.Board().Piece;
        const auto expected = c.expected(flow.Board());
        const auto button = flow.driver.ScreenCentreOf(c.button);
        ASSERT_TRUE(button);
        Play(flow, *button, c.stroke);
        EXPECT_EQ(CellsOf(*piece), expected);
    }
}

} // namespace
} // namespace Stackfall::Testing
