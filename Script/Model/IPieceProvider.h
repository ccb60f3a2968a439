// The source of new pieces: the next one, and a preview of it.
#pragma once

#include "Script/Model/Piece.h"
#include "Script/Model/PieceType.h"

#include <memory>

namespace Stackfall::Model {

class IPieceProvider {
public:
    virtual ~IPieceProvider() = default;
    // A new piece of the next type, removed from the supply.
    virtual std::shared_ptr<Piece> GetPiece() = 0;
    // A new piece of the type that the next GetPiece returns; the supply is unchanged.
    virtual std::shared_ptr<Piece> GetNextPiece() = 0;
    // The type of the piece that the next GetPiece returns, without making one.
    virtual PieceType NextPieceType() = 0;
};

} // namespace Stackfall::Model
