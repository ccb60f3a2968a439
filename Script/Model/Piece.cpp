// Piece: builds its blocks from shape positions and measures them.
#include "Script/Model/Piece.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Stackfall::Model {
namespace {

// Smallest and largest value of one coordinate over the blocks; (0, 0) for no blocks.
std::pair<int, int> Range(const PieceBlocks& blocks, std::int32_t Position::*field) {
    // The early return keeps front() from being called on an empty list, which would be undefined
    // behaviour.
    if (blocks.empty())
        return {0, 0};
    int lowest = blocks.front()->Position.*field;
    int highest = lowest;
    for (const auto& block : blocks) {
        lowest = std::min(lowest, block->Position.*field);
        highest = std::max(highest, block->Position.*field);
    }
    return {lowest, highest};
}

int Extent(const PieceBlocks& blocks, std::int32_t Position::*field) {
    const auto [lowest, highest] = Range(blocks, field);
    // Both end cells count, hence the added one: blocks in columns 3 to 5 give 5 - 3 + 1 = 3. A
    // piece with no blocks measures 1, because Range answers (0, 0) for it.
    return std::abs(highest - lowest) + 1;
}

} // namespace

Piece::Piece(std::span<const Position> blockPositions, PieceType type, bool canRotate)
    : canRotate(canRotate), Type(type) {
    // The blocks keep the order of the given positions, so the first position becomes block 0, the
    // pivot.
    blocks.reserve(blockPositions.size());
    for (const auto& position : blockPositions)
        blocks.push_back(MakeBlock(position, type));
}

std::shared_ptr<Block> Piece::MakeBlock(Position position, PieceType type) {
    // allocate_shared places the block and its reference counts in one chunk, so both go through
    // the recycling allocator together.
    return std::allocate_shared<Block>(Engine::RecyclingAllocator<Block>{}, position, type);
}

void Piece::KeepRoomForBlocks(std::size_t count) {
    // All the blocks must be alive at once. Were each released before the next was made, the same
    // chunk could serve every turn and far fewer than `count` would be kept.
    std::vector<std::shared_ptr<Block>> spare;
    spare.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        spare.push_back(MakeBlock({}, PieceType::I));
    // Going, they give their memory to the recycler.
}

std::shared_ptr<Piece> Piece::Make(std::span<const Position> blockPositions, PieceType type,
                                   bool canRotate) {
    return std::allocate_shared<Piece>(Engine::RecyclingAllocator<Piece>{}, blockPositions, type,
                                       canRotate);
}

int Piece::Width() const {
    return Extent(blocks, &Position::Column);
}

int Piece::Height() const {
    return Extent(blocks, &Position::Row);
}

int Piece::Top() const {
    // The highest row that a block occupies, or 0 when there are no blocks.
    return Range(blocks, &Position::Row).second;
}

PiecePositions Piece::GetPositions() const {
    // The keys are plain pointers that keep no block alive, so an entry can be matched to its
    // block only while something else still owns that block.
    PiecePositions snapshot;
    snapshot.reserve(blocks.size());
    for (const auto& block : blocks)
        snapshot.emplace(block.get(), block->Position);
    return snapshot;
}

} // namespace Stackfall::Model
