// A catalogue of the seven shapes laid out around block 0 (negative offsets included), with
// the square marked as not rotatable. The supply does not deal from it.
#pragma once

#include "Script/Model/Piece.h"

#include <memory>
#include <vector>

namespace Stackfall::Model {

class AvailablePieces {
public:
    // Seven new pieces in the order O, T, S, Z, J, L, I.
    static std::vector<std::shared_ptr<Piece>> All();
};

} // namespace Stackfall::Model
