// TurningBox: the box of each shape and the turn inside it.
#include "Script/Model/TurningBox.h"

#include "Script/Model/BalancedRandomPieceProvider.h"

#include <optional>

namespace Stackfall::Model {
namespace {

struct Box {
    std::int32_t side;
    // The box's bottom-left cell in the shape coordinates of the dealt piece.
    Position corner;
};

Box BoxOf(PieceType type) {
    switch (type) {
    case PieceType::O:
        return {2, {0, 0}};
    case PieceType::I:
        return {4, {-2, 0}};
    default:
        return {3, {-1, 0}};
    }
}

// A quarter turn clockwise on screen of an offset between two cells.
Position TurnedOffset(Position offset) {
    return {-offset.Column, offset.Row};
}

// The same turn of a cell inside a box of `side` cells, about the box's centre.
Position TurnedInBox(Position cell, std::int32_t side) {
    return {side - 1 - cell.Column, cell.Row};
}

Position Minus(Position a, Position b) {
    return {a.Row - b.Row, a.Column - b.Column};
}

Position Plus(Position a, Position b) {
    return {a.Row + b.Row, a.Column + b.Column};
}

// How many quarter turns (0 to 3) take the dealt shape's offsets from block 0 to the piece's.
std::optional<int> QuarterTurnsMade(const Piece& piece, const std::vector<Position>& dealt) {
    if (piece.blocks.size() != dealt.size())
        return std::nullopt;
    const Position pivot = piece.blocks.front()->Position;
    std::vector<Position> offsets;
    for (const Position cell : dealt)
        offsets.push_back(Minus(cell, dealt.front()));
    for (int turns = 0; turns < 4; ++turns) {
        bool same = true;
        for (std::size_t i = 0; i < offsets.size() && same; ++i)
            same = Minus(piece.blocks[i]->Position, pivot) == offsets[i];
        if (same)
            return turns;
        for (Position& offset : offsets)
            offset = TurnedOffset(offset);
    }
    return std::nullopt;
}

} // namespace

bool TurningBox::Turn(Piece& piece) {
    if (piece.blocks.empty())
        return false;
    const auto dealt = BalancedRandomPieceProvider::GetBlockPositions(piece.Type);
    const auto turns = QuarterTurnsMade(piece, dealt);
    if (!turns)
        return false;
    const Box box = BoxOf(piece.Type);
    // Block 0's cell in the box now, and from it the box's corner on the board.
    Position pivotInBox = Minus(dealt.front(), box.corner);
    for (int i = 0; i < *turns; ++i)
        pivotInBox = TurnedInBox(pivotInBox, box.side);
    const Position corner = Minus(piece.blocks.front()->Position, pivotInBox);
    for (const auto& block : piece.blocks)
        block->MoveTo(Plus(corner, TurnedInBox(Minus(block->Position, corner), box.side)));
    return true;
}

} // namespace Stackfall::Model
