// Turning about the centre of the box: every shape's four turns in open space and beside
// either wall, and the cases where the board's own rules (top row, sideways correction, a
// refused turn) meet the box.
#include "Script/Model/Board.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Stackfall::Model;
using namespace Stackfall::Testing;

namespace {

using Picture = std::vector<std::string>; // the box, top row first; X a block

// Each shape in its box: as dealt, then after one, two and three clockwise quarter turns.
struct ShapeTurns {
    PieceType type;
    // Index n is the box after n clockwise turns. A fourth turn is index 0 again, which is why the
    // tests take the index modulo 4.
    std::array<Picture, 4> turns;
};
// The box is 4 by 4 for the bar, 2 by 2 for the square and 3 by 3 for the rest. The bar's centre
// lies between cells, so its four pictures use four different lines or columns, while the square
// looks the same in all of them.
const ShapeTurns Shapes[] = {
    {PieceType::I,
     {{{"....", "XXXX", "....", "...."},
       {"..X.", "..X.", "..X.", "..X."},
       {"....", "....", "XXXX", "...."},
       {".X..", ".X..", ".X..", ".X.."}}}},
    {PieceType::O, {{{"XX", "XX"}, {"XX", "XX"}, {"XX", "XX"}, {"XX", "XX"}}}},
    {PieceType::T,
     {{{".X.", "XXX", "..."},
       {".X.", ".XX", ".X."},
       {"...", "XXX", ".X."},
       {".X.", "XX.", ".X."}}}},
    {PieceType::S,
     {{{"XX.", ".XX", "..."},
       {"..X", ".XX", ".X."},
       {"...", "XX.", ".XX"},
       {".X.", "XX.", "X.."}}}},
    {PieceType::Z,
     {{{".XX", "XX.", "..."},
       {".X.", ".XX", "..X"},
       {"...", ".XX", "XX."},
       {"X..", "XX.", ".X."}}}},
    {PieceType::J,
     {{{"XXX", "X..", "..."},
       {".XX", "..X", "..X"},
       {"...", "..X", "XXX"},
       {"X..", "X..", "XX."}}}},
    {PieceType::L,
     {{{"XXX", "..X", "..."},
       {"..X", "..X", ".XX"},
       {"...", "X..", "XXX"},
       {"XX.", "X..", "X.."}}}},
};

// The board cells of a picture whose box has its bottom-left cell at `corner`.
std::vector<Position> CellsOfPicture(const Picture& picture, Position corner) {
    std::vector<Position> cells;
    // The number of lines serves as the width too, so each picture has to be square.
    const int side = static_cast<int>(picture.size());
    for (int line = 0; line < side; ++line)
        for (int column = 0; column < side; ++column)
            if (picture[line][column] == 'X')
                cells.emplace_back(corner.Row + side - 1 - line, corner.Column + column);
    return cells;
}

// Orders by row, then column, so that two sets of cells can be compared whatever order their
// blocks are in. It works on its own copy, which leaves the caller's block order intact.
std::vector<Position> Sorted(std::vector<Position> cells) {
    std::ranges::sort(cells, [](Position a, Position b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
    });
    return cells;
}

// Does no check against the walls: the result may have columns below 0 or above 9, and the caller
// decides whether it fits.
std::vector<Position> Shifted(std::vector<Position> cells, int columns) {
    for (Position& cell : cells)
        cell.Column += columns;
    return cells;
}

// Ten columns by twenty rows, so columns run from 0 to 9 and the top row is 19.
struct CentreTurningBoard : Board {
    CentreTurningBoard() : Board(10, 20) { centreTurning = true; }
};

// The dealt piece, in block order, standing where the first picture puts it in a box whose
// bottom-left cell is `corner`. Dealt cells start at row 0, column 0.
std::shared_ptr<Piece> PutDealt(Board& board, const ShapeTurns& shape, Position corner) {
    const auto drawn = CellsOfPicture(shape.turns[0], corner);
    // The offset is taken from the drawn blocks and not from the corner, because a picture can
    // have empty lines at the bottom. For the T at {8, 3} the lowest drawn row is 9, not 8.
    const auto lowest = std::ranges::min(drawn, {}, &Position::Row).Row;
    const auto leftmost = std::ranges::min(drawn, {}, &Position::Column).Column;
    auto cells = BalancedRandomPieceProvider::GetBlockPositions(shape.type);
    for (Position& cell : cells)
        cell = Position(cell.Row + lowest, cell.Column + leftmost);
    // Ties the table to the provider: if the two disagreed on a shape, every later comparison
    // would start from the wrong cells.
    EXPECT_EQ(Sorted(cells), Sorted(drawn)) << "the first picture is the dealt shape";
    // The unsorted cells go in, so each block keeps its place in the dealt order.
    return PutPiece(board, shape.type, cells);
}

TEST(TurningBox, EveryShapeTurnsAboutTheCentreOfItsBox) {
    for (const ShapeTurns& shape : Shapes) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(shape.type));
        CentreTurningBoard board;
        // Even the largest box then covers rows 8 to 11 and columns 3 to 6, clear of the floor,
        // the top and both walls, so no turn here needs a shift.
        const Position corner{8, 3};
        const auto piece = PutDealt(board, shape, corner);
        const auto dealt = CellsOf(*piece);
        for (int turn = 1; turn <= 4; ++turn) {
            ASSERT_TRUE(board.RotatePiece()) << "turn " << turn;
            EXPECT_EQ(Sorted(CellsOf(*piece)),
                      Sorted(CellsOfPicture(shape.turns[turn % 4], corner)))
                << "turn " << turn;
        }
        // Compared without sorting, which is stricter than the check in the loop: each block must
        // return to its own cell, not just the outline to its place.
        EXPECT_EQ(CellsOf(*piece), dealt) << "four turns bring every block back";
    }
}

// Against a wall a turn lands as in open space, then takes the first of the shifts -1, -2, +1,
// +2 that brings it back inside; a turn that stays inside is not shifted.
TEST(TurningBox, BesideAWallTheTurnIsShiftedBackInside) {
    for (const ShapeTurns& shape : Shapes) {
        // Each shape meets each wall in all four orientations, on a fresh board every time.
        for (int turnsBefore = 0; turnsBefore < 4; ++turnsBefore) {
            for (const int wall : {-1, +1}) {
                SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(shape.type)
                                                << ", turned " << turnsBefore << " times, "
                                                << (wall < 0 ? "left" : "right") << " wall");
                CentreTurningBoard board;
                Position corner{8, 3};
                const auto piece = PutDealt(board, shape, corner);
                for (int i = 0; i < turnsBefore; ++i)
                    ASSERT_TRUE(board.RotatePiece());
                // Pushes the piece until the board refuses, moving the box along with it. The box
                // may pass the wall where its outer columns are empty: a bar turned once stands in
                // the third column, so at the left wall the corner's column is -2.
                while (board.MovePiece(0, wall))
                    corner.Column += wall;
                const auto open = CellsOfPicture(shape.turns[(turnsBefore + 1) % 4], corner);
                std::vector<Position> expected;
                // The unshifted turn is tried first, then the shifts in the board's order, and the
                // first that fits is the expected one. For the bar above, the turn covers columns
                // -2 to 1, and only +2 brings it inside, to columns 0 to 3.
                for (const int shift : {0, -1, -2, 1, 2}) {
                    expected = Shifted(open, shift);
                    // Columns are enough to check, since the board is empty and the box stays well
                    // away from floor and top.
                    if (std::ranges::all_of(
                            expected, [](Position p) { return p.Column >= 0 && p.Column < 10; }))
                        break;
                }
                ASSERT_TRUE(board.RotatePiece());
                EXPECT_EQ(Sorted(CellsOf(*piece)), Sorted(expected));
            }
        }
    }
}

TEST(TurningBox, TheBoardsRulesStillDecide) {
    struct Case {
        const char* name;
        PieceType type;
        // The order matters: it tells which block is which, and so how the piece is already
        // turned.
        std::vector<Position> before; // block order
        std::vector<Position> blockers;
        bool turned;
        std::vector<Position> after; // sorted
    };
    // The top-row bar has its box reaching row 20, so upright it would need rows 17 to 20, and no
    // sideways shift helps. The upright bar at the left wall matches the picture after one turn,
    // with its box at {8, -2}; the next picture puts it in row 9, and +2 gives columns 0 to 3. The
    // T would turn onto the block at {8, 4}; both -1 and +1 would clear it, so the result shows
    // which is tried first. In the last case row 8 is full except for the bar's own column.
    const Case cases[] = {
        {"the square stays where it is",
         PieceType::O,
         {{18, 4}, {18, 5}, {19, 4}, {19, 5}},
         {},
         true,
         {{18, 4}, {18, 5}, {19, 4}, {19, 5}}},
        {"a spawned T turns about the middle of its lower row",
         PieceType::T,
         {{18, 3}, {18, 4}, {18, 5}, {19, 4}},
         {},
         true,
         {{17, 4}, {18, 4}, {18, 5}, {19, 4}}},
        {"a spawned J turns inside the top row",
         PieceType::J,
         {{18, 3}, {19, 3}, {19, 4}, {19, 5}},
         {},
         true,
         {{17, 5}, {18, 5}, {19, 4}, {19, 5}}},
        {"the bar on the top row would stand above it",
         PieceType::I,
         {{19, 3}, {19, 4}, {19, 5}, {19, 6}},
         {},
         false,
         {{19, 3}, {19, 4}, {19, 5}, {19, 6}}},
        {"one row lower the bar stands in its third column",
         PieceType::I,
         {{18, 3}, {18, 4}, {18, 5}, {18, 6}},
         {},
         true,
         {{16, 5}, {17, 5}, {18, 5}, {19, 5}}},
        {"an upright bar at the left wall needs +2",
         PieceType::I,
         {{11, 0}, {10, 0}, {9, 0}, {8, 0}},
         {},
         true,
         {{9, 0}, {9, 1}, {9, 2}, {9, 3}}},
        {"a settled block: -1 is tried before +1",
         PieceType::T,
         {{9, 3}, {9, 4}, {9, 5}, {10, 4}},
         {{8, 4}},
         true,
         {{8, 3}, {9, 3}, {9, 4}, {10, 3}}},
        {"no shift fits: the piece keeps its cells",
         PieceType::I,
         {{10, 4}, {9, 4}, {8, 4}, {7, 4}},
         {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {8, 9}},
         false,
         {{7, 4}, {8, 4}, {9, 4}, {10, 4}}},
    };
    for (const Case& c : cases) {
        CentreTurningBoard board;
        for (const Position cell : c.blockers)
            AddBlockAt(board, cell);
        const auto piece = PutPiece(board, c.type, c.before);
        EXPECT_EQ(board.RotatePiece(), c.turned) << c.name;
        // The expected cells are not sorted here, so they must be listed by row, then column. For
        // a refused turn this also checks that the piece has not moved at all.
        EXPECT_EQ(Sorted(CellsOf(*piece)), c.after) << c.name;
    }
}

} // namespace
