// Reads a JSON number as a 32-bit integer, refusing fractions and values outside the range, as
// every loader of outside data must.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace Engine::Storage {

inline std::optional<std::int32_t> JsonInt32(const nlohmann::json& value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(highest))
            return static_cast<std::int32_t>(v);
        return std::nullopt;
    }
    if (!value.is_number_integer())
        return std::nullopt;
    const auto v = value.get<std::int64_t>();
    if (v < lowest || v > highest)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace Engine::Storage
