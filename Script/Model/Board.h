// The playing field and the rules of movement: one list of every block in play (settled blocks
// and the falling piece's alike), the falling piece, placement at the top, moves and rotations
// with bounds and overlap tests, the drop shadow and row clearing. It keeps no time; the game
// loop decides when to move, lock and spawn.
//
// Sections: construction and properties; tests; placing and moving; removing; change detection.
#pragma once

#include "Script/Model/Block.h"
#include "Script/Model/IPieceProvider.h"
#include "Script/Model/Piece.h"
#include "Script/Model/Position.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Stackfall::Model {

class Board {
public:
    using BlockList = std::vector<std::shared_ptr<Block>>;

    // The falling piece; after it locks it stays referenced until the next placement.
    std::shared_ptr<Model::Piece> Piece;
    // Raised with 1 once per removed row.
    Engine::Event<std::int32_t> LinesClearedEvent;
    // Raised for every block taken off by RemoveAllBlocks or ClearBlockAt, and for every
    // remaining block after a clearing of two or more rows.
    Engine::Event<const std::shared_ptr<Block>&> BlockRemovedEvent;
    // Rows removed by the latest RemoveFullRows; kept until the next one.
    std::int32_t LinesRemovedThisTurn = 0;
    // The player's choice: RotatePiece turns the piece about the centre of its box
    // (TurningBox) instead of about block 0, with the same sideways correction.
    bool centreTurning = false;

    // Throws ArgumentOutOfRangeError for a size below 1.
    Board(std::int32_t width, std::int32_t height);
    Board(std::int32_t width, std::int32_t height, std::shared_ptr<IPieceProvider> pieceProvider);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const BlockList& Blocks() const { return _blocks; }
    // A fresh preview object on every read.
    std::shared_ptr<Model::Piece> NextPiece() const { return _pieceProvider->GetNextPiece(); }
    // The next piece's type, read without making a piece (the preview asks every frame).
    PieceType NextPieceType() const { return _pieceProvider->NextPieceType(); }
    std::int32_t Rows() const { return height; }
    std::int32_t Columns() const { return width; }
    std::int32_t Top() const { return height - 1; }

    // Tests; none of them changes the board.
    bool CollidesWithBoard(const Block& block) const;
    bool HasBoardCollisions() const;
    bool HasBlockCollisions() const;
    bool HasCollisions() const;
    bool HasCollisionsExcludingPiece() const;
    bool IsOccupied(Position pos) const;
    static bool IsAtBottom(Position pos) { return pos.Row <= 0; }

    // Placing and moving. A move or rotation that does not fit leaves the piece where it was.
    void AddPiece();
    void SetPiece(std::shared_ptr<Model::Piece> piece);
    void PlacePiece(Model::Piece& piece);
    // Appends a block where it stands, untranslated (a settled block being restored or set up).
    void AddBlock(std::shared_ptr<Block> block) { _blocks.push_back(std::move(block)); }
    bool MovePiece(std::int32_t rowOffset, std::int32_t columnOffset);
    bool MovePieceLeft() { return MovePiece(0, -1); }
    bool MovePieceRight() { return MovePiece(0, 1); }
    bool MovePieceDown() { return MovePiece(-1, 0); }
    std::int32_t FallPiece();
    bool RotatePiece();
    bool ResolveCollisionsAfterRotation();
    void RestoreSavedPiecePosition(const PiecePositions& piecePosition);
    std::vector<Position> GetPieceShadow();
    // The same into `shadow`, whose buffer is reused (a view redrawn every row allocates nothing).
    void GetPieceShadow(std::vector<Position>& shadow);

    // Removing.
    std::int32_t RemoveFullRows();
    BlockList GetBlocksFromRow(std::int32_t row) const;
    void Remove(const BlockList& blocksToRemove);
    // Lowers every block whose row is greater than `row` (the blocks above it) by one row.
    void MoveDownBlocksBelowRow(std::int32_t row);
    void RemoveAllBlocks();
    void ClearBlockAt(Position pos);
    void ResetLinesRemovedThisTurn() { LinesRemovedThisTurn = 0; }

    // A cheap change signature for the board view: the sum over all blocks of
    // width * height * type + row * width + column. Changes that keep the sum are not noticed.
    std::int32_t GetHashCode() const;

private:
    bool IsInside(Position pos) const;
    // Moves the blocks a quarter turn clockwise on screen about block 0; tests nothing.
    void TurnAboutFirstBlock();
    bool IsPieceBlock(const Block* block) const;
    std::size_t CellIndex(Position pos) const;
    // Fills _cellCounts with how many blocks other than the piece's (by identity) stand on
    // each cell of the board.
    void CountSettledCells() const;
    // Whether the piece, moved by the offsets, lies inside the board on free cells of the grid
    // that CountSettledCells last filled.
    bool FitsShiftedBy(std::int32_t rowOffset, std::int32_t columnOffset) const;
    // Rows the piece can fall straight down.
    std::int32_t DropDistance() const;
    void RaiseRemovedForRemainingBlocks();

    std::int32_t width;
    std::int32_t height;
    BlockList _blocks;
    std::vector<std::int32_t> _blocksInRow; // RemoveFullRows' counts
    BlockList _remaining;                   // the blocks whose removal is being raised
    std::shared_ptr<IPieceProvider> _pieceProvider;
    // Scratch space reused by the tests and moves, so they allocate nothing per call.
    mutable std::vector<std::uint8_t> _cellCounts;
    mutable std::vector<const Block*> _pieceBlocks;
    std::vector<Position> _rotationSnapshot;
};

} // namespace Stackfall::Model
