// Builtin sprites, each drawn once into a small texture by distance functions.
#include "engine/render/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

// Clamping comes first, since a value outside 0..1 would otherwise wrap in the byte. 0.82 becomes
// 209.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Coverage of every pixel from a signed distance (negative inside), antialiased over a pixel.
TexturePtr Paint(int size, const char* name, const std::function<float(float, float)>& distance,
                 const std::function<float(float, float)>& shade) {
    auto texture = std::make_shared<Texture>(size, size, name);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Shapes are sampled at pixel centres, so pixel 0 is measured at 0.5.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // A centre right on the outline gets 0.5; half a pixel further in gives 1 and half a
            // pixel further out gives 0.
            const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            const auto grey = ToByte(shade(px, py));
            // The colour is not multiplied by the coverage, so edge pixels keep their full shade
            // and fade through alpha alone.
            texture->At(x, y) = {grey, grey, grey, ToByte(coverage)};
        }
    }
    texture->MarkChanged();
    return texture;
}

// Signed distance to a square from 0 to size with rounded corners. Taking abs folds the four
// quadrants into one, and q is measured from the centre of the corner circle. With size 32 and
// radius 10, the centre has q = -6 on both axes and gives -6 - 10 = -16, while the middle of a
// side has q = 10 and -6 and gives 10 - 10 = 0.
float RoundedBox(float px, float py, float size, float radius) {
    const float half = size * 0.5f;
    const float qx = std::abs(px - half) - (half - radius);
    const float qy = std::abs(py - half) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Projects the point onto the line and clamps to the segment, so past an end the distance is to
// that end point. The two ends must differ, because the squared length is the divisor.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

const SpritePtr& BuiltinSprites::White() {
    // The static is built on the first call and then kept, so the returned reference stays valid;
    // the other sprites here work the same way.
    static const SpritePtr sprite = [] {
        auto texture = std::make_shared<Texture>(4, 4, "builtin-white");
        for (auto& p : texture->Pixels())
            p = {255, 255, 255, 255};
        texture->MarkChanged();
        return std::make_shared<Sprite>(texture, 100.0f, SpriteBorder{}, "White");
    }();
    return sprite;
}

const SpritePtr& BuiltinSprites::UiBackground() {
    static const SpritePtr sprite = [] {
        constexpr int size = 32;
        // White face with a slightly darker rim, so a plain widget still shows its edge.
        auto texture = Paint(
            size, "builtin-ui-background",
            [](float x, float y) { return RoundedBox(x, y, size, 10.0f); },
            [](float x, float y) { return RoundedBox(x, y, size, 10.0f) > -2.0f ? 0.82f : 1.0f; });
        // The 12-pixel borders are wider than the corner radius of 10, so the curves and the rim
        // lie within them and the middle 8 x 8 pixels are plain white.
        return std::make_shared<Sprite>(texture, 100.0f, SpriteBorder{12, 12, 12, 12}, "UISprite");
    }();
    return sprite;
}

const SpritePtr& BuiltinSprites::Particle() {
    static const SpritePtr sprite = [] {
        constexpr int size = 32;
        auto texture = std::make_shared<Texture>(size, size, "builtin-particle");
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                constexpr float half = size / 2.0f;
                // Distance from the centre as a share of the half width: 1 at the middle of a side
                // and more in the corners, which the clamp below makes fully transparent.
                const float d = std::hypot(static_cast<float>(x) + 0.5f - half,
                                           static_cast<float>(y) + 0.5f - half) /
                                half;
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // A smooth curve that is level at both ends, so the spot has neither a sharp peak
                // nor a visible rim: a = 0.25 gives about 0.16 and a = 0.5 gives 0.5.
                texture->At(x, y) = {255, 255, 255, ToByte(a * a * (3 - 2 * a))};
            }
        }
        texture->MarkChanged();
        return std::make_shared<Sprite>(texture, static_cast<float>(size), SpriteBorder{},
                                        "Particle");
    }();
    return sprite;
}

const SpritePtr& BuiltinSprites::Checkmark() {
    static const SpritePtr sprite = [] {
        constexpr int size = 32;
        auto texture = Paint(
            size, "builtin-checkmark",
            [](float x, float y) {
                const float a = SegmentDistance(x, y, 6, 16, 13, 24);
                const float b = SegmentDistance(x, y, 13, 24, 26, 8);
                // The nearer of the two strokes counts, which joins them at their shared point
                // (13, 24). Subtracting 2.5 widens the bare lines to strokes 5 pixels thick with
                // round ends.
                return std::min(a, b) - 2.5f;
            },
            [](float, float) { return 1.0f; });
        return std::make_shared<Sprite>(texture, 100.0f, SpriteBorder{}, "Checkmark");
    }();
    return sprite;
}

} // namespace Engine
