// AutoPlayer: placement search by trial moves on the board, a rating of the resulting stack,
// and frame-by-frame steering.
//
// Sections: rating a stack; the search; steering; pressing the keys.
#include "players/AutoPlayer.h"

#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"

#include <algorithm>
#include <cstdlib>

namespace Stackfall {
namespace {

using Model::Board;
using Model::Piece;
using Model::PlayerAction;
using Model::Position;

// ---- Rating a stack ----

// Occupancy of the settled cells (every block but the falling piece's), row-major from row 0.
class Grid {
public:
    // Size() reads _columns and _rows, so those two must stay declared before _cells: members are
    // initialised in the order of their declaration.
    explicit Grid(const Board& board)
        : _columns(board.Columns()), _rows(board.Rows()), _cells(Size(), 0) {
        for (const auto& block : board.Blocks()) {
            // The falling piece is left out; otherwise its own blocks would stop every trial drop
            // at once.
            if (board.Piece && IsOf(*board.Piece, block.get()))
                continue;
            Set(block->Position);
        }
    }

    bool IsFree(Position p) const {
        // The bounds are tested before At(), whose index is unchecked. Cells outside the grid
        // count as not free, so the walls and the floor block like settled blocks.
        return p.Row >= 0 && p.Row < _rows && p.Column >= 0 && p.Column < _columns &&
               !At(p.Row, p.Column);
    }

    // How many rows the cells can fall straight down before they meet the floor or a block.
    int DropDistance(const std::vector<Position>& cells) const {
        // Each pass tests one row lower, so the floor ends the loop at the latest: cells in rows
        // 18 and 17 over empty columns give 17. `cells` must not be empty, as nothing would then
        // end the loop.
        for (int distance = 0;; ++distance) {
            for (const auto& cell : cells)
                if (!IsFree(Position(cell.Row - distance - 1, cell.Column)))
                    return distance;
        }
    }

    void Set(Position p) {
        // Cells outside the grid are dropped silently, so a block above the top row leaves no mark
        // and is not rated.
        if (p.Row >= 0 && p.Row < _rows && p.Column >= 0 && p.Column < _columns)
            _cells[Index(p.Row, p.Column)] = 1;
    }

    // Removes full rows the way the board does and returns how many went.
    int ClearFullRows() {
        int cleared = 0;
        // From the top down, because erasing a row shifts only the rows above it, which have been
        // looked at already. With rows 2 and 3 full, row 3 goes first and row 2 keeps its index.
        for (int row = _rows - 1; row >= 0; --row) {
            if (!IsFull(row))
                continue;
            auto rowStart = _cells.begin() + static_cast<std::ptrdiff_t>(Index(row, 0));
            _cells.erase(rowStart, rowStart + _columns);
            // An empty row at the top end keeps the size constant, so Index() stays valid for
            // every row.
            _cells.insert(_cells.end(), static_cast<std::size_t>(_columns), 0);
            ++cleared;
        }
        return cleared;
    }

    float Rate(const AutoPlayer::Weights& w, int clearedRows) const {
        // With the default weights, two columns of heights 3 and 1 with one hole and no cleared
        // row rate -1.0 - 0.8 * 4 - 0.4 * 2 = -5.0. `previous` is -1 until there is a column to
        // the left to compare with.
        int holes = 0, aggregate = 0, bumpiness = 0, previous = -1;
        for (int column = 0; column < _columns; ++column) {
            int height = 0;
            for (int row = _rows - 1; row >= 0; --row) {
                // Going down from the top, the first block sets the height, and each empty cell
                // under it is a hole. Blocks in rows 0 and 2 give height 3 and one hole.
                if (!At(row, column)) {
                    if (height > 0)
                        ++holes;
                } else if (height == 0) {
                    height = row + 1;
                }
            }
            aggregate += height;
            if (previous >= 0)
                bumpiness += std::abs(height - previous);
            previous = height;
        }
        return w.clearedRows * static_cast<float>(clearedRows) +
               w.holes * static_cast<float>(holes) +
               w.aggregateHeight * static_cast<float>(aggregate) +
               w.bumpiness * static_cast<float>(bumpiness);
    }

private:
    // Compares the blocks' identity rather than their positions.
    static bool IsOf(const Piece& piece, const Model::Block* block) {
        return std::any_of(piece.blocks.begin(), piece.blocks.end(),
                           [&](const auto& b) { return b.get() == block; });
    }
    std::size_t Size() const {
        return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns) +
               static_cast<std::size_t>(column);
    }
    bool At(int row, int column) const { return _cells[Index(row, column)] != 0; }
    bool IsFull(int row) const {
        for (int column = 0; column < _columns; ++column)
            if (!At(row, column))
                return false;
        return true;
    }

    int _columns;
    int _rows;
    std::vector<unsigned char> _cells;
};

std::vector<Position> OffsetsFromPivot(const Piece& piece) {
    std::vector<Position> offsets;
    // Block 0 is the pivot for planning and steering alike; the piece must have at least one
    // block.
    const Position pivot = piece.blocks.front()->Position;
    for (const auto& block : piece.blocks)
        offsets.emplace_back(block->Position.Row - pivot.Row,
                             block->Position.Column - pivot.Column);
    return offsets;
}

// The board's quarter turn in offsets from the pivot: (dr, dc) becomes (-dc, dr).
std::vector<Position> Turned(std::vector<Position> offsets) {
    // Four turns lead back to the start: (0, 1), (-1, 0), (0, -1), (1, 0), then (0, 1) again.
    for (auto& o : offsets)
        o = Position(-o.Column, o.Row);
    return offsets;
}

} // namespace

// ---- The search ----

std::optional<AutoPlayer::Placement> AutoPlayer::ChoosePlacement(Board& board) const {
    if (!board.Piece || board.Piece->blocks.empty())
        return std::nullopt;
    Piece& piece = *board.Piece;
    // Taken once, before the trial moves. It holds no block of the piece, so it stays right while
    // the piece is moved about.
    const Grid settled(board);
    const auto start = piece.GetPositions();
    std::optional<Placement> best;

    // Turns and shifts go through the board, so only what the board allows is tried; the
    // straight drop is worked out on the grid, which gives the same landing much faster.
    std::vector<Position> cells;
    // Rates the straight drop from where the piece stands now. The recorded column is that of
    // block 0, the same block Steer() compares with the target.
    const auto rateHere = [&](int rotations, int rowsDown) {
        cells.clear();
        for (const auto& block : piece.blocks)
            cells.push_back(block->Position);
        const int distance = settled.DropDistance(cells);
        Grid landed = settled;
        for (const auto& cell : cells)
            landed.Set(Position(cell.Row - distance, cell.Column));
        const int cleared = landed.ClearFullRows();
        const Placement candidate{rotations, cells.front().Column, landed.Rate(_weights, cleared),
                                  rowsDown};
        // The comparison is strict, so among equal ratings the first one found stays: fewer turns
        // first, then the unshifted column, then shifts to the left before those to the right.
        if (!best || (careless ? candidate.rating < best->rating : candidate.rating > best->rating))
            best = candidate;
    };

    for (int rotations = 0; rotations < 4; ++rotations) {
        // Every rotation begins at the starting position, which also undoes whatever a failed
        // TurnWithRoom() left behind.
        board.RestoreSavedPiecePosition(start);
        const auto rowsDown = TurnWithRoom(board, rotations);
        if (!rowsDown)
            continue;
        const auto rotated = piece.GetPositions();
        rateHere(rotations, *rowsDown);
        // Shifts one column at a time until the board refuses, so a column behind an obstacle is
        // not considered. The restore brings the piece back before the other direction is tried.
        for (int step : {-1, 1}) {
            board.RestoreSavedPiecePosition(rotated);
            while (board.MovePiece(0, step))
                rateHere(rotations, *rowsDown);
        }
    }
    // The caller goes on with the same board, so the last trial move has to be undone too.
    board.RestoreSavedPiecePosition(start);
    return best;
}

std::optional<int> AutoPlayer::TurnWithRoom(Board& board, int rotations) {
    const auto start = board.Piece->GetPositions();
    for (int rowsDown = 0; rowsDown <= MaxRowsDownToTurn; ++rowsDown) {
        if (rowsDown > 0) {
            // A failed try may have made some of its turns, so each retry starts over from `start`
            // before going down.
            board.RestoreSavedPiecePosition(start);
            for (int row = 0; row < rowsDown; ++row)
                if (!board.MovePiece(-1, 0))
                    return std::nullopt;
        }
        bool turned = true;
        for (int i = 0; i < rotations && turned; ++i)
            turned = board.RotatePiece();
        // Zero rotations succeed at once with 0 rows, so the search has at least one candidate for
        // any piece.
        if (turned)
            return rowsDown;
    }
    return std::nullopt;
}

// ---- Steering ----

AutoPlayer::PieceState AutoPlayer::StateOf(const Piece& piece) const {
    PieceState state;
    state.pivot = piece.blocks.front()->Position;
    const auto offsets = OffsetsFromPivot(piece);
    // Turns the planned shape until it matches the current one, block by block in the same order.
    // Without a match the orientation stays -1, and Steer() drops the piece.
    auto candidate = _plannedOffsets;
    for (int turns = 0; turns < 4; ++turns, candidate = Turned(candidate)) {
        if (candidate == offsets) {
            state.orientation = turns;
            break;
        }
    }
    return state;
}

PlayerAction AutoPlayer::Steer(const PieceState& state) const {
    if (state.orientation < 0)
        return PlayerAction::Fall;
    // Turning comes before shifting, as in the search. With a planned row of 19 and one row down
    // first, the piece moves down at row 19 and turns at row 18; if it has already fallen that
    // far, it turns straight away.
    if (state.orientation != _target.rotations % 4)
        return state.pivot.Row > _plannedPivotRow - _target.rowsDownFirst ? PlayerAction::MoveDown
                                                                          : PlayerAction::Rotate;
    if (state.pivot.Column < _target.column)
        return PlayerAction::MoveRight;
    if (state.pivot.Column > _target.column)
        return PlayerAction::MoveLeft;
    return PlayerAction::Fall;
}

std::optional<PlayerAction> AutoPlayer::NextAction(Board& board) {
    if (!board.Piece || board.Piece->blocks.empty())
        return std::nullopt;
    // An expired or unset weak pointer locks to null, which differs from the board's piece, so the
    // first call plans as well.
    if (_plannedPiece.lock() != board.Piece) {
        _plannedPiece = board.Piece;
        _plannedOffsets = OffsetsFromPivot(*board.Piece);
        _target = ChoosePlacement(board).value_or(Placement{});
        _plannedPivotRow = board.Piece->blocks.front()->Position.Row;
        _lastState.reset();
        _framesWithoutProgress = 0;
    }
    const PieceState state = StateOf(*board.Piece);
    // Falling counts as progress, since the state includes the pivot's row. Four equal frames in a
    // row count 0, 1, 2, 3, and the fourth gives up and drops.
    _framesWithoutProgress = _lastState == state ? _framesWithoutProgress + 1 : 0;
    _lastState = state;
    // A blocked turn or shift would otherwise be retried for ever.
    if (_framesWithoutProgress >= MaxFramesWithoutProgress)
        return PlayerAction::Fall;
    return Steer(state);
}

// ---- Pressing the keys ----

Engine::Key AutoPlayer::KeyFor(PlayerAction action) {
    switch (action) {
    case PlayerAction::MoveLeft:
        return Engine::Key::Left;
    case PlayerAction::MoveRight:
        return Engine::Key::Right;
    case PlayerAction::MoveDown:
        return Engine::Key::Down;
    case PlayerAction::Rotate:
        return Engine::Key::Up;
    case PlayerAction::Fall:
        return Engine::Key::Space;
    }
    return Engine::Key::None;
}

void AutoPlayer::ReleaseKey() {
    if (_heldKey != Engine::Key::None)
        Engine::Input::SetKey(_heldKey, false);
    _heldKey = Engine::Key::None;
}

void AutoPlayer::CountNewGame(std::int32_t score, std::int32_t lines) {
    // A fall in both values counts one game: from 1200 points and 8 lines to 0 and 0 adds one.
    if (score < _lastScore || lines < _lastLines)
        ++_gamesStarted;
    _lastScore = score;
    _lastLines = lines;
}

void AutoPlayer::Press(Engine::Key key) {
    // Remembered so that the next Update(), or OnDisable(), can let go of it.
    _heldKey = key;
    Engine::Input::SetKey(key, true);
}

void AutoPlayer::Update() {
    // Let go first: a key pressed again in the same frame still counts as going down.
    ReleaseKey();
    Game* game = controller ? controller->GetGame() : nullptr;
    if (!game)
        return;
    // Counted before the return for held play, so a restart made while a dialog is open is noticed
    // too.
    if (game->Score && game->Level)
        CountNewGame(game->Score->Value, game->Level->Lines);
    const bool held = game->IsPaused() || controller->isUIPanelOpen || controller->waitingForAd ||
                      (controller->lifeManagerUI && controller->lifeManagerUI->IsGameOver());
    if (held)
        return;
    auto& board = game->Board();
    if (board.Piece && _seenPiece.lock() != board.Piece) {
        _seenPiece = board.Piece;
        // The frame that first sees the piece already uses up one of these, so with 20 the first
        // key comes in the 21st frame. Held frames return earlier and do not count.
        _lookFramesLeft = LookFrames;
    }
    if (_lookFramesLeft > 0) {
        --_lookFramesLeft;
        return;
    }
    // The plan is made here, after the look, so it starts from the row the piece has reached by
    // then.
    if (const auto action = NextAction(board))
        Press(KeyFor(*action));
}

} // namespace Stackfall
