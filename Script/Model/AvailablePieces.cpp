// AvailablePieces: the catalogue table.
#include "Script/Model/AvailablePieces.h"

#include <array>

namespace Stackfall::Model {
namespace {

// Holds a fixed table of shapes, each with its type and four cells, and turns it into newly
// allocated pieces on each call of All, in table order. Callers therefore never share piece
// objects between calls.
struct CatalogueEntry {
    PieceType type;
    std::array<Position, 4> cells;
};

constexpr std::array<CatalogueEntry, 7> Catalogue = {{
    {PieceType::O, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}},
    {PieceType::T, {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}}}},
    {PieceType::S, {{{0, 0}, {1, 0}, {0, 1}, {-1, 1}}}},
    {PieceType::Z, {{{0, 0}, {-1, 0}, {0, 1}, {1, 1}}}},
    {PieceType::J, {{{0, 0}, {1, 0}, {-1, 0}, {-1, -1}}}},
    {PieceType::L, {{{0, 0}, {1, 0}, {-1, 0}, {-1, 1}}}},
    {PieceType::I, {{{0, 0}, {1, 0}, {-1, 0}, {-2, 0}}}},
}};

} // namespace

std::vector<std::shared_ptr<Piece>> AvailablePieces::All() {
    std::vector<std::shared_ptr<Piece>> pieces;
    pieces.reserve(Catalogue.size());
    for (const auto& entry : Catalogue)
        pieces.push_back(
            std::make_shared<Piece>(entry.cells, entry.type, entry.type != PieceType::O));
    return pieces;
}

} // namespace Stackfall::Model
