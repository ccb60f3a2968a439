// Text through a DrawContext with the built-in font (at pixel size 10 a glyph advances 6
// pixels): a line too wide for its rectangle is drawn smaller to fit when asked to shrink, and
// keeps its size when it fits or is not asked.
#include "engine/render/DrawContext.h"
#include "engine/render/FontService.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Engine;

namespace {

struct Drawn {
    float left = 1e9f, right = -1e9f, height = 0;
};

Drawn DrawText(const char* text, float boxWidth, bool shrink, bool bold) {
    DrawList list;
    std::vector<TextLine> scratch;
    DrawContext context(list, {1000, 1000}, scratch);
    TextStyle style;
    style.fontSize = 20;
    style.alignment = TextAlign::MiddleCenter;
    style.bold = bold;
    style.shrinkToFit = shrink;
    const LocalRect rect{100, 100, boxWidth, 40};
    context.Text(text, rect, style);
    Drawn drawn;
    for (const DrawCommand& glyph : list.Commands()) {
        drawn.left = std::min(drawn.left, glyph.dst.x);
        drawn.right = std::max(drawn.right, glyph.dst.x + glyph.dst.w);
        drawn.height = std::max(drawn.height, glyph.dst.h);
    }
    const RectF box = context.WindowBounds(rect);
    drawn.left -= box.x;
    drawn.right -= box.x;
    return drawn;
}

TEST(DrawContextText, ALineTooWideShrinksIntoItsRectangleOnlyWhenAsked) {
    FontService::Install(nullptr);
    const float fullHeight = DrawText("12", 200, false, false).height;
    struct Case {
        const char* text;
        float boxWidth;
        bool shrink, bold;
        bool fits; // every glyph inside the box, a quarter of the size clear each side
        bool fullSize;
    };
    const Case cases[] = {
        {"1234567890", 200, true, false, true, true},  // 120 of 200: as it is
        {"1234567890", 80, false, false, false, true}, // spills, as before
        {"1234567890", 80, true, false, true, false},
        {"1234567890", 80, true, true, true, false},
        {"2147483647 2147483647", 60, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.boxWidth);
        const Drawn d = DrawText(c.text, c.boxWidth, c.shrink, c.bold);
        const float clear = 0.25f * 20;
        EXPECT_EQ(d.left >= clear && d.right <= c.boxWidth - clear, c.fits)
            << d.left << ".." << d.right;
        EXPECT_EQ(d.height == fullHeight, c.fullSize) << d.height;
    }
}

} // namespace
