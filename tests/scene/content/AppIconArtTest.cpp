// The icon is painted afresh at each installed size: each must show the same picture as the largest
// (compared region by region, so a block drawn at the wrong place or scale shows), on a tile
// with clear corners.
#include "scene/content/AppIconArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Stackfall::Content::AppIconArt;

constexpr int Regions = 8;

struct Mean {
    double r = 0, g = 0, b = 0, a = 0;
};

// The mean premultiplied colour of each of Regions x Regions equal squares.
std::array<Mean, Regions * Regions> RegionMeans(const Engine::Texture& icon) {
    std::array<Mean, Regions * Regions> means{};
    const int side = icon.Width() / Regions;
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            const Engine::Rgba8 p = icon.At(x, y);
            const double alpha = p.a / 255.0;
            Mean& m = means[std::size_t((y / side) * Regions + x / side)];
            m.r += p.r * alpha, m.g += p.g * alpha, m.b += p.b * alpha, m.a += p.a;
        }
    }
    for (Mean& m : means) {
        const double n = double(side) * side;
        m = {m.r / n, m.g / n, m.b / n, m.a / n};
    }
    return means;
}

TEST(AppIconArt, EverySizeShowsThePictureOfTheLargest) {
    const auto largest = AppIconArt::Draw(AppIconArt::DesktopSizes.back());
    const auto reference = RegionMeans(*largest);
    for (const int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const auto icon = AppIconArt::Draw(size);
        ASSERT_EQ(icon->Width(), size);
        ASSERT_EQ(icon->Height(), size);
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon->At(x, y).a, 0) << "corner " << x << "," << y;
        const auto means = RegionMeans(*icon);
        const double tolerance = 12;
        for (std::size_t i = 0; i < means.size(); ++i) {
            EXPECT_NEAR(means[i].r, reference[i].r, tolerance) << "region " << i;
            EXPECT_NEAR(means[i].g, reference[i].g, tolerance) << "region " << i;
            EXPECT_NEAR(means[i].b, reference[i].b, tolerance) << "region " << i;
            EXPECT_NEAR(means[i].a, reference[i].a, tolerance) << "region " << i;
        }
    }
}

TEST(AppIconArt, TheTileIsOpaqueAndTheBlocksAreColoured) {
    const auto icon = AppIconArt::Draw(256);
    const auto means = RegionMeans(*icon);
    int colourful = 0;
    for (int ry = 1; ry < Regions - 1; ++ry) {
        for (int rx = 1; rx < Regions - 1; ++rx) {
            const Mean& m = means[std::size_t(ry * Regions + rx)];
            EXPECT_GT(m.a, 250) << "inside the tile, region " << rx << "," << ry;
            colourful +=
                std::fmax(m.r, std::fmax(m.g, m.b)) - std::fmin(m.r, std::fmin(m.g, m.b)) > 60;
        }
    }
    // Eleven of the sixteen board cells hold a block: well over a third of the inner regions.
    EXPECT_GE(colourful, 12);
}

// A launcher may cut a maskable icon to any shape holding the circle of 0.4 of its size: the
// icon has no clear pixel to show through, and no block reaches outside that circle.
TEST(AppIconArt, TheMaskableIconFillsItsSquareAndKeepsTheBoardInTheSafeCircle) {
    for (const int size : {192, 512}) {
        SCOPED_TRACE(size);
        const auto icon = AppIconArt::DrawMaskable(size);
        ASSERT_EQ(icon->Width(), size);
        ASSERT_EQ(icon->Height(), size);
        int colourfulInside = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Engine::Rgba8 p = icon->At(x, y);
                ASSERT_EQ(p.a, 255) << x << "," << y;
                const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
                const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
                if (std::hypot(dx, dy) > 0.4 * size)
                    ASSERT_LT(spread, 90) << "a block outside the safe circle at " << x << "," << y;
                else
                    colourfulInside += spread > 90;
            }
        }
        EXPECT_GT(colourfulInside, size * size / 10);
    }
}

} // namespace
