// Text layout with the built-in font, whose metrics are exact: at pixel size 10 every glyph
// advances 6 pixels and a line is 12 pixels high.
#include "engine/render/TextLayout.h"
#include "engine/render/BuiltinFont.h"
#include "engine/render/FontService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// The tests derive their expected numbers from these three, so the advance and line height have to
// change along with the size.
constexpr int Size = 10;
constexpr float Advance = 6;
constexpr float LineHeight = 12;

class TextLayoutTest : public ::testing::Test {
protected:
    // The expected numbers hold for the built-in font alone, so the font is set anew before each
    // test and not left as another test had it.
    void SetUp() override { FontService::Install(nullptr); }

    // Turns the line ranges back into strings. begin and end are byte offsets into the text, not
    // counts of letters. On the way it checks that each line's stored width is that of the text it
    // keeps, without the spaces dropped at the break.
    static std::vector<std::string> Lines(std::string_view text, float maxWidth, bool wrap) {
        std::vector<TextLine> lines;
        TextLayout::BreakLines(text, Size, maxWidth, wrap, lines);
        std::vector<std::string> result;
        for (const auto& l : lines) {
            result.emplace_back(text.substr(l.begin, l.end - l.begin));
            EXPECT_FLOAT_EQ(l.width, TextLayout::MeasureLine(result.back(), Size)) << result.back();
        }
        return result;
    }
};

struct BreakCase {
    const char* text;
    float maxWidth;
    bool wrap;
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, BreaksAtNewlinesAndSpacesAndInsideTooLongWords) {
    // At 6 pixels a glyph, 40 pixels hold six glyphs and 30 hold exactly five, so a line as wide
    // as the limit still fits. Spaces at a break or at the end are dropped, a final newline opens
    // one more empty line, and empty text still gives one line. In the last no-break case the name
    // is nine glyphs, 54 pixels against 40, so it is broken at its no-break space before any
    // letters are split.
    const BreakCase cases[] = {
        {"hello world", 1000, true, {"hello world"}},
        {"hello world", 40, true, {"hello", "world"}},
        {"hello world", 40, false, {"hello world"}},
        {"a\nb", 1000, false, {"a", "b"}},
        {"a\n\nb\n", 1000, true, {"a", "", "b", ""}},
        {"one   two", 20, true, {"one", "two"}},
        {"abcdefghij", 30, true, {"abcde", "fghij"}},
        {"go abcdefgh", 30, true, {"go", "abcde", "fgh"}},
        {"trailing   ", 1000, true, {"trailing"}},
        {"line one\r\nline two", 1000, true, {"line one", "line two"}},
        {"¿Añadir la canción?", 55, true, {"¿Añadir", "la", "canción?"}},
        // No-break spaces keep a name whole, unless it is wider than the line.
        {"el fondo CUEVA\u00A0DE\u00A0LAVA", 80, true, {"el fondo", "CUEVA\u00A0DE\u00A0LAVA"}},
        {"fondo CUEVA\u00A0DE\u00A0LAVA", 60, true, {"fondo", "CUEVA\u00A0DE", "LAVA"}},
        {"ab\u00A0cdefgh", 40, true, {"ab", "cdefgh"}},
        {"", 100, true, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.maxWidth, c.wrap), c.lines) << '"' << c.text << '"';
}

TEST_F(TextLayoutTest, MeasuresCodePointsNotBytes) {
    // Seven letters, but eight bytes in UTF-8, because the accented one takes two.
    EXPECT_FLOAT_EQ(TextLayout::MeasureLine("canción", Size), 7 * Advance);
    EXPECT_FLOAT_EQ(TextLayout::MeasureLine("ÁÉÍÓÚÑÜ¡¿", Size), 9 * Advance);
    // The limit of 40 breaks the text in two, so the block is as wide as its widest line, 30, and
    // two lines or 24 pixels high.
    const Vector2 block = TextLayout::Measure("hello world", Size, 40, true);
    EXPECT_FLOAT_EQ(block.x, 5 * Advance);
    EXPECT_FLOAT_EQ(block.y, 2 * LineHeight);
}

TEST_F(TextLayoutTest, TheLettersOfEveryLanguageHaveTheirOwnGlyphs) {
    for (char32_t cp : {U'á', U'é', U'í', U'ó', U'ú', U'ñ', U'ü', U'Á', U'É', U'Í', U'Ó', U'Ú',
                        U'Ñ', U'Ü', U'¿', U'¡', U'à', U'â', U'ç', U'è', U'ê', U'ë', U'î', U'ï',
                        U'ô', U'ù', U'û', U'À', U'Â', U'Ç', U'È', U'Ê', U'Î', U'Ô', U'Û', U'ä',
                        U'ö', U'ß', U'Ä', U'Ö', U'ã', U'õ', U'Ã', U'Õ', U'«', U'»'}) {
        EXPECT_TRUE(BuiltinFont::HasGlyph(cp)) << int(cp);
        auto& font = FontService::Get();
        // This reference is still read after the plain letter is fetched below, so a later
        // GetGlyph must not move glyphs already handed out.
        const Glyph& accented = font.GetGlyph(cp, 20);
        ASSERT_NE(accented.atlas, nullptr);
        // The accent adds ink above the plain letter (or below, for the inverted marks).
        EXPECT_NE(accented.src, font.GetGlyph(U'a', 20).src);
    }
    // Shows that HasGlyph can also say no; otherwise the checks above would prove nothing.
    EXPECT_FALSE(BuiltinFont::HasGlyph(U'€'));
}

struct AlignCase {
    TextAlign align;
    float x, y; // expected origin of the text block
};

TEST_F(TextLayoutTest, AlignsTheBlockInsideTheRectangle) {
    // The free space is 48 across and 36 down. Centring adds half of it, giving x 124 and y 218,
    // and aligning right or low adds all of it, giving 148 and 236.
    const RectF rect{100, 200, 60, 48}; // "ab" is 12 x 12
    const AlignCase cases[] = {
        {TextAlign::UpperLeft, 100, 200},    {TextAlign::UpperCenter, 124, 200},
        {TextAlign::UpperRight, 148, 200},   {TextAlign::MiddleLeft, 100, 218},
        {TextAlign::MiddleCenter, 124, 218}, {TextAlign::LowerRight, 148, 236},
    };
    const Glyph& a = FontService::Get().GetGlyph(U'a', Size);
    // Working storage for the broken lines, owned by the caller and handed to Draw again and
    // again.
    std::vector<TextLine> scratch;
    for (const auto& c : cases) {
        DrawList list;
        TextLayout::Draw(list, "ab", Size, rect, c.align, Color::White(), false, false, scratch);
        ASSERT_EQ(list.Size(), 2u);
        const DrawCommand& first = list.Commands()[0];
        // A glyph's quad starts at its ink, not at the origin of the line, so its own offset is
        // added to the expected corner of the block.
        EXPECT_FLOAT_EQ(first.dst.x, c.x + a.offsetX) << int(c.align);
        EXPECT_FLOAT_EQ(first.dst.y, c.y + a.offsetY) << int(c.align);
        EXPECT_FLOAT_EQ(list.Commands()[1].dst.x - first.dst.x, Advance);
        EXPECT_EQ(first.texture, a.atlas);
        EXPECT_EQ(first.src, a.src);
    }
}

TEST_F(TextLayoutTest, VerticalClippingDropsLinesThatDoNotFit) {
    std::vector<TextLine> scratch;
    // The rectangle is 30 pixels high. Two lines take 24 and a third would end at 36, so with
    // clipping it is left out whole, not cut: four glyphs remain of six.
    const RectF rect{0, 0, 1000, 2.5f * LineHeight};
    DrawList clipped, overflowing;
    TextLayout::Draw(clipped, "ab\ncd\nef", Size, rect, TextAlign::UpperLeft, Color::White(), true,
                     true, scratch);
    TextLayout::Draw(overflowing, "ab\ncd\nef", Size, rect, TextAlign::UpperLeft, Color::White(),
                     true, false, scratch);
    EXPECT_EQ(clipped.Size(), 4u);
    EXPECT_EQ(overflowing.Size(), 6u);
    for (const auto& c : clipped.Commands())
        EXPECT_LE(c.dst.y + c.dst.h, rect.h);
}

TEST_F(TextLayoutTest, SpacesDrawNothingAndBrokenUtf8DrawsABox) {
    std::vector<TextLine> scratch;
    DrawList list;
    TextLayout::Draw(list, "a b", Size, {0, 0, 100, 20}, TextAlign::UpperLeft, Color(1, 0, 0, 1),
                     false, false, scratch);
    ASSERT_EQ(list.Size(), 2u);
    // The space adds no command but still moves the pen, so the letters are two advances apart.
    EXPECT_FLOAT_EQ(list.Commands()[1].dst.x - list.Commands()[0].dst.x, 2 * Advance);
    EXPECT_EQ(list.Commands()[0].color, Color(1, 0, 0, 1));

    DrawList broken;
    // The last byte opens a two-byte sequence that the text never finishes. It must still give one
    // visible quad and must not read past the end.
    TextLayout::Draw(broken, "x\xC3", Size, {0, 0, 100, 20}, TextAlign::UpperLeft, Color::White(),
                     false, false, scratch);
    ASSERT_EQ(broken.Size(), 2u);
    // These are the first two bytes of a three-byte sequence, and each counts as a glyph of its
    // own.
    EXPECT_FLOAT_EQ(TextLayout::MeasureLine("\xE2\x82", Size), 2 * Advance); // two bad bytes
}

TEST_F(TextLayoutTest, BuiltinFontScalesWithPixelSize) {
    auto& font = FontService::Get();
    // The line height is 1.2 times the pixel size, so 48 at 40, matching 12 at 10.
    EXPECT_FLOAT_EQ(font.LineHeight(40), 48);
    const Glyph& small = font.GetGlyph(U'H', 10);
    const Glyph& large = font.GetGlyph(U'H', 40);
    EXPECT_FLOAT_EQ(large.advance, 4 * small.advance);
    // The advance scales exactly, but the glyph's height in the atlas is allowed one pixel of
    // rounding.
    EXPECT_NEAR(large.src.h, 4 * small.src.h, 1.0f);
    // Capital H: full ink on its left column, none between the bars in the middle.
    const Texture& atlas = *large.atlas;
    // src is in atlas pixels. Both samples are taken two rows below the glyph's top, above the
    // crossbar, where the middle column has to be empty.
    const int x = int(large.src.x), y = int(large.src.y);
    EXPECT_EQ(atlas.At(x + 1, y + 2).a, 255);
    EXPECT_EQ(atlas.At(x + int(large.src.w) / 2, y + 2).a, 0);
}

} // namespace
