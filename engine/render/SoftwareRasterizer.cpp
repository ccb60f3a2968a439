// Quad rasterisation: every target pixel whose centre lies inside the (rotated) quad takes a
// sample of the source at the matching point (mirrored first when flipped), tinted, blended
// over what is there.
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

struct Sample {
    float r, g, b, a;
};

Sample FromPixel(const Rgba8& p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Texel at integer coordinates, kept inside the source rectangle so atlas neighbours never
// leak into a sprite's edge.
const Rgba8& Texel(const Texture& t, const RectF& src, int x, int y) {
    const int minX = std::max(0, int(std::floor(src.x)));
    const int minY = std::max(0, int(std::floor(src.y)));
    const int maxX = std::min(t.Width() - 1, int(std::ceil(src.x + src.w)) - 1);
    const int maxY = std::min(t.Height() - 1, int(std::ceil(src.y + src.h)) - 1);
    return t.At(std::clamp(x, minX, std::max(minX, maxX)),
                std::clamp(y, minY, std::max(minY, maxY)));
}

// Straight-alpha bilinear filtering weights colours by their alpha, so transparent texels
// do not darken the edges of what is drawn.
Sample SampleLinear(const Texture& t, const RectF& src, float sx, float sy) {
    const float fx = sx - 0.5f, fy = sy - 0.5f;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - float(x0), ty = fy - float(y0);
    float r = 0, g = 0, b = 0, a = 0;
    const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int k = 0; k < 4; ++k) {
        const Sample s = FromPixel(Texel(t, src, x0 + (k & 1), y0 + (k >> 1)));
        const float w = weights[k] * s.a;
        r += s.r * w, g += s.g * w, b += s.b * w, a += w;
    }
    if (a <= 0)
        return {0, 0, 0, 0};
    return {r / a, g / a, b / a, a};
}

Sample SampleAt(const Texture& t, const RectF& src, float u, float v) {
    const float sx = src.x + u * src.w;
    const float sy = src.y + v * src.h;
    if (t.smooth)
        return SampleLinear(t, src, sx, sy);
    return FromPixel(Texel(t, src, int(std::floor(sx)), int(std::floor(sy))));
}

void BlendOver(Rgba8& dst, const Sample& s) {
    if (s.a <= 0)
        return;
    const Sample d = FromPixel(dst);
    const float outA = s.a + d.a * (1 - s.a);
    if (outA <= 0) {
        dst = {};
        return;
    }
    const auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / outA; };
    dst = {ToByte(mix(s.r, d.r)), ToByte(mix(s.g, d.g)), ToByte(mix(s.b, d.b)), ToByte(outA)};
}

} // namespace

void SoftwareRasterizer::Fill(Texture& target, Color color) {
    const Rgba8 p{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::fill(target.Pixels().begin(), target.Pixels().end(), p);
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target) {
    Fill(target, list.clearColor);
    for (const auto& command : list.Commands())
        DrawQuad(command, target);
    target.MarkChanged();
}

void SoftwareRasterizer::DrawQuad(const DrawCommand& c, Texture& target) {
    if (c.dst.w <= 0 || c.dst.h <= 0 || c.color.a <= 0)
        return;
    if (c.texture != nullptr && (c.src.w <= 0 || c.src.h <= 0))
        return;

    const float cx = c.dst.x + c.dst.w * 0.5f;
    const float cy = c.dst.y + c.dst.h * 0.5f;
    const float radians = c.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    // The rotated quad's bounding box, in target pixels.
    const float halfW = c.dst.w * 0.5f, halfH = c.dst.h * 0.5f;
    const float extentX = std::abs(halfW * cosA) + std::abs(halfH * sinA);
    const float extentY = std::abs(halfW * sinA) + std::abs(halfH * cosA);
    const int x0 = std::max(0, int(std::floor(cx - extentX)));
    const int y0 = std::max(0, int(std::floor(cy - extentY)));
    const int x1 = std::min(target.Width(), int(std::ceil(cx + extentX)));
    const int y1 = std::min(target.Height(), int(std::ceil(cy + extentY)));

    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Undo the clockwise rotation to find the point in the unrotated quad.
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float lx = dx * cosA + dy * sinA;
            const float ly = -dx * sinA + dy * cosA;
            float u = (lx + halfW) / c.dst.w;
            float v = (ly + halfH) / c.dst.h;
            if (u < 0 || u >= 1 || v < 0 || v >= 1)
                continue;
            if (c.flipX)
                u = 1 - u;
            if (c.flipY)
                v = 1 - v;
            Sample s =
                c.texture != nullptr ? SampleAt(*c.texture, c.src, u, v) : Sample{1, 1, 1, 1};
            s = {s.r * c.color.r, s.g * c.color.g, s.b * c.color.b, s.a * c.color.a};
            BlendOver(target.At(x, y), s);
        }
    }
}

} // namespace Engine
