// BalancedRandomPieceProvider: the shape table and the shuffled bag.
#include "Script/Model/BalancedRandomPieceProvider.h"

#include "Script/Shared/ArgumentOutOfRangeError.h"

#include <utility>

namespace Stackfall::Model {
namespace {

using Shape = std::array<Position, 4>;

// Indexed by PieceType; each row in block order, block 0 first.
constexpr std::array<Shape, 7> ShapeTable = {{
    {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, // I
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, // O
    {{{0, 0}, {0, 1}, {0, 2}, {1, 1}}}, // T
    {{{0, 1}, {0, 2}, {1, 0}, {1, 1}}}, // S
    {{{0, 0}, {0, 1}, {1, 1}, {1, 2}}}, // Z
    {{{0, 0}, {1, 0}, {1, 1}, {1, 2}}}, // J
    {{{0, 2}, {1, 0}, {1, 1}, {1, 2}}}, // L
}};

// Deals pieces from a shuffled bag, with an optional forced type that goes first. GetPiece
// consumes the choice, while GetNextPiece and NextPieceType only look at it, so a preview matches
// the next piece dealt unless a type is forced in between. Both paths share NextType, which
// refills the bag when _bagNext reaches its end. The chosen type is then looked up in the shape
// table, and a type outside it throws.
std::shared_ptr<Piece> MakePiece(PieceType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(ShapeTable.size()))
        throw Shared::ArgumentOutOfRangeError("type", index);
    return Piece::Make(ShapeTable[static_cast<std::size_t>(index)], type, true);
}

} // namespace

BalancedRandomPieceProvider::BalancedRandomPieceProvider()
    : BalancedRandomPieceProvider(std::random_device{}()) {}

BalancedRandomPieceProvider::BalancedRandomPieceProvider(std::uint32_t seed) : _random(seed) {}

std::shared_ptr<Piece> BalancedRandomPieceProvider::GetPiece() {
    if (_forcedNextPiece) {
        // Taking the value also clears it, so a forced type is dealt once. _bagNext stays put, and
        // the bag's own next piece follows afterwards.
        const PieceType type = *std::exchange(_forcedNextPiece, std::nullopt);
        return MakePiece(type);
    }
    const PieceType type = NextType();
    // Advanced only after NextType, which may have refilled the bag and set the index back to 0.
    ++_bagNext;
    return MakePiece(type);
}

std::shared_ptr<Piece> BalancedRandomPieceProvider::GetNextPiece() {
    return MakePiece(NextPieceType());
}

PieceType BalancedRandomPieceProvider::NextPieceType() {
    return _forcedNextPiece ? *_forcedNextPiece : NextType();
}

PieceType BalancedRandomPieceProvider::NextType() {
    if (_bagNext == _bag.size())
        RefillBag();
    return _bag[_bagNext];
}

void BalancedRandomPieceProvider::ForceNextPiece(PieceType pieceType) {
    _forcedNextPiece = pieceType;
}

void BalancedRandomPieceProvider::RefillBag() {
    auto cycle = NormalPieces;
    // Fisher-Yates from the end.
    for (std::uint32_t n = cycle.size(); n > 1;) {
        // k may equal the last index, leaving that element in place. With n = 7, k is 0 to 6 and
        // the swap is with index 6.
        const std::uint32_t k = Draw(n);
        --n;
        std::swap(cycle[k], cycle[n]);
    }
    _bag = cycle;
    _bagNext = 0;
}

// The bound must not be 0; RefillBag passes 2 or more. The limit equals 2^32 modulo the bound: for
// 7 it is 4, so values 0 to 3 are drawn again and the remaining 4294967292 divide evenly into 7
// remainders.
std::uint32_t BalancedRandomPieceProvider::Draw(std::uint32_t bound) {
    // Rejection sampling keeps the draw unbiased without relying on a library distribution,
    // whose output differs between standard libraries.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t value = static_cast<std::uint32_t>(_random());
        if (value >= limit)
            return value % bound;
    }
}

std::vector<Position> BalancedRandomPieceProvider::GetBlockPositions(PieceType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(ShapeTable.size()))
        throw Shared::ArgumentOutOfRangeError("type", index);
    const auto& shape = ShapeTable[static_cast<std::size_t>(index)];
    return {shape.begin(), shape.end()};
}

} // namespace Stackfall::Model
