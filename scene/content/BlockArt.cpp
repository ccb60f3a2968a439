// Painting of the block and shadow sprites.
#include "scene/content/BlockArt.h"

#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"

#include <algorithm>
#include <cmath>

namespace Stackfall::Content {

using Engine::Color;
using Engine::Vector2;

namespace {

// Colours a block point by point from its distance to a rounded square's edge, and turns the
// painted squares into sprites one unit wide. PixelAt holds the whole look of a block: Block
// samples it over the square, and PatternBlock replaces it with a flat dark mark where OnFace and
// InPattern both agree. The two shadows are built from filled and stroked rounded rectangles
// instead. Nothing is kept between calls except the colour table, and the paintings end in
// MakeSprite.
constexpr float S = float(BlockArt::Size);
constexpr float Rim = BlockArt::Rim;
constexpr float Bevel = BlockArt::Bevel;
constexpr float Corner = BlockArt::Corner;

// The two helpers take opposite scales: here a larger t means more white, while in Darker a
// smaller f means less light, so 0.42 keeps 42% of each channel. Both force full opacity.
Color Lighter(Color c, float t) {
    return Color::Lerp(c, Color::White(), t).WithAlpha(1.0f);
}
Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, 1.0f};
}

// Whether the face point p (pixels, y down) carries the shape's mark.
bool InPattern(int shape, Vector2 p) {
    const Vector2 u{p.x - S / 2, p.y - S / 2};
    const auto band = [](float v, float period, float width) {
        // The shift by eight periods keeps the dividend positive, since fmod takes its sign: p.x -
        // p.y = -10 with period 30 gives 230 mod 30 = 20, outside the band, where a plain -10
        // would count as inside.
        return std::fmod(v + 8 * period, period) < width;
    };
    switch (shape) {
    case 0: // I
        return band(p.y - 26, 26, 11);
    case 1: // O
        return std::abs(std::sqrt(u.x * u.x + u.y * u.y) - 25) < 7;
    case 2: // T
        return u.x * u.x + u.y * u.y < 20 * 20;
    case 3: // S
        // With y down, lines of equal x + y rise to the right, and those of equal x - y fall to
        // the right.
        return band(p.x + p.y, 30, 11);
    case 4: // Z
        return band(p.x - p.y, 30, 11);
    case 5: // J
        return band(p.x - 26, 26, 11);
    default: // L
        return (std::abs(u.x) < 7 && std::abs(u.y) < 30) ||
               (std::abs(u.y) < 7 && std::abs(u.x) < 30);
    }
}

// Repeats PixelAt's distance test, so the two must change together; otherwise marks would spill
// onto the bevel or stop short of it.
bool OnFace(Vector2 p) {
    const Vector2 centre{S / 2, S / 2};
    return -Sdf::RoundedBox(p, centre, {S / 2 - 1, S / 2 - 1}, Corner) >= Rim + Bevel;
}

} // namespace

Color BlockArt::PixelAt(Color base, Vector2 p) {
    const Vector2 centre{S / 2, S / 2};
    // Depth counts pixels inward from the edge: the rim is 0 to 4, the bevel 4 to 19, the face 19
    // and more.
    const float depth = -Sdf::RoundedBox(p, centre, {S / 2 - 1, S / 2 - 1}, Corner);
    if (depth < 0.0f)
        return Color::Clear();
    if (depth < Rim)
        return Darker(base, 0.42f);
    if (depth < Rim + Bevel) {
        // The facet is the one of the nearest side, as on a raised tile lit from the top left.
        const float left = p.x, right = S - p.x, top = p.y, bottom = S - p.y;
        // The minimum is a copy of one of the four, so the exact comparisons below hold. On a
        // diagonal two sides tie and the earlier test wins: the top-left corner goes to the top.
        const float nearest = std::min({left, right, top, bottom});
        if (nearest == top)
            return Lighter(base, 0.5f);
        if (nearest == left)
            return Lighter(base, 0.25f);
        if (nearest == right)
            return Darker(base, 0.74f);
        return Darker(base, 0.56f);
    }
    // Runs from 0 at y = 19 to 1 at y = 109, so the middle, y = 64, gives 0.5.
    const float t = (p.y - Rim - Bevel) / (S - 2 * (Rim + Bevel));
    Color face = Color::Lerp(Lighter(base, 0.12f), Darker(base, 0.9f), std::clamp(t, 0.0f, 1.0f));
    // A small crisp gloss bar near the top-left corner of the face.
    const float gloss = Sdf::RoundedBox(p, {S * 0.38f, S * 0.31f}, {S * 0.13f, S * 0.035f}, 4.0f);
    if (gloss < 0.0f)
        face = Lighter(face, 0.45f);
    return face;
}

// The order must match the cases of InPattern, as both are indexed by the same shape value.
const std::array<Color, BlockArt::ShapeCount>& BlockArt::ShapeColors() {
    static const std::array<Color, ShapeCount> colors = {
        Color::Hex(0x38C6F0), // I: sky blue
        Color::Hex(0xF7D23E), // O: sun yellow
        Color::Hex(0xA658E0), // T: violet
        Color::Hex(0x5CCF4E), // S: leaf green
        Color::Hex(0xEC4655), // Z: red
        Color::Hex(0x3E6AE4), // J: deep blue
        Color::Hex(0xF07A1E), // L: orange
    };
    return colors;
}

Engine::SpritePtr BlockArt::MakeSprite(Engine::TexturePtr texture) {
    // The name is copied first because the texture pointer is given away in the next statement.
    const std::string name = texture->Name();
    return std::make_shared<Engine::Sprite>(std::move(texture), S, Engine::SpriteBorder{}, name);
}

Engine::SpritePtr BlockArt::Block(Color color, const std::string& name) {
    Painter painter(Size, Size);
    painter.Supersample({0, 0, S, S}, 2, [&](Vector2 p) { return PixelAt(color, p); });
    return MakeSprite(painter.ToTexture(name));
}

Engine::SpritePtr BlockArt::PatternBlock(Color color, int shape, const std::string& name) {
    Painter painter(Size, Size);
    painter.Supersample({0, 0, S, S}, 2, [&](Vector2 p) {
        // The mark replaces the face's shading and gloss with one flat tone, leaving rim and bevel
        // as in Block.
        return OnFace(p) && InPattern(shape, p) ? Darker(color, 0.38f) : PixelAt(color, p);
    });
    return MakeSprite(painter.ToTexture(name));
}

Engine::SpritePtr BlockArt::ContrastShadow() {
    Painter painter(Size, Size);
    const Engine::RectF cell{4, 4, S - 8, S - 8};
    painter.FillRoundedRect(cell, Corner, Color::White().WithAlpha(0.3f));
    painter.StrokeRoundedRect(cell, Corner, 16.0f, Color::Black());
    const Engine::RectF white{8, 8, S - 16, S - 16};
    // Painted after the black so that it covers part of that band. The radius shrinks by the same
    // 4 pixels as the inset, which keeps the corners concentric.
    painter.StrokeRoundedRect(white, Corner - 4, 8.0f, Color::White());
    return MakeSprite(painter.ToTexture("contrastShadow"));
}

Engine::SpritePtr BlockArt::Shadow() {
    Painter painter(Size, Size);
    const Engine::RectF cell{5, 5, S - 10, S - 10};
    painter.FillRoundedRect(cell, Corner, Color::White().WithAlpha(0.13f));
    painter.StrokeRoundedRect(cell, Corner, 7.0f, Color::White().WithAlpha(0.72f));
    return MakeSprite(painter.ToTexture("shadow"));
}

} // namespace Stackfall::Content
