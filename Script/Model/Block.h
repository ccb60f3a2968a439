// One square of a piece, compared by identity. It remembers the block view that drew it last;
// the model stores that reference for the view and never reads it.
#pragma once

#include "Script/Model/PieceType.h"
#include "Script/Model/Position.h"

#include <cstdint>

namespace Stackfall::View {
class BlockView;
}

namespace Stackfall::Model {

class Block {
public:
    PieceType Type;
    Model::Position Position;
    ::Stackfall::View::BlockView* View = nullptr; // non-owning; set and read by the board view

    Block(Model::Position position, PieceType type) : Type(type), Position(position) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    void MoveTo(std::int32_t row, std::int32_t column) { Position = Model::Position(row, column); }
    void MoveTo(Model::Position position) { Position = position; }
    void MoveBy(std::int32_t rowOffset, std::int32_t columnOffset) {
        Position.Row += rowOffset;
        Position.Column += columnOffset;
    }
};

} // namespace Stackfall::Model
