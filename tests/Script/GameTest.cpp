// The game loop: start, gravity with catch-up, one action per frame, locking and scoring,
// level-ups and the lost-life callback.
#include "Script/Game.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace Stackfall;
using namespace Stackfall::Testing;
using Model::PlayerAction;

namespace {

// Reports one queued action per frame (or none), and counts how often it is sampled.
class ScriptedInput : public InputSystem::IPlayerInput {
public:
    std::deque<std::optional<PlayerAction>> actions;
    int updates = 0;
    // Takes the front action off the queue. An empty queue reports none, which leaves the frame to
    // the action given to SetNextAction or, failing that, to gravity.
    std::optional<PlayerAction> GetPlayerAction() override {
        if (actions.empty())
            return std::nullopt;
        auto action = actions.front();
        actions.pop_front();
        return action;
    }
    // Counted so that tests can tell whether the game sampled the input at all, as it must not
    // while paused.
    void Update() override { ++updates; }
    void Cancel() override {}
};

// Stands in for the board's view and counts dust effects; the tests expect one for each piece that
// locks.
class DustCounter : public Model::IBoardView {
public:
    int spawned = 0;
    void SpawnDustEffect() override { ++spawned; }
};

// Starts a game on a board of 10 columns and 20 rows with a known deal, squares by default, so
// that rows, columns and scores can be worked out by hand. Derived fixtures pass another deal.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(std::vector<PieceType> deal = {PieceType::O})
        : board(10, 20, std::make_shared<QueuePieceProvider>(std::move(deal))),
          game(board, input, &dust) {
        game.Start();
    }

    // Follows the piece by its first block, which for a fresh square is at row 18, column 4.
    int PieceRow() const { return board.Piece->blocks[0]->Position.Row; }
    int PieceColumn() const { return board.Piece->blocks[0]->Position.Column; }
    // The falling square (spawned at rows 18-19, columns 4-5) dropped into a gap of row 0.
    void DropSquareIntoGap() { game.HandlePlayerAction(PlayerAction::Fall, false); }

    // The game is handed the board, the input and the dust counter in the constructor, so it must
    // be declared after them; it is then built last and destroyed first.
    Model::Board board;
    ScriptedInput input;
    DustCounter dust;
    Game game;
};

} // namespace

TEST_F(GameTest, StartBeginsAFreshGameOnAnEmptiedBoard) {
    game.Score->SetValue(500);
    game.Level->SetLines(30);
    AddBlockAt(board, {0, 0});
    game.Start(true);
    EXPECT_EQ(game.Score->Value, 0);
    EXPECT_EQ(game.Level->Lines, 0);
    EXPECT_EQ(game.Level->Number(), 1);
    EXPECT_FALSE(game.IsPaused());
    // Only the new piece's four blocks are left; the loose block and the previous piece are gone.
    EXPECT_EQ(board.Blocks().size(), 4u);

    game.Score->SetValue(500);
    game.Start(false); // keeps score and lines
    EXPECT_EQ(game.Score->Value, 500);
}

TEST_F(GameTest, PausedUpdatesDoNothingAndCountNoTime) {
    game.Pause();
    game.Update(0.9f);
    EXPECT_EQ(input.updates, 0);
    game.Resume();
    // Had the paused time counted, the total would be 1.4 seconds and the piece would have dropped
    // a row.
    game.Update(0.5f);
    EXPECT_EQ(PieceRow(), 18); // 0.9 s while paused were not counted
}

TEST_F(GameTest, GravityMakesUpForLongFramesAndCarriesTheRemainder) {
    struct Case {
        std::vector<float> frames;
        int rowsFallen;
    };
    // A row takes one second at level 1. A frame of 2.5 falls two rows at once and keeps 0.5, so a
    // further 0.5 makes the third; 1.0 and 0.99 leave the second row just short.
    const Case cases[] = {{{1.0f}, 1},       {{2.5f}, 2},       {{2.5f, 0.5f}, 3},
                          {{0.4f, 0.4f}, 0}, {{0.5f, 0.5f}, 1}, {{1.0f, 0.99f}, 1}};
    for (const auto& c : cases) {
        // Starting again must also drop the time carried over. Otherwise the leftover half second
        // from the 2.5 cases would give 0.4 and 0.4 a row they should not have.
        game.Start(true);
        for (float frame : c.frames)
            game.Update(frame);
        EXPECT_EQ(18 - PieceRow(), c.rowsFallen) << c.frames.size() << " frames";
        // Each row fallen by gravity is worth one point.
        EXPECT_EQ(game.Score->Value, c.rowsFallen);
    }
}

TEST_F(GameTest, OneActionPerFrameWithTheInputsOwnFirst) {
    int moved = 0, rotated = 0;
    game.PieceMovedEvent.Add([&] { ++moved; });
    game.PieceRotatedEvent.Add([&] { ++rotated; });

    game.SetNextAction(PlayerAction::Rotate);
    input.actions = {PlayerAction::MoveLeft};
    game.Update(1.0f); // the input's MoveLeft wins, Rotate is dropped, no gravity
    EXPECT_EQ(PieceColumn(), 3);
    EXPECT_EQ(PieceRow(), 18);
    // A frame with no action and no time. A Rotate that had been kept would happen now, and a
    // banked second would drop the piece, which the row check below would catch.
    game.Update(0.0f);
    EXPECT_EQ(rotated, 0);
    EXPECT_EQ(moved, 1);

    game.SetNextAction(PlayerAction::MoveRight);
    game.Update(1.0f); // the pending action, again instead of gravity
    EXPECT_EQ(PieceColumn(), 4);
    EXPECT_EQ(PieceRow(), 18);
    game.SetNextAction(PlayerAction::Rotate);
    game.Update(0.0f);
    EXPECT_EQ(rotated, 1);
    // Four updates so far, and the input was sampled once in each, even when the pending action
    // was used.
    EXPECT_EQ(input.updates, 4);
}

TEST_F(GameTest, MoveDownScoresAndLocksAPieceThatCannotFall) {
    int locks = 0;
    game.PieceFinishedStackfallEvent.Add([&] { ++locks; });
    // Keeps the first piece reachable after the board has moved on to the next.
    const auto first = board.Piece;
    game.HandlePlayerAction(PlayerAction::MoveDown, false);
    EXPECT_EQ(game.Score->Value, 1);
    // Puts the piece on the floor through the board itself, so the game neither scores nor locks
    // it. The next MoveDown then finds no room and locks it.
    board.FallPiece();
    game.HandlePlayerAction(PlayerAction::MoveDown, false);
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(dust.spawned, 1);
    EXPECT_NE(board.Piece, first);
    EXPECT_FALSE(first->JustFinishedStackfall);
    // Four locked blocks and four of the new piece.
    EXPECT_EQ(board.Blocks().size(), 8u);
}

TEST_F(GameTest, FallScoresTwoPerRowPlusTheRowBonus) {
    // Fills row 0 except columns 4 and 5, exactly where the square comes down.
    FillRow(board, 0, {4, 5});
    DropSquareIntoGap();
    // The square falls from row 18 to row 0, so 36 points for the fall and 100 for the row, 136 in
    // all.
    EXPECT_EQ(game.Score->Value, 2 * 18 + 100);
    EXPECT_EQ(game.Level->Lines, 1);
    EXPECT_EQ(board.LinesRemovedThisTurn, 1);
    EXPECT_EQ(dust.spawned, 1);
}

namespace {
class IGameTest : public GameTest {
protected:
    IGameTest() : GameTest({PieceType::I}) {}
};
} // namespace

TEST_F(IGameTest, FourRowsScore800AtAnyLevel) {
    // 0 and 50 lines are levels 1 and 6. Equal scores show that the bonus is not multiplied by the
    // level, and neither 4 nor 54 lines crosses a ten, so no level-up interferes.
    for (int lines : {0, 50}) {
        game.Start(true);
        game.Level->SetLines(lines);
        for (int row = 0; row < 4; ++row)
            FillRow(board, row, {3});
        game.HandlePlayerAction(PlayerAction::Rotate, false); // upright in column 3
        game.HandlePlayerAction(PlayerAction::Fall, false);   // 16 rows
        EXPECT_EQ(game.Score->Value, 32 + 800) << lines;
        EXPECT_EQ(game.Level->Lines, lines + 4);
    }
}

TEST_F(GameTest, LevelUpStopsTheGameUntilTheNextLevelStarts) {
    std::vector<int> levelUps;
    game.LevelUpEvent.Add([&](int level) { levelUps.push_back(level); });
    game.Level->SetLines(8);
    // Both rows have the same two-column gap, so the one square completes them together.
    FillRow(board, 0, {4, 5});
    FillRow(board, 1, {4, 5});
    const auto locked = board.Piece;
    DropSquareIntoGap(); // 2 rows: 8 -> 10 lines
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(board.Piece, locked); // nothing spawned
    EXPECT_EQ(game.Level->Number(), 2);

    const int score = game.Score->Value;
    const PieceType previewed = board.NextPiece()->Type;
    // A loose block to show that the next level starts on an emptied board while score and lines
    // carry on.
    AddBlockAt(board, {0, 0});
    game.StartNextLevel();
    EXPECT_FALSE(game.IsPaused());
    EXPECT_EQ(board.Blocks().size(), 4u);
    EXPECT_EQ(board.Piece->Type, previewed);
    EXPECT_EQ(game.Score->Value, score);
    EXPECT_EQ(game.Level->Lines, 10);

    FillRow(board, 0, {4, 5});
    DropSquareIntoGap(); // 11 lines: the same level
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_FALSE(game.IsPaused());
    // Setting the lines directly raises no event; the one row that follows crosses 20 and does,
    // with the new level's number.
    game.Level->SetLines(19);
    FillRow(board, 0, {4, 5});
    DropSquareIntoGap(); // 20 lines
    EXPECT_EQ(levelUps, (std::vector<int>{2, 3}));
}

TEST_F(GameTest, APieceThatDoesNotFitStopsTheGameBeforeTheCallback) {
    // The falling square is still on this cell. It drops away, the block stays, and the next
    // square spawns onto it.
    AddBlockAt(board, {19, 4}); // on the next square's spawn cells
    int calls = 0;
    bool pausedInCallback = false;
    game.LifeLostCallback = [&] {
        ++calls;
        // Recorded inside the callback, because checking afterwards could not tell whether the
        // game paused before or after the call.
        pausedInCallback = game.IsPaused();
    };
    game.HandlePlayerAction(PlayerAction::Fall, false);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pausedInCallback);
    EXPECT_TRUE(game.IsPaused());

    // Without a callback the game stays stopped, overlapping piece and all.
    game.LifeLostCallback = nullptr;
    game.Start(true);
    // Start emptied the board, so the obstacle has to be placed again.
    AddBlockAt(board, {19, 4});
    game.HandlePlayerAction(PlayerAction::Fall, false);
    EXPECT_TRUE(game.IsPaused());
    EXPECT_TRUE(board.HasBlockCollisions());
    game.Update(1.0f);
    EXPECT_TRUE(game.IsPaused());
}

TEST_F(GameTest, ACallbackMayRestartThePieceAndResume) {
    int calls = 0;
    game.LifeLostCallback = [&] {
        // If the restarted piece did not fit, the callback would be called again. Returning here
        // ends that instead of repeating it, and the count then fails the test.
        if (++calls > 1)
            return;
        game.RestartCurrentPiece();
        game.Resume();
    };
    AddBlockAt(board, {19, 4});
    game.HandlePlayerAction(PlayerAction::Fall, false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.IsPaused());
    // The restart cleared the locked square and the obstacle, leaving only the current piece.
    EXPECT_EQ(board.Blocks().size(), 4u);
    EXPECT_FALSE(board.HasCollisions());
}

TEST_F(GameTest, ResumeBeforeTheFirstStartPlaysNothing) {
    Model::Board other(10, 20);
    Game fresh(other, input);
    // Resuming a game that was never started must not set it going: the second that follows
    // creates no score and spawns no piece.
    fresh.Resume();
    fresh.Update(1.0f);
    EXPECT_FALSE(fresh.Score.has_value());
    EXPECT_TRUE(other.Blocks().empty());
}
