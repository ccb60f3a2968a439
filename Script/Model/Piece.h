// Four blocks that fall together. Block 0 is the pivot of every rotation. The measures are
// recomputed from the blocks' current positions on every read.
#pragma once

#include "Script/Model/Block.h"
#include "Script/Model/PieceType.h"
#include "Script/Model/Position.h"
#include "engine/core/Recycler.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Stackfall::Model {

// A piece's blocks; the list's memory, like the blocks' and the piece's own, is recycled.
using PieceBlocks =
    std::vector<std::shared_ptr<Block>, Engine::RecyclingAllocator<std::shared_ptr<Block>>>;

// A snapshot of where each block of a piece stood, keyed by the block's identity.
using PiecePositions = std::unordered_map<const Block*, Position>;

class Piece {
public:
    PieceBlocks blocks;
    bool canRotate = true;
    PieceType Type;
    bool JustFinishedStackfall = false;

    Piece(std::span<const Position> blockPositions, PieceType type, bool canRotate = true);
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    int Width() const;
    int Height() const;
    int Top() const;

    PiecePositions GetPositions() const;

    // A piece whose memory is recycled (see Recycler).
    static std::shared_ptr<Piece> Make(std::span<const Position> blockPositions, PieceType type,
                                       bool canRotate = true);
    // A block whose memory is recycled, as a piece's are.
    static std::shared_ptr<Block> MakeBlock(Position position, PieceType type);
    // Has the recycler keep the memory of `count` blocks: the blocks of locked pieces stay on
    // the board until their rows clear, so a stack taller than any before would otherwise take
    // new ones from the heap.
    static void KeepRoomForBlocks(std::size_t count);
};

} // namespace Stackfall::Model
