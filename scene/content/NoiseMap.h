// Fractal noise sampled once on a coarse grid and interpolated: per-pixel texture for a whole
// picture at a fraction of the cost of evaluating the noise at every pixel. The features are
// many grid cells wide, so the interpolation does not show.
#pragma once

#include "scene/content/Noise.h"

#include <algorithm>
#include <vector>

namespace Stackfall::Content {

class NoiseMap {
public:
    NoiseMap(int width, int height, float featureSize, int octaves, std::uint32_t seed,
             int step = 4)
        : _step(step), _columns(width / step + 2), _rows(height / step + 2),
          _values(std::size_t(_columns) * std::size_t(_rows)) {
        for (int gy = 0; gy < _rows; ++gy)
            for (int gx = 0; gx < _columns; ++gx)
                _values[Index(gx, gy)] = Noise::Fractal(
                    float(gx * step) / featureSize, float(gy * step) / featureSize, octaves, seed);
    }

    // The noise at a point of the picture, in [0, 1).
    float At(float x, float y) const {
        const float u = std::clamp(x / float(_step), 0.0f, float(_columns - 1) - 0.001f);
        const float v = std::clamp(y / float(_step), 0.0f, float(_rows - 1) - 0.001f);
        const int gx = int(u), gy = int(v);
        const float fx = u - float(gx), fy = v - float(gy);
        const float a = _values[Index(gx, gy)], b = _values[Index(gx + 1, gy)];
        const float c = _values[Index(gx, gy + 1)], d = _values[Index(gx + 1, gy + 1)];
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }

private:
    std::size_t Index(int gx, int gy) const {
        return std::size_t(gy) * std::size_t(_columns) + std::size_t(gx);
    }

    int _step, _columns, _rows;
    std::vector<float> _values;
};

} // namespace Stackfall::Content
