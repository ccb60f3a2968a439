// RectF: an axis-aligned rectangle in floating-point pixels (x, y its corner of smallest
// coordinates), for the draw list, the safe area and the screen.
#pragma once

namespace Engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectF&) const = default;
    constexpr bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

} // namespace Engine
