// Deals the seven shapes in shuffled cycles of seven, so every type comes once per cycle.
// Seeded from the system by default (the deal varies from run to run); a given seed makes the
// deal reproducible for demos, tests and benchmarks.
#pragma once

#include "Script/Model/IPieceProvider.h"
#include "Script/Model/PieceType.h"
#include "Script/Model/Position.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace Stackfall::Model {

class BalancedRandomPieceProvider : public IPieceProvider {
public:
    static constexpr std::array<PieceType, 7> NormalPieces = {
        PieceType::I, PieceType::O, PieceType::T, PieceType::S,
        PieceType::Z, PieceType::J, PieceType::L};

    BalancedRandomPieceProvider();
    explicit BalancedRandomPieceProvider(std::uint32_t seed);

    std::shared_ptr<Piece> GetPiece() override;
    std::shared_ptr<Piece> GetNextPiece() override;
    PieceType NextPieceType() override;

    void ForceNextPiece(PieceType pieceType);
    void RefillBag();

    // The four shape cells of `type`, lowest row and leftmost column at 0, in block order.
    // Throws ArgumentOutOfRangeError naming "type" for a value outside 0 to 6.
    static std::vector<Position> GetBlockPositions(PieceType type);

private:
    PieceType NextType();
    // Uniform in [0, bound), the same on every standard library for a given seed.
    std::uint32_t Draw(std::uint32_t bound);

    std::mt19937 _random;
    // The shuffled cycle being dealt, and the next to deal (the cycle's size: none left).
    std::array<PieceType, 7> _bag{};
    std::size_t _bagNext = 7;
    std::optional<PieceType> _forcedNextPiece;
};

} // namespace Stackfall::Model
