// The board: spawn cells, moves, rotation with sideways correction, the shadow, row clearing
// with its events, and the change hash.
#include "Script/Model/Board.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Stackfall::Model;
using namespace Stackfall::Testing;

namespace {

// Checks Board on a field of 10 columns by 20 rows, with row 0 at the bottom and cells written as
// (row, column). This helper gives the board a supply with a fixed list of types, so a test knows
// which piece AddPiece will bring in. Tests spawn a piece that way or place one with PutPiece, set
// blocks around it, call an operation and compare cells. Cell lists follow the order of the
// piece's blocks, so a swapped pair fails too.
Board BoardDealing(std::vector<PieceType> types) {
    return Board(10, 20, std::make_shared<QueuePieceProvider>(std::move(types)));
}

} // namespace

// Spawning centres the piece, rounding to the left, and puts its highest row on row 19. A T is 3
// wide and starts at column (10 - 3) / 2 = 3; the O is 2 wide and starts at column 4.
TEST(Board, PiecesEnterAtTheirSpawnCells) {
    struct Case {
        PieceType type;
        std::vector<Position> cells;
    };
    const Case cases[] = {
        {PieceType::I, {{19, 3}, {19, 4}, {19, 5}, {19, 6}}},
        {PieceType::O, {{18, 4}, {18, 5}, {19, 4}, {19, 5}}},
        {PieceType::T, {{18, 3}, {18, 4}, {18, 5}, {19, 4}}},
        {PieceType::S, {{18, 4}, {18, 5}, {19, 3}, {19, 4}}},
        {PieceType::Z, {{18, 3}, {18, 4}, {19, 4}, {19, 5}}},
        {PieceType::J, {{18, 3}, {19, 3}, {19, 4}, {19, 5}}},
        {PieceType::L, {{18, 5}, {19, 3}, {19, 4}, {19, 5}}},
    };
    for (const auto& c : cases) {
        Board board = BoardDealing({c.type});
        board.AddPiece();
        ASSERT_TRUE(board.Piece);
        EXPECT_EQ(CellsOf(*board.Piece), c.cells) << static_cast<int>(c.type);
        EXPECT_EQ(board.Blocks().size(), 4u);
        EXPECT_FALSE(board.HasCollisions());
    }
    EXPECT_EQ(BoardDealing({PieceType::I}).Top(), 19);
}

TEST(Board, BlockedMovesLeaveThePieceInPlace) {
    Board board = BoardDealing({PieceType::O});
    board.AddPiece();
    // The move itself is the loop condition, so the loop ends at the first refusal, after four
    // steps from column 4.
    while (board.MovePieceLeft()) {
    }
    const auto atWall = CellsOf(*board.Piece);
    EXPECT_EQ(atWall[0], Position(18, 0));
    EXPECT_FALSE(board.MovePiece(0, -1));
    EXPECT_EQ(CellsOf(*board.Piece), atWall);

    // The O covers columns 0 and 1 here, so this block sits under its right half. One step right
    // puts its left half over the same block, and the way down stays shut.
    AddBlockAt(board, {17, 1});
    EXPECT_FALSE(board.MovePieceDown());
    EXPECT_EQ(CellsOf(*board.Piece), atWall);
    EXPECT_TRUE(board.MovePieceRight());
    EXPECT_FALSE(board.MovePieceDown()); // the block at (17, 1) is now under the piece
}

// A turn takes a block at offset (r, c) from block 0 to offset (-c, r). The J at the wall would
// get columns 8 to 10; column 10 is off the board, so a shift of -1 gives 7 to 9. For the T the
// turned cell (8, 4) is taken; -1 and +1 would both fit, and the expected cells fix that -1 wins.
TEST(Board, RotationTurnsAboutBlockZeroAndCorrectsSideways) {
    struct Case {
        const char* name;
        PieceType type;
        std::vector<Position> before;
        bool canRotate;
        bool turned;
        std::vector<Position> after;
        std::vector<Position> blockers = {};
    };
    const Case cases[] = {
        {"spawned I stands up",
         PieceType::I,
         {{19, 3}, {19, 4}, {19, 5}, {19, 6}},
         true,
         true,
         {{19, 3}, {18, 3}, {17, 3}, {16, 3}}},
        {"upright I lies down leftward",
         PieceType::I,
         {{19, 3}, {18, 3}, {17, 3}, {16, 3}},
         true,
         true,
         {{19, 3}, {19, 2}, {19, 1}, {19, 0}}},
        {"I at the left wall needs +2",
         PieceType::I,
         {{10, 1}, {9, 1}, {8, 1}, {7, 1}},
         true,
         true,
         {{10, 3}, {10, 2}, {10, 1}, {10, 0}}},
        {"I at the right wall needs -2",
         PieceType::I,
         {{7, 8}, {8, 8}, {9, 8}, {10, 8}},
         true,
         true,
         {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
        {"J at the right wall needs -1",
         PieceType::J,
         {{7, 8}, {8, 8}, {9, 8}, {7, 7}},
         true,
         true,
         {{7, 7}, {7, 8}, {7, 9}, {8, 7}}},
        {"a settled block: -1 is tried before +1",
         PieceType::T,
         {{10, 4}, {10, 5}, {10, 6}, {11, 5}},
         true,
         true,
         {{10, 3}, {9, 3}, {8, 3}, {9, 4}},
         {{8, 4}}},
        {"no vertical correction above the top",
         PieceType::I,
         {{19, 3}, {19, 2}, {19, 1}, {19, 0}},
         true,
         false,
         {{19, 3}, {19, 2}, {19, 1}, {19, 0}}},
        {"the square turns about its corner",
         PieceType::O,
         {{18, 4}, {18, 5}, {19, 4}, {19, 5}},
         true,
         true,
         {{18, 4}, {17, 4}, {18, 5}, {17, 5}}},
        {"a piece that may not turn",
         PieceType::T,
         {{10, 3}, {10, 4}, {10, 5}, {11, 4}},
         false,
         false,
         {{10, 3}, {10, 4}, {10, 5}, {11, 4}}},
    };
    for (const auto& c : cases) {
        Board board = BoardDealing({PieceType::I});
        for (const auto& cell : c.blockers)
            AddBlockAt(board, cell);
        const auto piece = PutPiece(board, c.type, c.before, c.canRotate);
        EXPECT_EQ(board.RotatePiece(), c.turned) << c.name;
        EXPECT_EQ(CellsOf(*piece), c.after) << c.name;
    }
}

// The flat turn covers columns 1 to 4 of row 10 and hits (10, 3). Shifts of -1, +1 and +2 still
// cover column 3, and -2 reaches column -1, off the board.
TEST(Board, RotationIsRefusedWhenEveryShiftMeetsBlocks) {
    // An upright I in a one-column shaft: the flat turn fits nowhere, so nothing moves.
    Board board = BoardDealing({PieceType::I});
    for (int row = 5; row <= 12; ++row) {
        AddBlockAt(board, {row, 3});
        AddBlockAt(board, {row, 5});
    }
    const auto piece = PutPiece(board, PieceType::I, {{10, 4}, {9, 4}, {8, 4}, {7, 4}});
    EXPECT_FALSE(board.RotatePiece());
    EXPECT_EQ(CellsOf(*piece), (std::vector<Position>{{10, 4}, {9, 4}, {8, 4}, {7, 4}}));
    EXPECT_EQ(piece->Width(), 1);
    EXPECT_EQ(piece->Height(), 4);
}

TEST(Board, ShadowIsWhereThePieceWouldLandAndMovesNothing) {
    Board board = BoardDealing({PieceType::O});
    board.AddPiece();
    const auto spawn = CellsOf(*board.Piece);
    EXPECT_EQ(board.GetPieceShadow(), (std::vector<Position>{{0, 4}, {0, 5}, {1, 4}, {1, 5}}));
    EXPECT_EQ(CellsOf(*board.Piece), spawn);

    // Only the right column of the O meets this block, yet it holds up the whole piece: the lower
    // row rests at 7, and the fall from 18 returns 18 - 7 = 11.
    AddBlockAt(board, {6, 5});
    EXPECT_EQ(board.GetPieceShadow(), (std::vector<Position>{{7, 4}, {7, 5}, {8, 4}, {8, 5}}));
    EXPECT_EQ(board.FallPiece(), 11);
    EXPECT_EQ(board.GetPieceShadow(), CellsOf(*board.Piece)); // resting: its own cells
    EXPECT_EQ(board.FallPiece(), 0);
    EXPECT_TRUE(Board(10, 20).GetPieceShadow().empty());
}

// Clearing from the top down keeps the indexes of full rows further down valid. With rows 0 and 2
// full, a block at (3, 2) drops to row 2 and then to row 1, while the one at (1, 7) drops once.
TEST(Board, RemoveFullRowsScansTopDownAndReportsTheRemainingBlocks) {
    struct Case {
        const char* name;
        std::vector<int> fullRows;
        std::vector<Position> loose;
        int removed;
        std::vector<Position> remainingInEventOrder; // empty: no BlockRemovedEvent
        std::vector<Position> finalLoose;
    };
    const Case cases[] = {
        {"two adjacent rows", {0, 1}, {{2, 4}}, 2, {{0, 4}}, {{0, 4}}},
        {"two rows apart",
         {0, 2},
         {{1, 7}, {3, 2}, {3, 1}},
         2,
         {{1, 2}, {1, 1}, {0, 7}},
         {{0, 7}, {1, 2}, {1, 1}}},
        {"one row raises no block events", {0}, {{1, 4}}, 1, {}, {{0, 4}}},
        {"four rows", {0, 1, 2, 3}, {{4, 0}, {5, 0}}, 4, {{1, 0}, {0, 0}}, {{0, 0}, {1, 0}}},
        {"nothing full", {}, {{0, 0}}, 0, {}, {{0, 0}}},
    };
    for (const auto& c : cases) {
        Board board = BoardDealing({PieceType::I});
        for (int row : c.fullRows)
            FillRow(board, row);
        // These handles follow each block through the drop, whatever its place in the board's
        // list. finalLoose is read by the same index, so a case needs as many entries there as in
        // loose.
        std::vector<std::shared_ptr<Block>> loose;
        for (const auto& cell : c.loose)
            loose.push_back(AddBlockAt(board, cell));
        std::vector<int> lineEvents;
        std::vector<Position> removedEvents;
        board.LinesClearedEvent.Add([&](int n) { lineEvents.push_back(n); });
        // The event passes blocks that stay on the board, at their cells after the drop, upper
        // rows first.
        board.BlockRemovedEvent.Add([&](const auto& b) { removedEvents.push_back(b->Position); });

        EXPECT_EQ(board.RemoveFullRows(), c.removed) << c.name;
        EXPECT_EQ(board.LinesRemovedThisTurn, c.removed) << c.name;
        // LinesClearedEvent comes once per row with the value 1: two rows give {1, 1}, not {2}.
        EXPECT_EQ(lineEvents, std::vector<int>(static_cast<std::size_t>(c.removed), 1)) << c.name;
        EXPECT_EQ(removedEvents, c.remainingInEventOrder) << c.name;
        ASSERT_EQ(board.Blocks().size(), loose.size()) << c.name;
        for (std::size_t i = 0; i < loose.size(); ++i)
            EXPECT_EQ(loose[i]->Position, c.finalLoose[i]) << c.name << " block " << i;
    }
}

TEST(Board, RemovingAllOrOneBlockRaisesAnEventPerBlock) {
    Board board = BoardDealing({PieceType::T});
    board.AddPiece();
    const auto piece = board.Piece;
    AddBlockAt(board, {0, 0});
    std::vector<const Block*> removed;
    board.BlockRemovedEvent.Add([&](const auto& b) { removed.push_back(b.get()); });

    board.ClearBlockAt({5, 5}); // empty cell: nothing
    EXPECT_TRUE(removed.empty());
    board.ClearBlockAt({0, 0});
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_FALSE(board.IsOccupied({0, 0}));

    AddBlockAt(board, {0, 1});
    removed.clear();
    // The order is noted before the call because the list is empty afterwards. The raw pointers
    // are only compared, not followed, since a block may have lost its last owner by then.
    const std::vector<const Block*> expected = {board.Blocks()[0].get(), board.Blocks()[1].get(),
                                                board.Blocks()[2].get(), board.Blocks()[3].get(),
                                                board.Blocks()[4].get()};
    board.RemoveAllBlocks();
    EXPECT_EQ(removed, expected);
    EXPECT_TRUE(board.Blocks().empty());
    EXPECT_EQ(board.Piece, piece);
}

TEST(Board, CollisionTests) {
    Board board = BoardDealing({PieceType::I});
    AddBlockAt(board, {0, 0});
    EXPECT_FALSE(board.HasCollisions());
    // AddBlock accepts a taken cell, so overlaps have to be found by asking for collisions
    // afterwards.
    AddBlockAt(board, {0, 0});
    EXPECT_TRUE(board.HasBlockCollisions());
    EXPECT_FALSE(board.HasBoardCollisions());

    Board outside = BoardDealing({PieceType::I});
    AddBlockAt(outside, {20, 0});
    EXPECT_TRUE(outside.HasBoardCollisions());
    EXPECT_TRUE(outside.HasCollisions());
    EXPECT_TRUE(outside.CollidesWithBoard(Block({0, 10}, PieceType::I)));
    EXPECT_TRUE(outside.CollidesWithBoard(Block({-1, 0}, PieceType::I)));
    EXPECT_FALSE(outside.CollidesWithBoard(Block({19, 9}, PieceType::I)));
    EXPECT_TRUE(Board::IsAtBottom({0, 3}));
    EXPECT_FALSE(Board::IsAtBottom({1, 3}));
    EXPECT_THROW(Board(0, 20), std::out_of_range);
}

// The numbers fit row x 10 + column plus an amount per type: (19, 6) gives 190 + 6 = 196 with
// nothing added for I, T adds 400, and L at (19, 9) gives 1200 + 199 = 1399. Being a sum, it does
// not depend on block order.
TEST(Board, HashSumsTypeRowAndColumnOfEveryBlock) {
    struct Case {
        std::vector<std::pair<Position, PieceType>> blocks;
        int hash;
    };
    const Case cases[] = {
        {{}, 0},
        {{{{0, 0}, PieceType::T}}, 400},
        {{{{19, 6}, PieceType::I}}, 196},
        {{{{19, 6}, PieceType::I}, {{0, 0}, PieceType::T}, {{19, 9}, PieceType::L}},
         196 + 400 + 1399},
    };
    for (const auto& c : cases) {
        Board board = BoardDealing({PieceType::I});
        for (const auto& [cell, type] : c.blocks)
            AddBlockAt(board, cell, type);
        EXPECT_EQ(board.GetHashCode(), c.hash);
    }
}

TEST(Board, ThePieceIsTestedAgainstEveryOtherBlockByIdentity) {
    // A piece placed onto an occupied cell collides; so does one whose blocks have left the
    // board's list (after RemoveAllBlocks) when a new block stands where it would go.
    Board board = BoardDealing({PieceType::O});
    board.AddPiece();
    // The piece's own blocks are in the board's list, so they must be left out or the piece would
    // collide with itself.
    EXPECT_FALSE(board.HasCollisionsExcludingPiece());
    AddBlockAt(board, {18, 4});
    EXPECT_TRUE(board.HasCollisionsExcludingPiece());
    EXPECT_FALSE(board.MovePieceLeft()); // one column left still covers (18, 4)
    board.ClearBlockAt({18, 4});

    // board.Piece survives this call and still stands at row 18. The lone block at (10, 4) then
    // stops it at row 11, a fall of 18 - 11 = 7.
    board.RemoveAllBlocks();
    AddBlockAt(board, {10, 4});
    EXPECT_EQ(board.GetPieceShadow(), (std::vector<Position>{{11, 4}, {11, 5}, {12, 4}, {12, 5}}));
    EXPECT_EQ(board.FallPiece(), 7);
    EXPECT_FALSE(board.MovePieceDown());
}
