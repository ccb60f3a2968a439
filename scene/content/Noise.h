// Smooth value noise for the textures of rock, foliage and haze in the painted pictures.
#pragma once

#include "scene/content/Rng.h"

#include <cmath>
#include <cstdint>

namespace Stackfall::Content {

class Noise {
public:
    // Smooth noise in [0, 1) with features about one unit apart.
    static float Value(float x, float y, std::uint32_t seed) {
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = int(fx), iy = int(fy);
        const float tx = Smooth(x - fx), ty = Smooth(y - fy);
        const float a = Rng::Hash(ix, iy, seed), b = Rng::Hash(ix + 1, iy, seed);
        const float c = Rng::Hash(ix, iy + 1, seed), d = Rng::Hash(ix + 1, iy + 1, seed);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }
    // Several octaves of Value, each half as strong and twice as fine; in [0, 1).
    static float Fractal(float x, float y, int octaves, std::uint32_t seed) {
        float sum = 0, amplitude = 0.5f, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * Value(x, y, seed + std::uint32_t(i) * 101u);
            total += amplitude;
            x *= 2.0f;
            y *= 2.0f;
            amplitude *= 0.5f;
        }
        return sum / total;
    }
    // Noise along one axis, for ridges and skylines.
    static float Line(float x, std::uint32_t seed) { return Value(x, 0.5f, seed); }

private:
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
};

} // namespace Stackfall::Content
