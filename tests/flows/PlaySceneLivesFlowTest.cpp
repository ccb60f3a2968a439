// Locks on the play scene that matter to a player: a clear of several rows is celebrated once,
// and a piece that cannot enter costs a life, empties the board and play goes on.
#include "tests/flows/PlayFlow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

namespace Stackfall::Testing {
namespace {

using Engine::Key;

int FullHearts(const PlayFlow& flow) {
    int full = 0;
    for (const auto* heart : flow.Lives().hearts)
        full += heart->sprite == SharedContent()->heartFull ? 1 : 0;
    return full;
}

// Those that show: a celebration's word is put away, not destroyed, when it is over.
int CountNamed(const Engine::SceneObject& object, std::string_view name) {
    int count = object.Name() == name && object.ActiveInHierarchy() ? 1 : 0;
    for (const auto& child : object.Children())
        count += CountNamed(*child, name);
    return count;
}

int ObjectsNamed(PlayFlow& flow, std::string_view name) {
    int count = 0;
    for (auto* root : flow.driver.GetScene().RootObjects())
        count += CountNamed(*root, name);
    return count;
}

TEST(PlaySceneLocks, AClearOfTwoRowsIsCelebratedOnce) {
    PlayFlow flow;
    flow.Started();
    auto& board = flow.Board();
    board.RemoveAllBlocks();
    FillRow(board, 0, {4, 5});
    FillRow(board, 1, {4, 5});
    PutPiece(board, PieceType::O, {{18, 4}, {18, 5}, {19, 4}, {19, 5}});
    flow.driver.Backend().Audio().Clear();

    flow.driver.TapKey(Key::Space);
    const int wordsRightAfter = ObjectsNamed(flow, "Word");
    flow.driver.StepSeconds(0.5);

    EXPECT_EQ(flow.GetGame().Level->Lines, 2);
    EXPECT_EQ(flow.driver.Backend().Audio().OneShotCount(SharedContent()->levelUpSound->Name()), 1);
    EXPECT_EQ(wordsRightAfter, 1);
    EXPECT_EQ(ObjectsNamed(flow, "Word"), 1) << "the celebration was repeated";
    flow.driver.StepSeconds(2);
    EXPECT_EQ(ObjectsNamed(flow, "Word"), 0) << "the word did not go away";
}

TEST(PlaySceneLocks, ALostLifeWithLivesLeftEmptiesTheBoardAndPlayGoesOn) {
    PlayFlow flow;
    flow.Started();
    auto& board = flow.Board();
    // Everything full but the falling piece and one column, so no row clears and the next
    // piece finds its cells taken.
    const auto piece = CellsOf(*board.Piece);
    for (int row = 0; row < board.Rows(); ++row)
        for (int column = 0; column < board.Columns() - 1; ++column)
            if (std::ranges::find(piece, Model::Position(row, column)) == piece.end())
                AddBlockAt(board, {row, column});
    ASSERT_EQ(std::ranges::count_if(piece, [](auto p) { return p.Column == 9; }), 0);

    flow.driver.TapKey(Key::Space);

    EXPECT_EQ(flow.Lives().currentLives, 2);
    EXPECT_EQ(FullHearts(flow), 2);
    EXPECT_FALSE(flow.Lives().IsGameOver());
    EXPECT_EQ(board.Blocks().size(), 4u) << "only the new piece is left";
    const auto saved = flow.SavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lives, 2);
    EXPECT_EQ(saved->phase, GamePhase::Playing);

    const auto cells = CellsOf(*board.Piece);
    flow.driver.StepSeconds(1.2);
    EXPECT_NE(CellsOf(*board.Piece), cells) << "the new piece does not fall";
    EXPECT_FALSE(flow.GetGame().IsPaused());
}

} // namespace
} // namespace Stackfall::Testing
