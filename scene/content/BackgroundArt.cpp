// Painting of the four background pictures.
//
// Index: shared helpers; Forest; LavaCave; IceTemple; CyberCity.
#include "scene/content/BackgroundArt.h"

#include "scene/content/Noise.h"
#include "scene/content/NoiseMap.h"
#include "scene/content/Painter.h"
#include "scene/content/Rng.h"
#include "scene/content/Sdf.h"

#include <array>
#include <cmath>

namespace Stackfall::Content {

using Engine::Color;
using Engine::RectF;
using Engine::Vector2;

namespace {

// Paints each background from back to front on a fixed-size canvas, later layers covering earlier
// ones, and wraps the result as a sprite in Finish. Positions are mostly fractions of W and H with
// y growing downwards, so a smaller y is higher up. Outlines come from noise and scattered details
// from Rng, both with seeds fixed in the code; an extra random draw shifts everything drawn from
// that generator afterwards. Picture selects a painting by index, in the order of Names.
constexpr float W = float(BackgroundArt::Width);
constexpr float H = float(BackgroundArt::Height);

// Colour channels are given as 0 to 255, but alpha as 0 to 1.
Color Rgb(int r, int g, int b, float a = 1.0f) {
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, a};
}

// Adapts one colour to the painter's colour callbacks, which pass a point and a distance or edge
// height. The colour is captured by value because the returned lambda outlives this call.
auto Flat(Color c) {
    return [c](Vector2, float) { return c; };
}

Engine::SpritePtr Finish(const Painter& painter, const std::string& name) {
    return std::make_shared<Engine::Sprite>(painter.ToTexture(name), BackgroundArt::PixelsPerUnit,
                                            Engine::SpriteBorder{}, name);
}

// Fractal noise centred on 0, in [-1, 1).
float Wobble(float x, float scale, std::uint32_t seed) {
    // The fixed second coordinate takes a one-dimensional slice of the noise. A larger scale gives
    // broader waves; a noise value of 0.75 becomes 0.5.
    return (Noise::Fractal(x / scale, 0.37f, 3, seed) - 0.5f) * 2.0f;
}

// ---- Forest ---------------------------------------------------------------------------------

// A pine of three tiers standing on (x, base), `height` pixels tall.
void Pine(Painter& painter, float x, float base, float height, Color color) {
    // For a pine 100 pixels tall the tiers span 0 to 46, 24 to 70 and 48 to 94 below the tip, with
    // widths of 23, 34.5 and 46. They overlap by 22, so no gap shows between them, and the lowest
    // leaves 6 pixels of trunk visible.
    const float w = height * 0.46f;
    const float trunk = std::max(1.0f, height * 0.035f);
    painter.FillRect({x - trunk, base - height * 0.16f, 2 * trunk, height * 0.16f}, color);
    for (int i = 0; i < 3; ++i) {
        const float top = base - height + float(i) * height * 0.24f;
        const float bottom = top + height * 0.46f;
        const float half = w * (0.5f + 0.25f * float(i)) / 2;
        const std::array<Vector2, 3> tier = {Vector2{x, top}, Vector2{x + half, bottom},
                                             Vector2{x - half, bottom}};
        painter.FillConvex(tier, color);
    }
}

// A ridge of hills with pines standing along it.
void PineHills(Painter& painter, float level, float roughness, Color ground, Color trees,
               float treeHeight, int treeCount, std::uint32_t seed) {
    // Subtracting makes a positive wobble raise the hill. The trees and the ground must share this
    // function, or the trunks would float or sink.
    auto top = [&](float x) { return level - roughness * Wobble(x, 160.0f, seed); };
    Rng rng(seed);
    for (int i = 0; i < treeCount; ++i) {
        // The range passes both sides by 10 pixels, so that some trees are cut by the picture's
        // edge and the row doesn't seem to end there.
        const float x = rng.Range(-10, W + 10);
        const float h = treeHeight * rng.Range(0.7f, 1.3f);
        Pine(painter, x, top(x) + h * 0.1f, h, trees);
    }
    // The ground is painted after the trees and hides their feet, which were placed a tenth of
    // their height below the ridge.
    painter.FillBelow(top, Flat(ground));
}

// A band of mist, strongest halfway between y0 and y1.
void Haze(Painter& painter, float y0, float y1, Color color) {
    painter.ForEachPixel({0, y0, W, y1 - y0}, [&](int x, int y, Vector2 q) {
        // A triangle: 0 at y0, 1 in the middle, 0 at y1. For a band from 100 to 200, y = 125 gives
        // 0.5, and squaring makes that 0.25, so the mist fades out softly. y1 must be greater than
        // y0.
        const float t = 1.0f - std::fabs((q.y - y0) / (y1 - y0) * 2.0f - 1.0f);
        painter.Blend(x, y, color, t * t);
    });
}

void Cloud(Painter& painter, Vector2 at, float size, Color color) {
    painter.FillShape(
        RectF{at.x - size * 1.6f, at.y - size * 1.1f, size * 3.2f, size * 1.6f},
        [&](Vector2 p) {
            // The smallest of several signed distances is the distance to their union: a flat
            // ellipse as the base with two puffs on it. The rectangle above must enclose all
            // three; it reaches 1.6 sizes sideways where the ellipse needs 1.4.
            return std::min(
                {Sdf::Ellipse(p, at, {size * 1.4f, size * 0.36f}),
                 Sdf::Circle(p, at + Vector2{-size * 0.45f, -size * 0.15f}, size * 0.42f),
                 Sdf::Circle(p, at + Vector2{size * 0.25f, -size * 0.3f}, size * 0.58f)});
        },
        Flat(color));
}

} // namespace

Engine::SpritePtr BackgroundArt::Forest() {
    Painter p(Width, Height);
    p.VerticalGradient(0, H * 0.55f, Rgb(112, 170, 205), Rgb(226, 228, 196));
    p.Glow({W * 0.86f, H * 0.2f}, W * 0.5f, Rgb(255, 236, 190), 0.35f);
    p.FillCircle({W * 0.86f, H * 0.2f}, 28, Rgb(255, 246, 214, 0.95f));
    Cloud(p, {W * 0.22f, H * 0.12f}, 46, Rgb(255, 255, 255, 0.45f));
    Cloud(p, {W * 0.8f, H * 0.2f}, 34, Rgb(255, 255, 255, 0.35f));
    Cloud(p, {W * 0.45f, H * 0.36f}, 28, Rgb(255, 255, 255, 0.3f));
    // Mountains fade into the haze; each nearer row is darker and greener.
    p.FillBelow(
        [](float x) {
            // The absolute value can only raise the ridge, and leaves a sharp notch wherever the
            // fine noise crosses zero, which looks like rock where a plain wobble would look like
            // hills.
            return H * 0.44f - 70 * Wobble(x, 220, 11) - 40 * std::fabs(Wobble(x, 60, 12));
        },
        Flat(Rgb(150, 178, 190)));
    p.FillBelow([](float x) { return H * 0.5f - 40 * Wobble(x, 300, 13); },
                Flat(Rgb(134, 166, 168)));
    PineHills(p, H * 0.56f, 22, Rgb(108, 148, 128), Rgb(100, 140, 120), 34, 40, 21);
    // Painted between the first and second rows of pines, so the mist lies over the mountains and
    // the farthest trees but not over the nearer rows.
    Haze(p, H * 0.5f, H * 0.64f, Rgb(232, 238, 222, 0.45f));
    // Nearer rows stand lower in the picture and have fewer, taller trees: from 40 of about 34
    // pixels at the back to 7 of about 170 at the front.
    PineHills(p, H * 0.65f, 30, Rgb(74, 120, 88), Rgb(64, 110, 80), 58, 30, 22);
    PineHills(p, H * 0.76f, 36, Rgb(50, 92, 62), Rgb(44, 84, 56), 96, 18, 23);
    PineHills(p, H * 0.89f, 26, Rgb(36, 70, 46), Rgb(30, 60, 40), 170, 7, 24);
    // Light grass at the very front.
    Rng rng(25);
    for (int i = 0; i < 140; ++i) {
        const float x = rng.Range(0, W), y = rng.Range(H * 0.92f, H), h = rng.Range(6, 16);
        // A triangle with a base of 4 pixels whose tip leans up to 4 pixels to either side.
        const std::array<Vector2, 3> blade = {Vector2{x - 2, y}, Vector2{x + 2, y},
                                              Vector2{x + rng.Range(-4, 4), y - h}};
        p.FillConvex(blade, Rgb(70, 118, 70, 0.8f));
    }
    return Finish(p, "FOREST");
}

// ---- LavaCave -------------------------------------------------------------------------------

Engine::SpritePtr BackgroundArt::LavaCave() {
    Painter p(Width, Height);
    // Rock wall, darker at the top, warmed by the river's light from below.
    const NoiseMap rock(Width, Height, 90.0f, 4, 31);
    // The light's centre lies just below the bottom edge, so the wall shows only the upper part of
    // the glow.
    const Vector2 light{W * 0.5f, H * 1.02f};
    // The inverse square of the glow's radius, 0.55 H. Comparing squared distances avoids a square
    // root for each pixel.
    const float reach = 1.0f / (H * 0.55f * H * 0.55f);
    p.ForEachPixel({0, 0, W, H}, [&](int x, int y, Vector2 q) {
        const float n = rock.At(q.x, q.y);
        const float t = q.y / H;
        // Squaring t keeps the upper wall dark for longer: halfway down, the mix is a quarter.
        Color c = Color::Lerp(Rgb(34, 18, 20), Rgb(84, 36, 24), t * t);
        // Noise above 0.5 darkens the rock here and noise below 0.45 lightens it on the next line,
        // so no pixel gets both. At n = 0.75 the dark mix is 0.25 * 1.4 * 0.6 = 0.21.
        c = Color::Lerp(c, Rgb(18, 9, 10), std::clamp((n - 0.5f) * 1.4f, 0.0f, 1.0f) * 0.6f);
        c = Color::Lerp(c, Rgb(92, 48, 36), std::clamp((0.45f - n) * 1.6f, 0.0f, 1.0f) * 0.5f);
        const Vector2 d = q - light;
        const float glow = std::max(0.0f, 1.0f - (d.x * d.x + d.y * d.y) * reach);
        // At half the radius glow is 0.75 and warm 0.55 * 0.5625 = 0.31. It is added to red in
        // full and to green and blue in the proportions of an orange.
        const float warm = 0.55f * glow * glow;
        p.Blend(x, y,
                {c.r + warm, c.g + warm * 110.0f / 255.0f, c.b + warm * 30.0f / 255.0f, 1.0f});
    });
    // Stalagmites in the distance, lit along their edges.
    p.FillBelow(
        [](float x) {
            // Centre and half width as fractions of W, then height as a fraction of H. The last
            // centre lies beyond the right edge, so only that mound's left flank shows.
            static constexpr std::array<std::array<float, 3>, 7> mounds = {{{0.04f, 0.16f, 0.36f},
                                                                            {0.2f, 0.1f, 0.22f},
                                                                            {0.34f, 0.08f, 0.12f},
                                                                            {0.55f, 0.1f, 0.1f},
                                                                            {0.72f, 0.09f, 0.2f},
                                                                            {0.9f, 0.15f, 0.4f},
                                                                            {1.02f, 0.08f, 0.25f}}};
            float height = 0;
            for (const auto& [centre, halfWidth, tall] : mounds) {
                const float u = (x / W - centre) / halfWidth;
                // Outside the mound 1 - u * u is negative, and a negative base with the power 0.6
                // would give NaN. Taking the maximum lets overlapping mounds merge instead of
                // adding up.
                if (std::fabs(u) < 1.0f)
                    height = std::max(height, tall * std::pow(1.0f - u * u, 0.6f));
            }
            return H * 0.78f - height * H - 10 * Wobble(x, 30, 32);
        },
        [stones = NoiseMap(Width, Height, 30.0f, 2, 33)](Vector2 q, float top) {
            // The light is full on the outline and gone 5 pixels below it.
            const float rim = std::clamp(1.0f - (q.y - top) / 5.0f, 0.0f, 1.0f);
            const float n = stones.At(q.x, q.y);
            return Color::Lerp(Color::Lerp(Rgb(30, 14, 14), Rgb(44, 20, 18), n), Rgb(170, 72, 34),
                               rim * 0.7f);
        });
    // Hanging rock with stalactites.
    p.FillAbove(
        [](float x) {
            // The ninth power narrows the sine's humps to spikes: 0.8 falls to 0.13. Peaks would
            // come about 29 pixels apart; the noise in the phase makes the spacing irregular.
            const float spikes =
                std::pow(std::fabs(std::sin(x * 0.11f + 2.0f * Noise::Line(x / 50, 33))), 9.0f);
            return H * 0.07f + 30 * Wobble(x, 120, 34) + spikes * 90 * Noise::Line(x / 23, 35);
        },
        Flat(Rgb(22, 11, 12)));
    // Ledges on both sides, lit on their top edges by the lava.
    auto ledgeShade = [](Vector2 q, float top) {
        const float rim = std::clamp(1.0f - (q.y - top) / 5.0f, 0.0f, 1.0f);
        return Color::Lerp(Rgb(30, 14, 14), Rgb(235, 120, 40), rim * 0.85f);
    };
    p.FillBelow(
        [](float x) {
            // 0 in the middle and 1 at either side. Squared, it leaves the middle low at 0.9 H,
            // where the river runs, and lifts the ledges to about 0.68 H at the edges.
            const float side = std::fabs(x - W * 0.5f) / (W * 0.5f);
            return H * 0.9f - side * side * H * 0.22f - 14 * Wobble(x, 50, 36);
        },
        ledgeShade);
    p.ForEachPixel({0, H * 0.72f, W, H * 0.18f}, [&](int x, int y, Vector2 q) {
        // Rises from 0 at 0.72 H to 1 at the river's level of 0.9 H. The light is added before the
        // river is painted, so it brightens the rock and not the lava.
        const float t = 1.0f - std::fabs(q.y - H * 0.9f) / (H * 0.18f);
        if (t > 0)
            p.AddLight(x, y, Rgb(255, 120, 40), 0.12f * t * t);
    });
    // The river: hot yellow crests over orange, with slow dark crusts.
    p.FillBelow([](float x) { return H * 0.9f + 8 * std::sin(x / 37.0f) + 6 * Wobble(x, 80, 37); },
                [crusts = NoiseMap(Width / 3 + 1, Height, 14.0f, 3, 38, 2)](Vector2 q, float top) {
                    // 0 at the surface and 1 from a tenth of the picture's height below it.
                    const float depth = std::clamp((q.y - top) / (H * 0.1f), 0.0f, 1.0f);
                    // Crusts stretched three times along the flow.
                    const float crust = crusts.At(q.x / 3.0f, q.y);
                    // The square root leaves yellow quickly: at a quarter of the depth the mix is
                    // already half, so the bright crest stays thin.
                    Color c = Color::Lerp(Rgb(255, 214, 96), Rgb(226, 90, 26), std::sqrt(depth));
                    // Crusts start where the noise passes 0.55 and stop darkening at 0.8, so some
                    // of the lava's colour shows through even the thickest.
                    return Color::Lerp(c, Rgb(120, 30, 18),
                                       std::clamp((crust - 0.55f) * 3.0f, 0.0f, 0.8f));
                });
    // Embers drift up from the river.
    Rng rng(39);
    for (int i = 0; i < 70; ++i) {
        const Vector2 at{rng.Range(0, W), rng.Range(H * 0.35f, H * 0.9f)};
        const float r = rng.Range(1.5f, 4.0f);
        // The soft halo goes first and the bright core on top of it: an ember with r = 2 has a
        // halo of radius 7 and a core of radius 1.2.
        p.Glow(at, r * 3.5f, Rgb(255, 150, 60), 0.5f);
        p.FillCircle(at, r * 0.6f, Rgb(255, 220, 150, 0.9f));
    }
    return Finish(p, "LAVA CAVE");
}

// ---- IceTemple ------------------------------------------------------------------------------

namespace {

// A fluted pillar between x0 and x1 from `top` to `bottom`, lit from the left.
void IcePillar(Painter& p, float x0, float x1, float top, float bottom, float alpha) {
    const float w = x1 - x0;
    // The columns are blended pixel by pixel, so the loops limit themselves to the picture; a
    // pillar may reach past its edges.
    for (int x = std::max(0, int(x0)); x < std::min(BackgroundArt::Width, int(x1)); ++x) {
        const float u = (float(x) + 0.5f - x0) / w;
        // Over the pillar's width the angle runs through 10 pi, five full waves, which gives five
        // grooves.
        const float flute = 0.5f + 0.5f * std::cos(u * 3.14159f * 10.0f);
        // The factor 1.2 brings full shadow at 0.83 of the width, so the right-hand edge is evenly
        // dark.
        Color c =
            Color::Lerp(Rgb(236, 248, 255), Rgb(128, 170, 210), std::clamp(u * 1.2f, 0.0f, 1.0f));
        c = Color::Lerp(c, Rgb(112, 156, 200), flute * 0.18f);
        for (int y = std::max(0, int(top)); y < std::min(BackgroundArt::Height, int(bottom)); ++y)
            p.Blend(x, y, c, alpha);
    }
    // Capital and base: wider slabs.
    for (float y : {top, bottom - 22.0f}) {
        // Each slab is 22 pixels high and juts out 10 on both sides; the darker strip in its last
        // 5 pixels reads as its shaded underside.
        p.FillRoundedRect({x0 - 10, y, w + 20, 22}, 4, Rgb(214, 236, 250, alpha));
        p.FillRect({x0 - 10, y + 17, w + 20, 5}, Rgb(150, 190, 224, alpha));
    }
}

} // namespace

Engine::SpritePtr BackgroundArt::IceTemple() {
    Painter p(Width, Height);
    p.VerticalGradient(0, H, Rgb(120, 164, 208), Rgb(206, 228, 244));
    p.Glow({W * 0.5f, H * 0.38f}, W * 0.8f, Rgb(220, 240, 255), 0.25f);
    // The far wall of frosted blocks, opened by a tall arch.
    const float archCentre = H * 0.36f, archRadius = W * 0.36f;
    const NoiseMap frost(Width, Height, 60.0f, 3, 41);
    p.FillShape(
        {0, 0, W, H},
        [&](Vector2 q) {
            // The smaller distance is the arch as a whole, circle and box together; negating it
            // swaps inside and outside, so the wall is filled around the opening. The box starts
            // at the circle's centre, 0.36 H, and is as wide as the circle, so the straight sides
            // run into the curve without a step.
            return -std::min(Sdf::Circle(q, {W / 2, archCentre}, archRadius),
                             Sdf::RoundedBox(q, {W / 2, H * 0.7f}, {archRadius, H * 0.34f}, 0));
        },
        [&](Vector2 q, float) {
            const int row = int(q.y) / 48;
            // Blocks are 80 by 48 pixels with 2 pixel joints, and odd rows are shifted by half a
            // block. In row 1, x = 40 gives 80 % 80 = 0, a joint; in row 0 the joints are at 0 and
            // 80.
            const bool mortar = int(q.y) % 48 < 2 || (int(q.x) + (row % 2) * 40) % 80 < 2;
            const Color block =
                Color::Lerp(Rgb(150, 190, 222), Rgb(176, 208, 234), frost.At(q.x, q.y));
            return mortar ? Color::Lerp(block, Rgb(128, 168, 206), 0.6f) : block;
        });
    // Pillars: a far pair inside the arch, a near pair at the edges.
    IcePillar(p, W * 0.2f, W * 0.27f, H * 0.3f, H * 0.86f, 0.55f);
    IcePillar(p, W * 0.73f, W * 0.8f, H * 0.3f, H * 0.86f, 0.55f);
    // The near pair is opaque, while the far pair's alpha of 0.55 lets the glow behind it through
    // and makes it look distant.
    IcePillar(p, W * 0.02f, W * 0.13f, H * 0.12f, H * 0.9f, 1.0f);
    IcePillar(p, W * 0.87f, W * 0.98f, H * 0.12f, H * 0.9f, 1.0f);
    // The beam across the top, with icicles.
    p.FillRect({0, H * 0.06f, W, H * 0.06f}, Rgb(196, 224, 246));
    p.FillRect({0, H * 0.105f, W, 6}, Rgb(140, 182, 220));
    p.FillRect({0, H * 0.06f, W, 4}, Rgb(240, 250, 255));
    p.FillAbove(
        [](float x) {
            // The twelfth power leaves narrow points about 35 pixels apart, and the noise varies
            // their length, so the icicles don't form a regular comb.
            const float spike =
                std::pow(std::fabs(std::sin(x * 0.09f)), 12.0f) * Noise::Line(x / 11.0f, 42);
            return H * 0.12f + 4 + spike * 60;
        },
        [](Vector2 q, float bottom) {
            // Palest at the tip, with the full blue reached 60 pixels above it.
            return Color::Lerp(Rgb(230, 246, 255), Rgb(170, 206, 236),
                               std::clamp((bottom - q.y) / 60.0f, 0.0f, 1.0f));
        });
    p.FillRect({0, 0, W, H * 0.06f}, Rgb(172, 206, 236));
    // The floor: polished ice with snow drifts at the front.
    p.FillBelow([](float) { return H * 0.88f; },
                [](Vector2 q, float top) {
                    return Color::Lerp(Rgb(186, 216, 240), Rgb(222, 238, 250),
                                       (q.y - top) / (H - top));
                });
    // The absolute value lets the drifts only rise, by up to 20 pixels from 0.95 H, in rounded
    // heaps with sharp dips between them.
    p.FillBelow([](float x) { return H * 0.95f - 20 * std::fabs(Wobble(x, 90, 43)); },
                Flat(Rgb(214, 232, 246)));
    // Glints.
    Rng rng(44);
    for (int i = 0; i < 40; ++i) {
        const Vector2 at{rng.Range(0, W), rng.Range(0, H)};
        const float r = rng.Range(3, 7);
        p.FillShape(
            {at.x - r, at.y - r, 2 * r, 2 * r},
            [&](Vector2 q) {
                // Four thin rays: a glint.
                const float dx = std::fabs(q.x - at.x), dy = std::fabs(q.y - at.y);
                // On an axis the edge lies r from the centre, on a diagonal only r / 6: with r = 6
                // the rays are 6 pixels long and the waist 1. This isn't a true distance, as it
                // grows about five times too fast across a ray.
                return std::min(dx * 5.0f + dy, dy * 5.0f + dx) - r;
            },
            Flat(Rgb(255, 255, 255, 0.75f)));
    }
    return Finish(p, "ICE TEMPLE");
}

// ---- CyberCity ------------------------------------------------------------------------------

namespace {

// A row of buildings standing on `ground`; windows lit at random in two colours.
void Skyline(Painter& p, float ground, float minHeight, float maxHeight, float minWidth,
             float maxWidth, Color body, Color edge, float lit, float windowAlpha,
             std::uint32_t seed) {
    Rng rng(seed);
    // Starts a random distance left of the picture, so the first building is usually cut by the
    // edge. The step is the building's width, so minWidth must be above zero for the loop to end.
    for (float x = -rng.Range(0, maxWidth); x < W;) {
        const float w = rng.Range(minWidth, maxWidth);
        const float h = rng.Range(minHeight, maxHeight);
        const float top = ground - h;
        // The building takes 3 pixels less than its step, which leaves a gap before the next one.
        p.FillRect({x, top, w - 3, h}, body);
        p.FillRect({x, top, w - 3, 2}, edge);
        if (rng.Next() < 0.3f)
            p.FillRect({x + w * 0.45f, top - 26, 2, 26}, edge);
        for (float wy = top + 10; wy < ground - 8; wy += 14) {
            // The last window starts more than 12 pixels before the step's end and is 5 wide, so
            // it stays clear of the wall's right edge.
            for (float wx = x + 6; wx < x + w - 12; wx += 10) {
                const float chance = rng.Next();
                if (chance > lit)
                    continue;
                // One draw decides both whether a window is lit and its colour. With lit = 0.3, a
                // chance below 0.21 is warm yellow, from there to 0.3 cyan, and above that dark.
                const Color c = chance < lit * 0.7f ? Rgb(255, 214, 130) : Rgb(110, 230, 255);
                p.FillRect({wx, wy, 5, 7}, c.WithAlpha(windowAlpha));
            }
        }
        x += w;
    }
}

} // namespace

Engine::SpritePtr BackgroundArt::CyberCity() {
    Painter p(Width, Height);
    const float horizon = H * 0.72f;
    p.VerticalGradient(0, horizon, Rgb(14, 10, 42), Rgb(104, 34, 108));
    Rng stars(51);
    for (int i = 0; i < 120; ++i)
        p.FillCircle({stars.Range(0, W), stars.Range(0, H * 0.45f)}, stars.Range(0.5f, 1.4f),
                     Rgb(255, 255, 255, stars.Range(0.3f, 0.8f)));
    // The setting sun: a striped disc on the horizon.
    const Vector2 sun{W * 0.24f, horizon - 190};
    p.Glow(sun, W * 0.7f, Rgb(255, 80, 160), 0.35f);
    p.FillShape(
        {sun.x - 100, sun.y - 100, 200, 200},
        [&](Vector2 q) {
            const float band = q.y - (sun.y - 10);
            // Slits repeat every 14 pixels from 10 above the sun's centre and widen on the way
            // down, from 2 pixels to 8 at the disc's lower edge.
            const bool gap = band > 0 && std::fmod(band, 14.0f) < 2.0f + band * 0.06f;
            // A positive distance counts as outside, so the slits stay unpainted and the sky and
            // glow show through.
            return gap ? 1.0f : Sdf::Circle(q, sun, 90);
        },
        [&](Vector2 q, float) {
            return Color::Lerp(Rgb(255, 214, 110), Rgb(255, 70, 150),
                               std::clamp((q.y - (sun.y - 90)) / 180.0f, 0.0f, 1.0f));
        });
    Skyline(p, horizon, 80, 260, 34, 70, Rgb(52, 24, 86), Rgb(170, 80, 200), 0.18f, 0.5f, 52);
    // The nearer row is taller, darker and more brightly lit than the one behind it, and stands 12
    // pixels lower, exactly where the floor begins.
    Skyline(p, horizon + 12, 120, 420, 50, 96, Rgb(26, 14, 48), Rgb(80, 220, 255), 0.3f, 0.9f, 53);
    // The floor: a dark plane with a neon grid running to the horizon.
    p.FillBelow(
        [&](float) { return horizon + 12; },
        [&](Vector2 q, float top) {
            const float depth = (q.y - top) / (H - top);
            const float lane = (q.x - W / 2) / std::max(0.02f, depth + 0.04f);
            // How far the point is from the nearest lengthwise line, from 0 to 30 lanes. The shift
            // by 10000 is there because fmod keeps the sign of its argument and lanes left of the
            // centre are negative.
            const float across = std::fabs(std::fmod(lane + 10000.0f, 60.0f) - 30.0f);
            // Twelve cross lines, in equal steps of the square root of the depth, so their spacing
            // grows towards the viewer.
            const float row = std::fmod(std::sqrt(depth) * 12.0f, 1.0f);
            // Multiplying by the depth turns lanes back into pixels, so the lines are equally
            // thick near and far: full brightness within 0.67 pixels, none beyond 1.78.
            const float lineV = std::clamp(1.6f - across * (depth + 0.04f) * 0.9f, 0.0f, 1.0f);
            const float lineH = std::clamp(1.0f - std::fabs(row - 0.5f) * 2.0f, 0.0f, 1.0f);
            float sharp = lineH * lineH;
            for (int i = 0; i < 4; ++i)
                sharp *= sharp; // lineH to the 32nd: a thin bright line
            const float glow = std::max(lineV, sharp);
            // The square root of the depth fades the grid out towards the horizon, where its lines
            // crowd together.
            return Color::Lerp(Rgb(18, 8, 34), Rgb(255, 60, 200), glow * std::sqrt(depth) * 0.85f);
        });
    p.Glow({W / 2, horizon + 12}, W * 0.6f, Rgb(255, 90, 200), 0.2f);
    return Finish(p, "CYBER CITY");
}

// The order must match the cases of Picture. The same strings name the sprites in Finish, so a
// renamed background has to change in both places.
const std::array<std::string, BackgroundArt::Count>& BackgroundArt::Names() {
    static const std::array<std::string, Count> names = {"FOREST", "LAVA CAVE", "ICE TEMPLE",
                                                         "CYBER CITY"};
    return names;
}

// Paints the picture anew on each call, which is costly, so a caller should keep the result. An
// index outside 0 to 3 gives the city.
Engine::SpritePtr BackgroundArt::Picture(int index) {
    switch (index) {
    case 0:
        return Forest();
    case 1:
        return LavaCave();
    case 2:
        return IceTemple();
    default:
        return CyberCity();
    }
}

} // namespace Stackfall::Content
