// Test helpers for the model: a piece supply that deals a fixed list of types, and quick ways
// to put blocks and pieces on a board at given cells.
#pragma once

#include "Script/Model/BalancedRandomPieceProvider.h"
#include "Script/Model/Board.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Stackfall::Testing {

using Model::Board;
using Model::Position;

// Deals the given types in order, over and over.
class QueuePieceProvider : public Model::IPieceProvider {
public:
    explicit QueuePieceProvider(std::vector<PieceType> types) : _types(std::move(types)) {}
    std::shared_ptr<Model::Piece> GetPiece() override {
        return Make(_types[_next++ % _types.size()]);
    }
    std::shared_ptr<Model::Piece> GetNextPiece() override {
        ++previewsMade;
        return Make(_types[_next % _types.size()]);
    }
    PieceType NextPieceType() override { return _types[_next % _types.size()]; }

    int previewsMade = 0; // pieces made by GetNextPiece

private:
    static std::shared_ptr<Model::Piece> Make(PieceType type) {
        const auto cells = Model::BalancedRandomPieceProvider::GetBlockPositions(type);
        return std::make_shared<Model::Piece>(cells, type);
    }
    std::vector<PieceType> _types;
    std::size_t _next = 0;
};

inline std::shared_ptr<Model::Block> AddBlockAt(Board& board, Position cell,
                                                PieceType type = PieceType::T) {
    auto block = std::make_shared<Model::Block>(cell, type);
    board.AddBlock(block);
    return block;
}

// Fills a row, leaving out the listed columns.
inline void FillRow(Board& board, int row, std::vector<int> gaps = {}) {
    for (int column = 0; column < board.Columns(); ++column)
        if (std::find(gaps.begin(), gaps.end(), column) == gaps.end())
            AddBlockAt(board, {row, column});
}

// Makes a piece of the given board cells (block 0 first) the falling piece, without the spawn
// translation.
inline std::shared_ptr<Model::Piece>
PutPiece(Board& board, PieceType type, const std::vector<Position>& cells, bool canRotate = true) {
    auto piece = std::make_shared<Model::Piece>(cells, type, canRotate);
    for (const auto& block : piece->blocks)
        board.AddBlock(block);
    board.Piece = piece;
    return piece;
}

inline std::vector<Position> CellsOf(const Model::Piece& piece) {
    std::vector<Position> cells;
    for (const auto& block : piece.blocks)
        cells.push_back(block->Position);
    return cells;
}

} // namespace Stackfall::Testing

// Readable failure messages for cells.
namespace Stackfall::Model {
inline void PrintTo(const Position& p, std::ostream* os) {
    *os << "(" << p.Row << ", " << p.Column << ")";
}
} // namespace Stackfall::Model
