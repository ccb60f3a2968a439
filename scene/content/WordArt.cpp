// Painting of the congratulation words from the stroke lettering.
#include "scene/content/WordArt.h"

#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"
#include "scene/content/StrokeFont.h"

#include <cmath>
#include <vector>

namespace Stackfall::Content {

using Engine::Color;
using Engine::Vector2;

namespace {

// Words are painted from a distance field: the text is laid out as pen segments, each pixel gets
// its distance to the nearest stroke edge, and shadow, outline and fill are thresholds on that
// distance. The field must be complete before painting, because the shadow reads it some rows
// higher up. With capitals 100 pixels high the pen is 24 and the gap 12.
constexpr float Pen = 0.24f * WordArt::CapHeight;
constexpr float Gap = 0.12f * WordArt::CapHeight;
constexpr float Rim = 7.0f;
constexpr int ShadowDrop = 7;
const Color Ink{0.1f, 0.04f, 0.17f, 1.0f};

// Distance from every pixel to the nearest pen stroke (minus the pen's half width), computed
// only near each stroke.
std::vector<float> StrokeDistances(const StrokeFont::Lettering& lettering, Vector2 origin, int w,
                                   int h) {
    std::vector<float> field(std::size_t(w) * std::size_t(h), 1e9f);
    // Must exceed Rim + 0.5, the largest distance that still paints anything. Pixels outside the
    // boxes keep 1e9 and stay clear.
    const float reach = Pen / 2 + Rim + 2;
    for (const auto& s : lettering.segments) {
        const Vector2 a = s.a + origin, b = s.b + origin;
        const int x0 = std::max(0, int(std::min(a.x, b.x) - reach));
        const int x1 = std::min(w - 1, int(std::max(a.x, b.x) + reach));
        const int y0 = std::max(0, int(std::min(a.y, b.y) - reach));
        const int y1 = std::min(h - 1, int(std::max(a.y, b.y) + reach));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float d = Sdf::Segment({float(x) + 0.5f, float(y) + 0.5f}, a, b) - Pen / 2;
                float& f = field[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                // Keeping the minimum merges overlapping strokes into one shape, with no outline
                // where they cross.
                f = std::min(f, d);
            }
        }
    }
    return field;
}

} // namespace

Engine::SpritePtr WordArt::Word(std::string_view text, Color top, Color bottom,
                                const std::string& name) {
    const auto lettering = StrokeFont::Layout(text, CapHeight, Pen, Gap);
    const float margin = Pen / 2 + Rim + 4;
    // An accent rises above the capitals: the picture grows upwards, the capitals stay put.
    const float rise = std::ceil(-lettering.top);
    // The lettering's width runs between pen centres, so the margin of 23 adds half the pen, the
    // rim and 4 spare pixels per side.
    const int w = int(std::ceil(lettering.width + 2 * margin));
    const int baseHeight = int(std::ceil(CapHeight + 2 * margin)) + ShadowDrop;
    const int h = baseHeight + int(rise);
    const float capTop = margin + rise;
    const auto field = StrokeDistances(lettering, {margin, capTop}, w, h);
    auto at = [&](int x, int y) {
        // Shadow lookups in the top rows fall above the picture and count as far away.
        return y < 0 ? 1e9f : field[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };

    Painter painter(w, h);
    const float glossLine = capTop + CapHeight * 0.42f;
    painter.ForEachPixel({0, 0, float(w), float(h)}, [&](int x, int y, Vector2 p) {
        const float shadow = at(x, y - ShadowDrop);
        // Coverage fades over one pixel at the rim's edge: distance 6.5 gives 1, 7 gives 0.5 and
        // 7.5 gives 0. Shadow, ink and fill are blended in this order so that later layers cover
        // earlier ones.
        painter.Blend(x, y, Ink.WithAlpha(0.45f), std::clamp(Rim + 0.5f - shadow, 0.0f, 1.0f));
        const float d = at(x, y);
        painter.Blend(x, y, Ink, std::clamp(Rim + 0.5f - d, 0.0f, 1.0f));
        // Clamped, so an accent above the capitals takes the plain top colour.
        const float t = std::clamp((p.y - capTop) / CapHeight, 0.0f, 1.0f);
        Color fill = Color::Lerp(top, bottom, t);
        if (p.y < glossLine && d < -Pen * 0.12f)
            fill = Color::Lerp(fill, Color::White(), 0.35f);
        painter.Blend(x, y, fill, std::clamp(0.5f - d, 0.0f, 1.0f));
    });
    auto texture = painter.ToTexture(name);
    // Scaled by the height without the rise, 153 pixels, so an accent doesn't shrink the capitals.
    auto sprite = std::make_shared<Engine::Sprite>(std::move(texture), float(baseHeight),
                                                   Engine::SpriteBorder{}, name);
    // The pivot stays at the middle of the capitals' band (y counts up from the bottom).
    sprite->pivot.y = 0.5f * float(baseHeight) / float(h);
    return sprite;
}

} // namespace Stackfall::Content
