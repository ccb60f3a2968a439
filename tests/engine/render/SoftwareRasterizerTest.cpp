// The software rasteriser on small targets, pixel by pixel.
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Also serves to work out expected values: a 1 x 1 target holds the clear colour exactly as Fill
// stores it, with the same rounding.
Texture Target(int w, int h, Color clear) {
    Texture t(w, h);
    SoftwareRasterizer::Fill(t, clear);
    return t;
}

// The smooth flag chooses how the two texels are sampled: blended when true, the nearest one when
// false.
std::shared_ptr<Texture> TwoPixels(Rgba8 left, Rgba8 right, bool smooth) {
    auto t = std::make_shared<Texture>(2, 1);
    t->At(0, 0) = left;
    t->At(1, 0) = right;
    t->smooth = smooth;
    return t;
}

constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};
constexpr Rgba8 White{255, 255, 255, 255};

struct BlendCase {
    const char* name;
    Color clear;
    Color quad;
    Rgba8 expected;
};

TEST(SoftwareRasterizer, BlendsSolidQuadsWithStraightAlpha) {
    // Half of 255 is 127.5 and rounds to 128. In the last case the target is transparent, so the
    // red stays at the full 255 and only alpha is halved: colours are stored straight, not
    // multiplied by alpha.
    const BlendCase cases[] = {
        {"opaque", Color::Black(), Color(1, 0, 0, 1), {255, 0, 0, 255}},
        {"half over black", Color::Black(), Color(1, 0, 0, 0.5f), {128, 0, 0, 255}},
        {"half white over blue", Color(0, 0, 1, 1), Color(1, 1, 1, 0.5f), {128, 128, 255, 255}},
        {"invisible", Color(0, 1, 0, 1), Color(1, 0, 0, 0), {0, 255, 0, 255}},
        {"half over clear", Color::Clear(), Color(1, 0, 0, 0.5f), {255, 0, 0, 128}},
    };
    for (const auto& c : cases) {
        Texture t = Target(4, 4, c.clear);
        // Without a texture the quad is plain colour. It covers columns and rows 1 and 2, so (1,
        // 1) and (2, 2) are its first and last pixels and (0, 0) and (3, 3) lie just outside.
        SoftwareRasterizer::DrawQuad({nullptr, {}, {1, 1, 2, 2}, c.quad, 0}, t);
        EXPECT_EQ(t.At(1, 1), c.expected) << c.name;
        EXPECT_EQ(t.At(2, 2), c.expected) << c.name;
        EXPECT_EQ(t.At(0, 0), Target(1, 1, c.clear).At(0, 0)) << c.name << ": outside the quad";
        EXPECT_EQ(t.At(3, 3), Target(1, 1, c.clear).At(0, 0)) << c.name << ": outside the quad";
    }
}

TEST(SoftwareRasterizer, TintMultipliesTheTexture) {
    auto texture = TwoPixels(White, {255, 255, 255, 128}, false);
    Texture t = Target(2, 1, Color::Black());
    // The green tint leaves only the green of each white texel. The second texel's alpha of 128
    // then mixes it half and half with the opaque black target, giving 128 with alpha 255.
    SoftwareRasterizer::DrawQuad({texture.get(), {0, 0, 2, 1}, {0, 0, 2, 1}, Color(0, 1, 0, 1), 0},
                                 t);
    EXPECT_EQ(t.At(0, 0), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(t.At(1, 0), (Rgba8{0, 128, 0, 255}));
}

TEST(SoftwareRasterizer, NearestAndLinearSampling) {
    Texture nearest = Target(4, 1, Color::Black());
    Texture linear = Target(4, 1, Color::Black());
    const auto crisp = TwoPixels({0, 0, 0, 255}, White, false);
    const auto smooth = TwoPixels({0, 0, 0, 255}, White, true);
    SoftwareRasterizer::DrawQuad({crisp.get(), {0, 0, 2, 1}, {0, 0, 4, 1}, Color::White(), 0},
                                 nearest);
    SoftwareRasterizer::DrawQuad({smooth.get(), {0, 0, 2, 1}, {0, 0, 4, 1}, Color::White(), 0},
                                 linear);
    const int crispExpected[] = {0, 0, 255, 255};
    // Target pixel centres fall at 0.25, 0.75, 1.25 and 1.75 in the source, whose texel centres
    // are at 0.5 and 1.5. The inner two are a quarter and three quarters of the way across, so 64
    // and 191; the outer two lie beyond the texel centres and take the edge value.
    const int smoothExpected[] = {0, 64, 191, 255}; // clamped at the edges, blended inside
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(nearest.At(x, 0).r, crispExpected[x]) << x;
        EXPECT_NEAR(linear.At(x, 0).r, smoothExpected[x], 1) << x;
    }
}

TEST(SoftwareRasterizer, SamplesOnlyInsideTheSourceRectangle) {
    // An atlas of two cells; drawing the red cell smoothly must not pick up the blue one.
    const auto atlas = TwoPixels(Red, Blue, true);
    Texture t = Target(4, 4, Color::Black());
    // The last column samples at 0.875, past the red texel's centre at 0.5, where blending without
    // a limit would mix in more than a third of blue.
    SoftwareRasterizer::DrawQuad({atlas.get(), {0, 0, 1, 1}, {0, 0, 4, 4}, Color::White(), 0}, t);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(t.At(x, 2), Red) << x;
}

TEST(SoftwareRasterizer, RotatesClockwiseAboutTheCentreAndMirrorsFirst) {
    // A 4 x 2 bar, red on the left half and blue on the right, turned a quarter clockwise:
    // the red half ends up on top. Mirroring happens inside the quad, before it turns.
    const auto bar = TwoPixels(Red, Blue, false);
    struct Case {
        float degrees;
        bool flipX;
        int x, y;
        Rgba8 expected;
    };
    // The bar covers x 2 to 6 and y 2 to 4 around the centre (4, 3). After a quarter turn it
    // covers x 3 to 5 and y 1 to 5, so (4, 1) lies in its top half and (4, 4) in its bottom half.
    const Case cases[] = {
        {0, false, 3, 3, Red},
        {0, false, 5, 3, Blue},
        {90, false, 4, 1, Red},
        {90, false, 4, 4, Blue},
        {90, false, 1, 3, {0, 0, 0, 255}},
        {180, false, 5, 3, Red},
        {-90, false, 4, 4, Red},
        {0, true, 3, 3, Blue},
        {90, true, 4, 1, Blue},
    };
    for (const auto& c : cases) {
        Texture t = Target(8, 7, Color::Black());
        DrawCommand command{bar.get(), {0, 0, 2, 1}, {2, 2, 4, 2}, Color::White(), c.degrees};
        command.flipX = c.flipX;
        SoftwareRasterizer::DrawQuad(command, t);
        EXPECT_EQ(t.At(c.x, c.y), c.expected)
            << c.degrees << (c.flipX ? " mirrored" : "") << " at " << c.x << "," << c.y;
    }
}

TEST(SoftwareRasterizer, DrawListClearsThenDrawsInOrderAndClipsToTheTarget) {
    DrawList list;
    list.clearColor = Color(0, 0, 1, 1);
    // Ends at 2 on both axes, so only pixels 0 and 1 of each are on the target. The green quad
    // then covers (1, 1), and (3, 3) is touched by neither and keeps the clear colour.
    list.AddSolid({-10, -10, 12, 12}, Color(1, 0, 0, 1)); // mostly off the target
    list.AddSolid({1, 1, 2, 2}, Color(0, 1, 0, 1));       // drawn over it
    // Not filled beforehand: Draw itself has to lay down the list's clear colour.
    Texture t(4, 4);
    SoftwareRasterizer::Draw(list, t);
    EXPECT_EQ(t.At(0, 0), Red);
    EXPECT_EQ(t.At(1, 1), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(t.At(3, 3), Blue);
}

} // namespace
