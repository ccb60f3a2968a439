// A cell address: row 0 is the bottom row, column 0 the leftmost. Negative values are legal
// (shape catalogues and trial moves use them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Stackfall::Model {

struct Position {
    std::int32_t Row = 0;
    std::int32_t Column = 0;

    constexpr Position() = default;
    constexpr Position(std::int32_t row, std::int32_t column) : Row(row), Column(column) {}

    constexpr bool operator==(const Position&) const = default;
};

} // namespace Stackfall::Model

template <> struct std::hash<Stackfall::Model::Position> {
    std::size_t operator()(const Stackfall::Model::Position& p) const noexcept {
        const auto row = static_cast<std::uint32_t>(p.Row);
        const auto column = static_cast<std::uint32_t>(p.Column);
        return std::hash<std::uint64_t>{}((std::uint64_t{row} << 32) | column);
    }
};
