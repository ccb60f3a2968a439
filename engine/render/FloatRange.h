// FloatRange: a value picked uniformly between two bounds (equal bounds: a constant).
#pragma once

#include "engine/core/Random.h"

#include <algorithm>

namespace Engine {

struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float both) : min(both), max(both) {} // NOLINT: a constant reads as one
    constexpr FloatRange(float low, float high) : min(low), max(high) {}

    float Pick() const { return min == max ? min : Random::Range(min, max); }
    float Largest() const { return std::max(min, max); }
    constexpr bool operator==(const FloatRange&) const = default;
};

} // namespace Engine
