// Compositing and the simple fills of the code-painted pictures.
#include "scene/content/Painter.h"

#include "scene/content/Sdf.h"

#include <cmath>

namespace Stackfall::Content {

using Engine::Color;
using Engine::RectF;
using Engine::Vector2;

// Paints into a buffer of premultiplied float pixels and converts it to a straight-alpha 8-bit
// texture at the end. The fills work out a signed distance or a ramp per pixel, turn it into
// coverage and pass it to Blend, while glows go through AddLight, which adds instead of covering.
// Calls take effect in order, so a later opaque fill hides an earlier glow. The picture is at
// least 1 x 1 and starts fully transparent. ToTexture leaves the buffer unchanged, so painting may
// go on after it.
Painter::Painter(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(std::size_t(_width) * std::size_t(_height)) {}

// Colour alpha does not scale the light here, unlike in Blend: rgb is scaled by amount alone, and
// alpha only decides how much opacity the light brings along.
void Painter::AddLight(int x, int y, Color color, float amount) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || amount <= 0.0f)
        return;
    Pixel& p = PixelAt(x, y);
    p.r += color.r * amount;
    p.g += color.g * amount;
    p.b += color.b * amount;
    // Only alpha is capped. The rgb sums may pass 1 and are cut off in ToTexture, so overlapping
    // lights build up towards white.
    p.a = std::min(1.0f, p.a + color.a * amount);
}

void Painter::VerticalGradient(float y0, float y1, Color top, Color bottom) {
    // The floor avoids a division by zero. When y1 is not below y0 on screen, the ramp becomes a
    // hard step at y0.
    const float span = std::max(1e-3f, y1 - y0);
    for (int y = 0; y < _height; ++y) {
        // Sampled at the row's centre: from y0 = 0 to y1 = 4, row 0 gets 0.125 and row 3 gets
        // 0.875.
        const float t = std::clamp((float(y) + 0.5f - y0) / span, 0.0f, 1.0f);
        const Color c = Color::Lerp(top, bottom, t);
        for (int x = 0; x < _width; ++x)
            Blend(x, y, c);
    }
}

// The box is one pixel wider than the circle on each side because the soft edge reaches half a
// pixel outside it. A pixel centre 0.25 outside the radius still gets coverage 0.25.
void Painter::FillCircle(Vector2 centre, float radius, Color color) {
    FillShape(
        RectF{centre.x - radius - 1, centre.y - radius - 1, 2 * radius + 2, 2 * radius + 2},
        [&](Vector2 p) { return Sdf::Circle(p, centre, radius); },
        [&](Vector2, float) { return color; });
}

// With radius 0 the corners are square. Edges on whole coordinates stay crisp: the nearest pixel
// centres lie at -0.5 and +0.5, which gives coverage 1 and 0.
void Painter::FillRect(RectF rect, Color color) {
    FillRoundedRect(rect, 0.0f, color);
}

void Painter::FillRoundedRect(RectF rect, float radius, Color color) {
    const Vector2 half{rect.w / 2, rect.h / 2};
    const Vector2 centre{rect.x + half.x, rect.y + half.y};
    FillShape(
        RectF{rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2},
        [&](Vector2 p) { return Sdf::RoundedBox(p, centre, half, radius); },
        [&](Vector2, float) { return color; });
}

// Treats the polygon as the overlap of half-planes, one per edge, so a concave outline would not
// come out in its own shape.
void Painter::FillConvex(std::span<const Vector2> points, Color color) {
    if (points.size() < 3)
        return;
    struct Edge {
        float nx, ny, offset; // outward unit normal: distance = nx * x + ny * y - offset
    };
    std::vector<Edge> edges;
    // Twice the signed area; its sign tells the winding. The square (0,0), (4,0), (4,4), (0,4)
    // gives +32, and its top edge then gets the normal (0, -1), pointing out of the shape.
    float area = 0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    const float outward = area > 0 ? 1.0f : -1.0f;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 e = points[i] - points[j];
        const float length = e.Length();
        // A repeated point makes an edge without direction, and dividing by its length would fail.
        // The bounds lose nothing, as the same point is already in them.
        if (length <= 0)
            continue;
        const float nx = outward * e.y / length, ny = -outward * e.x / length;
        edges.push_back({nx, ny, nx * points[j].x + ny * points[j].y});
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    ForEachPixel(RectF{minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2},
                 [&](int x, int y, Vector2 p) {
                     // Starts below any real distance so that the first edge replaces it. The
                     // largest edge distance wins: a point is inside only if it is inside every
                     // edge.
                     float d = -1e9f;
                     for (const Edge& e : edges)
                         d = std::max(d, e.nx * p.x + e.ny * p.y - e.offset);
                     const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                     if (coverage > 0.0f)
                         Blend(x, y, color, coverage);
                 });
}

void Painter::StrokeRoundedRect(RectF rect, float radius, float thickness, Color color) {
    const Vector2 half{rect.w / 2, rect.h / 2};
    const Vector2 centre{rect.x + half.x, rect.y + half.y};
    FillShape(
        RectF{rect.x - 1, rect.y - 1, rect.w + 2, rect.h + 2},
        [&](Vector2 p) {
            const float d = Sdf::RoundedBox(p, centre, half, radius);
            // Keeps the band from the outline to thickness inside it. With thickness 2, d = -1
            // gives -1 (painted) and d = -3 gives 1 (left empty), so the stroke never grows
            // outward.
            return std::max(d, -d - thickness);
        },
        [&](Vector2, float) { return color; });
}

void Painter::Glow(Vector2 centre, float radius, Color color, float strength) {
    // Comparing squared distances saves a square root per pixel; the radius must not be zero.
    const float inverseSquare = 1.0f / (radius * radius);
    ForEachPixel(RectF{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
                 [&](int x, int y, Vector2 p) {
                     const Vector2 d = p - centre;
                     const float t = 1.0f - (d.x * d.x + d.y * d.y) * inverseSquare;
                     // The test has to come before the squaring, which would turn the negative
                     // values in the box's corners into light. Halfway to the radius t is 0.75, so
                     // 0.5625 of the strength remains.
                     if (t > 0.0f)
                         AddLight(x, y, color, strength * t * t);
                 });
}

Engine::TexturePtr Painter::ToTexture(std::string name) const {
    auto texture = std::make_shared<Engine::Texture>(_width, _height, std::move(name));
    auto to8 = [](float v) {
        // Clamps before the cast, since a float outside the byte's range has no defined result.
        // Adding 0.5 rounds to nearest: 0.5 becomes 128.
        return std::uint8_t(std::min(std::max(v, 0.0f), 1.0f) * 255.0f + 0.5f);
    };
    auto* out = texture->Pixels().data();
    float leastAlpha = 1.0f;
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        const Pixel& p = _pixels[i];
        const float a = std::min(p.a, 1.0f);
        leastAlpha = std::min(leastAlpha, a);
        // Divides the premultiplied colour back to straight alpha; a pixel with zero alpha becomes
        // black here and gets its colour from BleedIntoTransparent.
        const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
        out[i] = {to8(p.r * inverse), to8(p.g * inverse), to8(p.b * inverse), to8(a)};
    }
    if (leastAlpha < 1.0f)
        BleedIntoTransparent(*texture);
    return texture;
}

// Smooth scaling mixes a visible edge pixel with its transparent neighbour; a transparent
// pixel that is black would darken every edge, so it takes its visible neighbours' colour.
void Painter::BleedIntoTransparent(Engine::Texture& texture) {
    auto& px = texture.Pixels();
    const int w = texture.Width();
    const int h = texture.Height();
    float sum[3] = {0, 0, 0};
    float weight = 0;
    for (const auto& p : px) {
        sum[0] += float(p.r) * float(p.a);
        sum[1] += float(p.g) * float(p.a);
        sum[2] += float(p.b) * float(p.a);
        weight += float(p.a);
    }
    // Nothing visible means there is no colour to spread, and a fully opaque picture has no pixel
    // to receive one.
    if (weight <= 0.0f || weight >= 255.0f * float(px.size()))
        return;
    // The average weighted by alpha, for transparent pixels with no visible neighbour. A red of
    // 200 at alpha 255 and one of 100 at alpha 85 average to 175.
    const auto fill = Engine::Rgba8{std::uint8_t(sum[0] / weight), std::uint8_t(sum[1] / weight),
                                    std::uint8_t(sum[2] / weight), 0};
    std::vector<Engine::Rgba8> source = px;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Engine::Rgba8& p = px[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (p.a != 0)
                continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const auto& q = source[std::size_t(ny) * std::size_t(w) + std::size_t(nx)];
                    // Also skips the pixel itself, so n is at most 8.
                    if (q.a == 0)
                        continue;
                    r += q.r;
                    g += q.g;
                    b += q.b;
                    ++n;
                }
            }
            // Alpha stays 0, so the picture itself looks the same; only the colour used in
            // filtering changes.
            p = n > 0 ? Engine::Rgba8{std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n),
                                      0}
                      : fill;
        }
    }
}

} // namespace Stackfall::Content
