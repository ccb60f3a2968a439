// Quad rasterisation: every target pixel whose centre lies inside the (rotated) quad takes a
// sample of the source at the matching point (mirrored first when flipped), tinted, blended
// over what is there.
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {
namespace {

struct Sample {
    float r, g, b, a;
};

Sample FromPixel(const Rgba8& p) {
    constexpr float k = 1.0f / 255.0f;
    return {p.r * k, p.g * k, p.b * k, p.a * k};
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The source of one quad. Texels are fetched inside the source rectangle only, so atlas
// neighbours never leak into a sprite's edge.
struct Source {
    const Texture& texture;
    RectF rect;
    int minX, minY, maxX, maxY;

    Source(const Texture& t, const RectF& src)
        : texture(t), rect(src), minX(std::max(0, int(std::floor(src.x)))),
          minY(std::max(0, int(std::floor(src.y)))),
          maxX(std::max(minX, std::min(t.Width() - 1, int(std::ceil(src.x + src.w)) - 1))),
          maxY(std::max(minY, std::min(t.Height() - 1, int(std::ceil(src.y + src.h)) - 1))) {}

    const Rgba8& Texel(int x, int y) const {
        return texture.At(std::clamp(x, minX, maxX), std::clamp(y, minY, maxY));
    }

    // Straight-alpha bilinear filtering weights colours by their alpha, so transparent
    // texels do not darken the edges of what is drawn.
    Sample Linear(float sx, float sy) const {
        const float fx = sx - 0.5f, fy = sy - 0.5f;
        const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
        const float tx = fx - float(x0), ty = fy - float(y0);
        float r = 0, g = 0, b = 0, a = 0;
        const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
        for (int k = 0; k < 4; ++k) {
            const Sample s = FromPixel(Texel(x0 + (k & 1), y0 + (k >> 1)));
            const float w = weights[k] * s.a;
            r += s.r * w, g += s.g * w, b += s.b * w, a += w;
        }
        if (a <= 0)
            return {0, 0, 0, 0};
        return {r / a, g / a, b / a, a};
    }

    Sample At(float u, float v) const {
        const float sx = rect.x + u * rect.w;
        const float sy = rect.y + v * rect.h;
        if (texture.smooth)
            return Linear(sx, sy);
        return FromPixel(Texel(int(std::floor(sx)), int(std::floor(sy))));
    }
};

void BlendOver(Rgba8& dst, const Sample& s) {
    if (s.a <= 0)
        return;
    if (s.a >= 1) {
        dst = {ToByte(s.r), ToByte(s.g), ToByte(s.b), 255};
        return;
    }
    if (dst.a == 255) { // the usual case: over an opaque frame
        const float keep = 1 - s.a;
        dst = {ToByte(s.r * s.a + dst.r / 255.0f * keep), ToByte(s.g * s.a + dst.g / 255.0f * keep),
               ToByte(s.b * s.a + dst.b / 255.0f * keep), 255};
        return;
    }
    const Sample d = FromPixel(dst);
    const float outA = s.a + d.a * (1 - s.a);
    if (outA <= 0) {
        dst = {};
        return;
    }
    const auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / outA; };
    dst = {ToByte(mix(s.r, d.r)), ToByte(mix(s.g, d.g)), ToByte(mix(s.b, d.b)), ToByte(outA)};
}

// An opaque, unrotated solid quad: the pixels whose centres lie inside take its colour.
void FillOpaque(const DrawCommand& c, Texture& target) {
    const Rgba8 p{ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), 255};
    const int x0 = std::max(0, int(std::ceil(c.dst.x - 0.5f)));
    const int y0 = std::max(0, int(std::ceil(c.dst.y - 0.5f)));
    const int x1 = std::min(target.Width(), int(std::ceil(c.dst.x + c.dst.w - 0.5f)));
    const int y1 = std::min(target.Height(), int(std::ceil(c.dst.y + c.dst.h - 0.5f)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            target.At(x, y) = p;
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

    if (c.texture == nullptr && c.rotationDegrees == 0 && c.color.a >= 1) {
        FillOpaque(c, target);
        return;
    }
    std::optional<Source> source;
    if (c.texture != nullptr)
        source.emplace(*c.texture, c.src);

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
            Sample s = source ? source->At(u, v) : Sample{1, 1, 1, 1};
            s = {s.r * c.color.r, s.g * c.color.g, s.b * c.color.b, s.a * c.color.a};
            BlendOver(target.At(x, y), s);
        }
    }
}

} // namespace Engine
