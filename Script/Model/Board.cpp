// Board: collision tests, placement, moves, rotation with sideways correction, the shadow and
// row clearing.
#include "Script/Model/Board.h"

#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/TurningBox.h"
#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <algorithm>
#include <array>
#include <limits>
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
    // Room for a full board and the piece above it, so that no lock grows the lists or takes
    // new blocks from the heap.
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 8;
    _blocks.reserve(cells);
    _remaining.reserve(cells);
    _blocksInRow.reserve(static_cast<std::size_t>(height));
    Model::Piece::KeepRoomForBlocks(cells);
}

// ---- Tests ----

bool Board::IsInside(Position pos) const {
    return pos.Row >= 0 && pos.Column >= 0 && pos.Row < height && pos.Column < width;
}

bool Board::CollidesWithBoard(const Block& block) const {
    return !IsInside(block.Position);
}

bool Board::HasBoardCollisions() const {
    return std::any_of(_blocks.begin(), _blocks.end(),
                       [&](const auto& b) { return CollidesWithBoard(*b); });
}

bool Board::HasBlockCollisions() const {
    // Blocks inside the board are counted on the cell grid; the rare ones outside it are
    // compared among themselves.
    _cellCounts.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::vector<Position> outside;
    for (const auto& block : _blocks) {
        if (!IsInside(block->Position)) {
            outside.push_back(block->Position);
        } else if (++_cellCounts[CellIndex(block->Position)] > 1) {
            return true;
        }
    }
    std::sort(outside.begin(), outside.end(), [](const Position& a, const Position& b) {
        return std::pair(a.Row, a.Column) < std::pair(b.Row, b.Column);
    });
    return std::adjacent_find(outside.begin(), outside.end()) != outside.end();
}

bool Board::HasCollisions() const {
    return HasBoardCollisions() || HasBlockCollisions();
}

bool Board::IsPieceBlock(const Block* block) const {
    return std::any_of(Piece->blocks.begin(), Piece->blocks.end(),
                       [&](const auto& b) { return b.get() == block; });
}

bool Board::HasCollisionsExcludingPiece() const {
    if (!Piece)
        return false;
    for (const auto& block : Piece->blocks)
        if (CollidesWithBoard(*block))
            return true;
    CountSettledCells();
    return !FitsShiftedBy(0, 0);
}

bool Board::IsOccupied(Position pos) const {
    return std::any_of(_blocks.begin(), _blocks.end(),
                       [&](const auto& b) { return b->Position == pos; });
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

std::size_t Board::CellIndex(Position pos) const {
    return static_cast<std::size_t>(pos.Row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(pos.Column);
}

void Board::CountSettledCells() const {
    _cellCounts.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The piece's blocks as plain addresses, so telling them apart costs a few compares.
    _pieceBlocks.clear();
    if (Piece)
        for (const auto& block : Piece->blocks)
            _pieceBlocks.push_back(block.get());
    for (const auto& block : _blocks) {
        if (!IsInside(block->Position) ||
            std::find(_pieceBlocks.begin(), _pieceBlocks.end(), block.get()) != _pieceBlocks.end())
            continue;
        auto& count = _cellCounts[CellIndex(block->Position)];
        if (count < std::numeric_limits<std::uint8_t>::max())
            ++count;
    }
}

bool Board::FitsShiftedBy(std::int32_t rowOffset, std::int32_t columnOffset) const {
    for (const auto& block : Piece->blocks) {
        const Position cell(block->Position.Row + rowOffset, block->Position.Column + columnOffset);
        if (!IsInside(cell) || _cellCounts[CellIndex(cell)] > 0)
            return false;
    }
    return true;
}

std::int32_t Board::DropDistance() const {
    // The same test as stepping MovePiece(-1, 0) until it fails, made on a grid of the other
    // blocks' cells so that the block list is walked once instead of once per row.
    CountSettledCells();
    std::int32_t distance = 0;
    while (FitsShiftedBy(-distance - 1, 0))
        ++distance;
    return distance;
}

std::int32_t Board::FallPiece() {
    if (!Piece || Piece->blocks.empty())
        return 0;
    const std::int32_t rows = DropDistance();
    for (const auto& block : Piece->blocks)
        block->MoveBy(-rows, 0);
    return rows;
}

bool Board::RotatePiece() {
    if (!Piece || !Piece->canRotate || Piece->blocks.empty())
        return false;
    _rotationSnapshot.clear();
    for (const auto& block : Piece->blocks)
        _rotationSnapshot.push_back(block->Position);
    // A piece laid out as no dealt shape has no box and turns about block 0 regardless.
    if (!centreTurning || !TurningBox::Turn(*Piece))
        TurnAboutFirstBlock();
    if (!HasCollisionsExcludingPiece())
        return true;
    if (ResolveCollisionsAfterRotation())
        return true;
    for (std::size_t i = 0; i < Piece->blocks.size(); ++i)
        Piece->blocks[i]->MoveTo(_rotationSnapshot[i]);
    return false;
}

void Board::TurnAboutFirstBlock() {
    const Position pivot = Piece->blocks.front()->Position;
    // A quarter turn clockwise on screen about block 0: offset (dr, dc) becomes (-dc, dr).
    for (const auto& block : Piece->blocks) {
        const Position p = block->Position;
        block->MoveTo(pivot.Row + pivot.Column - p.Column, pivot.Column - pivot.Row + p.Row);
    }
}

bool Board::ResolveCollisionsAfterRotation() {
    if (!Piece)
        return false;
    // Each shift is tried from the turned place, as MovePiece(0, shift) would; the other
    // blocks do not move meanwhile, so one grid serves all four tries.
    CountSettledCells();
    for (const std::int32_t shift : SidewaysCorrections) {
        if (!FitsShiftedBy(0, shift))
            continue;
        for (const auto& block : Piece->blocks)
            block->MoveBy(0, shift);
        return true;
    }
    return false;
}

void Board::RestoreSavedPiecePosition(const PiecePositions& piecePosition) {
    if (!Piece)
        return;
    for (const auto& block : Piece->blocks)
        block->MoveTo(piecePosition.at(block.get()));
}

std::vector<Position> Board::GetPieceShadow() {
    std::vector<Position> shadow;
    GetPieceShadow(shadow);
    return shadow;
}

void Board::GetPieceShadow(std::vector<Position>& shadow) {
    shadow.clear();
    if (!Piece || Piece->blocks.empty())
        return;
    const std::int32_t rows = DropDistance();
    shadow.reserve(Piece->blocks.size());
    for (const auto& block : Piece->blocks)
        shadow.emplace_back(block->Position.Row - rows, block->Position.Column);
}

// ---- Removing ----

std::int32_t Board::RemoveFullRows() {
    LinesRemovedThisTurn = 0;
    std::int32_t count = 0;
    // Blocks per row, counted once. Top down, the shift after a removal only lowers rows that
    // were already examined, so the counts below the removed row stay right.
    auto& blocksInRow = _blocksInRow; // kept, so that a lock allocates nothing
    blocksInRow.assign(static_cast<std::size_t>(height), 0);
    for (const auto& block : _blocks)
        if (block->Position.Row >= 0 && block->Position.Row < height)
            ++blocksInRow[static_cast<std::size_t>(block->Position.Row)];
    for (std::int32_t row = height - 1; row >= 0; --row) {
        if (blocksInRow[static_cast<std::size_t>(row)] != width)
            continue;
        std::erase_if(_blocks, [&](const auto& block) { return block->Position.Row == row; });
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
    if (BlockRemovedEvent.Count() == 0)
        return;
    auto& remaining = _remaining; // handlers may change the list; kept, as above
    remaining.assign(_blocks.begin(), _blocks.end());
    for (std::int32_t row = height - 1; row >= 0; --row)
        for (const auto& block : remaining)
            if (block->Position.Row == row)
                BlockRemovedEvent.Raise(block);
    remaining.clear();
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
        return std::find(blocksToRemove.begin(), blocksToRemove.end(), block) !=
               blocksToRemove.end();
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
    const auto it = std::find_if(_blocks.begin(), _blocks.end(),
                                 [&](const auto& b) { return b->Position == pos; });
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
