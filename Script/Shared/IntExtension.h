// Integer helpers: a stored integer as a flag (true exactly for 1, so any other stored value
// reads as false), and addition that stops at the 32-bit limits instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Stackfall::Shared::IntExtension {

constexpr bool BoolValue(int value) {
    return value == 1;
}

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // |amount| beyond 2^32 cannot bring the sum back into range, so clamp it first.
    const std::int64_t bounded = std::clamp(amount, 2 * lowest, 2 * highest);
    return static_cast<std::int32_t>(std::clamp(value + bounded, lowest, highest));
}

} // namespace Stackfall::Shared::IntExtension
