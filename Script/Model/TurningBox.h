// TurningBox: the quarter turn of a piece about the centre of its box, the square that the
// shape turns in: 2 x 2 for the O, which therefore stays put; 4 x 4 for the I, lying in the
// box's second row from the top, so it stands in one of its two middle columns; 3 x 3 for the
// other five, lying in the box's upper two rows, so the box's centre is the middle cell of the
// shape's lower row as dealt. The box follows the piece wherever it moves. Where the shape sits
// in its box is told by the blocks themselves (their offsets from block 0 show how many quarter
// turns the piece has made since it was dealt), so a snapshot restored onto the blocks brings
// the box back with them.
#pragma once

#include "Script/Model/Piece.h"

namespace Stackfall::Model {

class TurningBox {
public:
    TurningBox() = delete;

    // Moves the blocks a quarter turn clockwise on screen about the centre of the box; tests
    // nothing. False, and nothing moved, when the blocks are not the dealt shape of the piece's
    // type in one of its four turns.
    static bool Turn(Piece& piece);
};

} // namespace Stackfall::Model
