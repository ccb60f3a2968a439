// Board: collision tests, placement, moves, rotation with sideways correction, the shadow and
// row clearing.
#include "Script/Model/Board.h"

#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace Stackfall::Model {
namespace {

std::int32_t RequirePositive(std::int32_t value, const char* name) {
    if (value < 1)
        throw Shared::ArgumentOutOfRangeError(name, value, "A board needs at least one cell.");
    return value;
}

// Column shifts tried, in order, when a turn collides.
constexpr std::array<std::int32_t, 4> SidewaysCorrections = {-1, -2, 1, 2};

} // namespace

Board::Board(std::int32_t width, std::int32_t height)
    : Board(width, height, std::make_shared<BalancedRandomPieceProvider>()) {}

Board::Board(std::int32_t width, std::int32_t height, std::shared_ptr<IPieceProvider> pieceProvider)
    : width(RequirePositive(width, "width")), height(RequirePositive(height, "height")),
      _pieceProvider(std::move(pieceProvider)) {
    if (!_pieceProvider)
        _pieceProvider = std::make_shared<BalancedRandomPieceProvider>();
}

// ---- Tests ----

bool Board::IsInside(Position pos) const {
    return pos.Row >= 0 && pos.Column >= 0 && pos.Row < height && pos.Column < width;
}

bool Board::CollidesWithBoard(const Block& block) const {
    return !IsInside(block.Position);
}

bool Board::HasBoardCollisions() const {
    return std::ranges::any_of(_blocks, [&](const auto& b) { return CollidesWithBoard(*b); });
}

bool Board::HasBlockCollisions() const {
    std::unordered_set<Position> cells;
    cells.reserve(_blocks.size());
    for (const auto& block : _blocks)
        cells.insert(block->Position);
    return cells.size() < _blocks.size();
}

bool Board::HasCollisions() const {
    return HasBoardCollisions() || HasBlockCollisions();
}

bool Board::IsPieceBlock(const Block* block) const {
    return std::ranges::any_of(Piece->blocks, [&](const auto& b) { return b.get() == block; });
}

bool Board::HasCollisionsExcludingPiece() const {
    if (!Piece)
        return false;
    for (const auto& block : Piece->blocks)
        if (CollidesWithBoard(*block))
            return true;
    // Compare cells first: only a block on a piece cell needs the identity test, and that is
    // mostly the piece's own block.
    for (const auto& other : _blocks) {
        for (const auto& block : Piece->blocks) {
            if (block->Position == other->Position && !IsPieceBlock(other.get()))
                return true;
        }
    }
    return false;
}

bool Board::IsOccupied(Position pos) const {
    return std::ranges::any_of(_blocks, [&](const auto& b) { return b->Position == pos; });
}

// ---- Placing and moving ----

void Board::AddPiece() {
    SetPiece(_pieceProvider->GetPiece());
}

void Board::SetPiece(std::shared_ptr<Model::Piece> piece) {
    Piece = std::move(piece);
    if (Piece)
        PlacePiece(*Piece);
}

void Board::PlacePiece(Model::Piece& piece) {
    // Read the measures before anything moves: the highest block goes to the top row and the
    // piece is centred, any odd leftover column on the right.
    const std::int32_t top = piece.Top();
    const std::int32_t pieceWidth = piece.Width();
    const std::int32_t rowShift = height - 1 - top;
    const std::int32_t columnShift = (width - pieceWidth) / 2;
    for (const auto& block : piece.blocks)
        block->MoveBy(rowShift, columnShift);
    _blocks.insert(_blocks.end(), piece.blocks.begin(), piece.blocks.end());
}

bool Board::MovePiece(std::int32_t rowOffset, std::int32_t columnOffset) {
    if (!Piece)
        return false;
    for (const auto& block : Piece->blocks)
        block->MoveBy(rowOffset, columnOffset);
    if (!HasCollisionsExcludingPiece())
        return true;
    for (const auto& block : Piece->blocks)
        block->MoveBy(-rowOffset, -columnOffset);
    return false;
}

std::int32_t Board::FallPiece() {
    if (!Piece)
        return 0;
    std::int32_t rows = 0;
    while (MovePiece(-1, 0))
        ++rows;
    return rows;
}

bool Board::RotatePiece() {
    if (!Piece || !Piece->canRotate || Piece->blocks.empty())
        return false;
    const PiecePositions snapshot = Piece->GetPositions();
    const Position pivot = Piece->blocks.front()->Position;
    // A quarter turn clockwise on screen about block 0: offset (dr, dc) becomes (-dc, dr).
    for (const auto& block : Piece->blocks) {
        const Position p = block->Position;
        block->MoveTo(pivot.Row + pivot.Column - p.Column, pivot.Column - pivot.Row + p.Row);
    }
    if (!HasCollisionsExcludingPiece())
        return true;
    if (ResolveCollisionsAfterRotation())
        return true;
    RestoreSavedPiecePosition(snapshot);
    return false;
}

bool Board::ResolveCollisionsAfterRotation() {
    return std::ranges::any_of(SidewaysCorrections,
                               [&](std::int32_t shift) { return MovePiece(0, shift); });
}

void Board::RestoreSavedPiecePosition(const PiecePositions& piecePosition) {
    if (!Piece)
        return;
    for (const auto& block : Piece->blocks)
        block->MoveTo(piecePosition.at(block.get()));
}

std::vector<Position> Board::GetPieceShadow() {
    std::vector<Position> shadow;
    if (!Piece)
        return shadow;
    const PiecePositions snapshot = Piece->GetPositions();
    while (MovePiece(-1, 0)) {
    }
    shadow.reserve(Piece->blocks.size());
    for (const auto& block : Piece->blocks)
        shadow.push_back(block->Position);
    RestoreSavedPiecePosition(snapshot);
    return shadow;
}

// ---- Removing ----

std::int32_t Board::CountBlocksInRow(std::int32_t row) const {
    return static_cast<std::int32_t>(
        std::ranges::count_if(_blocks, [&](const auto& b) { return b->Position.Row == row; }));
}

std::int32_t Board::RemoveFullRows() {
    LinesRemovedThisTurn = 0;
    std::int32_t count = 0;
    // Top down: the shift after a removal only lowers rows that were already examined.
    for (std::int32_t row = height - 1; row >= 0; --row) {
        if (CountBlocksInRow(row) != width)
            continue;
        Remove(GetBlocksFromRow(row));
        MoveDownBlocksBelowRow(row);
        ++LinesRemovedThisTurn;
        ++count;
        LinesClearedEvent.Raise(1);
    }
    if (LinesRemovedThisTurn >= 2)
        RaiseRemovedForRemainingBlocks();
    return count;
}

void Board::RaiseRemovedForRemainingBlocks() {
    const BlockList remaining = _blocks; // handlers may change the list
    for (std::int32_t row = height - 1; row >= 0; --row)
        for (const auto& block : remaining)
            if (block->Position.Row == row)
                BlockRemovedEvent.Raise(block);
}

Board::BlockList Board::GetBlocksFromRow(std::int32_t row) const {
    BlockList result;
    for (const auto& block : _blocks)
        if (block->Position.Row == row)
            result.push_back(block);
    return result;
}

void Board::Remove(const BlockList& blocksToRemove) {
    std::erase_if(_blocks, [&](const auto& block) {
        return std::ranges::find(blocksToRemove, block) != blocksToRemove.end();
    });
}

void Board::MoveDownBlocksBelowRow(std::int32_t row) {
    for (const auto& block : _blocks)
        if (block->Position.Row > row)
            block->MoveBy(-1, 0);
}

void Board::RemoveAllBlocks() {
    const BlockList removed = _blocks;
    for (const auto& block : removed)
        BlockRemovedEvent.Raise(block);
    _blocks.clear();
}

void Board::ClearBlockAt(Position pos) {
    const auto it =
        std::ranges::find_if(_blocks, [&](const auto& b) { return b->Position == pos; });
    if (it == _blocks.end())
        return;
    const std::shared_ptr<Block> block = *it;
    _blocks.erase(it);
    BlockRemovedEvent.Raise(block);
}

// ---- Change detection ----

std::int32_t Board::GetHashCode() const {
    // Unsigned arithmetic wraps where a huge board would overflow a signed sum.
    const auto w = static_cast<std::uint32_t>(width);
    const auto cells = w * static_cast<std::uint32_t>(height);
    std::uint32_t sum = 0;
    for (const auto& block : _blocks)
        sum += cells * static_cast<std::uint32_t>(block->Type) +
               static_cast<std::uint32_t>(block->Position.Row) * w +
               static_cast<std::uint32_t>(block->Position.Column);
    return static_cast<std::int32_t>(sum);
}

} // namespace Stackfall::Model
