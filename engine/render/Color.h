// Colours as four floats in 0..1 (straight alpha), and 8-bit pixels for textures.
#pragma once

#include <cstdint>

namespace Engine {

// Carries tints as four floats that multiply, blend and compare channel by channel, and texture
// pixels as four bytes. The arithmetic does not clamp, so values outside 0..1 pass through it.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
    static constexpr Color Hex(std::uint32_t v, bool hasAlpha = false) {
        // Appending an opaque alpha byte lets both forms share one unpacking: 0x336699 becomes
        // 0x336699FF, whose red is 0x33 / 255 = 0.2.
        if (!hasAlpha)
            v = (v << 8) | 0xFFu;
        return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    // Alpha blends like the other channels; t below 0 or above 1 extrapolates past x or y.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

// Defaults to transparent black, whereas a default Color is opaque white.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

} // namespace Engine
