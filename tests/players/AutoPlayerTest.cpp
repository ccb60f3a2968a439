// The built-in player's decisions and the headless session: sensible choices reached one
// action per frame, an untouched board after planning, giving up on a plan that makes no
// progress, room to turn a piece that enters at the top, reproducible seeded runs, and what
// follows a top-out or a level-up. Its key
// presses on the real scene are in tests/flows.
#include "players/AutoPlayer.h"
#include "Script/Game.h"
#include "Script/Input/KeyboardInput.h"
#include "players/AutoplaySession.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

using namespace Stackfall;
using namespace Stackfall::Testing;
using Model::PlayerAction;

namespace {

// Rows 0-3 full but for the right-hand column: only an upright I there clears all four.
struct WellFixture {
    Model::Board board{10, 20, std::make_shared<QueuePieceProvider>(std::vector{PieceType::I})};
    InputSystem::KeyboardInput keyboard;
    Game game{board, keyboard};
    WellFixture() {
        game.Start();
        for (int row = 0; row < 4; ++row)
            FillRow(board, row, {9});
    }
};

} // namespace

TEST(AutoPlayer, ChoosesTheWellAndLeavesTheBoardAsItWas) {
    WellFixture f;
    const auto cells = CellsOf(*f.board.Piece);
    const int hash = f.board.GetHashCode();
    const auto placement = AutoPlayer().ChoosePlacement(f.board);
    ASSERT_TRUE(placement.has_value());
    EXPECT_EQ(placement->rotations % 2, 1); // upright
    EXPECT_EQ(placement->column, 9);
    EXPECT_EQ(CellsOf(*f.board.Piece), cells);
    EXPECT_EQ(f.board.GetHashCode(), hash);
    EXPECT_FALSE(AutoPlayer().ChoosePlacement(*std::make_unique<Model::Board>(10, 20)).has_value());
}

TEST(AutoPlayer, CarelessTakesTheWorstPlacementInstead) {
    WellFixture f;
    AutoPlayer careless;
    careless.careless = true;
    const auto best = AutoPlayer().ChoosePlacement(f.board);
    const auto worst = careless.ChoosePlacement(f.board);
    ASSERT_TRUE(best && worst);
    EXPECT_LT(worst->rating, best->rating);
    // Not the well: the I goes where it clears nothing.
    EXPECT_FALSE(worst->column == 9 && worst->rotations % 2 == 1);
}

TEST(AutoPlayer, SteersThereOneActionPerFrameAndDrops) {
    WellFixture f;
    AutoPlayer player;
    std::vector<PlayerAction> actions;
    while (f.game.Level->Lines == 0 && actions.size() < 20) {
        const auto action = player.NextAction(f.board);
        ASSERT_TRUE(action.has_value());
        actions.push_back(*action);
        f.game.SetNextAction(*action);
        f.game.Update(1.0f / 60.0f);
    }
    EXPECT_EQ(f.game.Level->Lines, 4);
    EXPECT_EQ(actions.front(), PlayerAction::Rotate);
    EXPECT_EQ(actions.back(), PlayerAction::Fall);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), PlayerAction::Fall), 1);
    EXPECT_LE(actions.size(), 10u);
}

TEST(AutoPlayer, GivesUpOnAPlanThatMakesNoProgress) {
    WellFixture f;
    AutoPlayer player;
    // The actions are never delivered, as if every key press were lost.
    std::vector<PlayerAction> actions;
    for (int frame = 0; frame < 4; ++frame)
        actions.push_back(*player.NextAction(f.board));
    EXPECT_EQ(actions[0], PlayerAction::Rotate);
    EXPECT_EQ(actions[3], PlayerAction::Fall);
}

// A T at the very top, nub down, has no room to turn; the slot on the left wants it upright
// with its nub to the right. The player takes it a row down first, then turns it.
TEST(AutoPlayer, TakesAPieceDownToTurnItWhenTheTopLeavesNoRoom) {
    Model::Board board{10, 20};
    FillRow(board, 0, {0});
    FillRow(board, 1, {0, 1});
    PutPiece(board, PieceType::T, {{19, 4}, {19, 3}, {19, 5}, {18, 4}});
    AutoPlayer player;

    const auto placement = player.ChoosePlacement(board);
    ASSERT_TRUE(placement.has_value());
    EXPECT_GE(placement->rowsDownFirst, 1);
    EXPECT_NE(placement->rotations % 4, 0);

    std::vector<PlayerAction> actions;
    for (int frame = 0; frame < 12 && board.Piece; ++frame) {
        const auto action = player.NextAction(board);
        ASSERT_TRUE(action.has_value());
        actions.push_back(*action);
        if (*action == PlayerAction::Fall)
            break;
        if (*action == PlayerAction::Rotate)
            board.RotatePiece();
        else
            board.MovePiece(*action == PlayerAction::MoveDown ? -1 : 0,
                            *action == PlayerAction::MoveLeft    ? -1
                            : *action == PlayerAction::MoveRight ? 1
                                                                 : 0);
    }
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.front(), PlayerAction::MoveDown);
    EXPECT_EQ(actions.back(), PlayerAction::Fall);
    board.FallPiece();
    EXPECT_EQ(board.RemoveFullRows(), 2);
}

TEST(AutoplaySession, SeededRunsRepeatAndClearLines) {
    AutoplaySession a(7), b(7);
    for (int frame = 0; frame < 3000; ++frame) {
        a.RunFrame();
        b.RunFrame();
    }
    EXPECT_EQ(a.Summary(), b.Summary());
    EXPECT_GT(a.GetGame().Level->Lines, 0);
    EXPECT_GT(a.GetGame().Level->Number(), 1); // level-ups went on to the next level
    EXPECT_FALSE(a.GetGame().IsPaused());
    EXPECT_EQ(a.Frames(), 3000);
    EXPECT_NE(a.Summary().find("frames=3000"), std::string::npos);
}

TEST(AutoplaySession, ATopOutStartsANewGame) {
    AutoplaySession session(3);
    // Dropping every piece where it enters builds a tower that soon reaches the top.
    for (int frame = 0; frame < 200 && session.GamesStarted() == 1; ++frame)
        session.RunFrameWith(PlayerAction::Fall);
    EXPECT_EQ(session.GamesStarted(), 2);
    EXPECT_FALSE(session.GetGame().IsPaused());
    EXPECT_EQ(session.GetGame().Score->Value, 0);
    EXPECT_EQ(session.GetBoard().Blocks().size(), 4u);
}
