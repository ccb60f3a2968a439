// ScreenShape: what --size and --safe-area accept and what they refuse.
#include "scene/ScreenShape.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Engine::RectF;
using Engine::Vector2;
using Stackfall::ScreenShape;

TEST(ScreenShape, SizesAreWholeWidthsAndHeights) {
    struct Case {
        const char* text;
        // Empty when the text must be refused; an accepted text has to give exactly this width and
        // height.
        std::optional<Vector2> size;
    };
    // The limits are tested from both sides: 1 and 16384 pass, 0 and 16385 do not. The
    // twenty-digit width is too large for a 64-bit integer, so it must be refused, not wrapped
    // into range.
    const Case cases[] = {
        {"1920x1080", Vector2{1920, 1080}},
        {"320x480", Vector2{320, 480}},
        {"1x1", Vector2{1, 1}},
        {"16384x16384", Vector2{16384, 16384}},
        {"0x0", std::nullopt},
        {"0x480", std::nullopt},
        {"16385x100", std::nullopt},
        {"-640x480", std::nullopt},
        {"640 x 480", std::nullopt},
        {"640X480", std::nullopt},
        {"640x", std::nullopt},
        {"x480", std::nullopt},
        {"640x480x2", std::nullopt},
        {"1e3x480", std::nullopt},
        {"99999999999999999999x1", std::nullopt},
        {"", std::nullopt},
        {"big", std::nullopt},
    };
    // The optionals are compared whole, so a wrongly accepted text fails just as a wrong size
    // does.
    for (const Case& k : cases)
        EXPECT_EQ(ScreenShape::ParseSize(k.text), k.size) << k.text;
}

TEST(ScreenShape, SafeAreasAreFourWholeNumbersWithAnExtent) {
    struct Case {
        const char* text;
        std::optional<RectF> area;
    };
    // Zero is a valid offset but not a valid height, and a space after a comma is enough to refuse
    // the text.
    const Case cases[] = {
        {"0,100,1080,1720", RectF{0, 100, 1080, 1720}},
        {"0,0,1,1", RectF{0, 0, 1, 1}},
        {"0,100,1080,0", std::nullopt},
        {"0,100,1080", std::nullopt},
        {"0,100,1080,1720,5", std::nullopt},
        {"-5,100,1080,1720", std::nullopt},
        {"0;100;1080;1720", std::nullopt},
        {"0, 100, 1080, 1720", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ScreenShape::ParseArea(k.text), k.area) << k.text;
}

// A notch at the top and a gesture bar at the bottom of a 2340-pixel screen.
TEST(ScreenShape, AnAreaFromTheTopBecomesOneFromTheBottom) {
    // Only y changes: 2340 - (120 + 2160) leaves 60 pixels below the area.
    EXPECT_EQ(ScreenShape::FromBottom({0, 120, 1080, 2160}, 2340), (RectF{0, 60, 1080, 2160}));
}

} // namespace
