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
    // The type of the piece that the next GetPiece returns. By default the preview's, so that a
    // supply with only the two operations above works as it is; a supply that can tell it
    // without making a piece says so (the preview asks every frame).
    virtual PieceType NextPieceType() { return GetNextPiece()->Type; }
};

} // namespace Stackfall::Model
