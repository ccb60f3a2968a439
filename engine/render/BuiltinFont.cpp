// The built-in alphabet and its rasterisation.
//
// Glyphs are drawn on a grid of 5 columns and 11 rows of font units: two rows above the
// capitals for accents, seven rows of capital height (lower case uses the lower five), two
// rows of descender. A unit is a tenth of the pixel size; a line is 12 units, a glyph advances
// 6. Each size gets its own bitmaps, with the coverage of the unit squares as alpha, so large
// text stays sharp and odd sizes stay even.
#include "engine/render/BuiltinFont.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

constexpr int Columns = 5;
constexpr int Rows = 11;
constexpr int CapTop = 2;        // first row of the capital height
constexpr float UnitsPerEm = 10; // pixel size = 10 units
constexpr float LineUnits = 12;
constexpr float AdvanceUnits = 6;
// Half a unit on the left, five columns and the half unit left over on the right make up the
// advance of 6.
constexpr float LeftBearingUnits = 0.5f;
// Likewise half a unit above and below the 11 rows makes up the line of 12.
constexpr float TopMarginUnits = 0.5f;
// GetGlyph and LineHeight both clamp to 1..MaxPixelSize, which bounds the size of a bitmap.
constexpr int MaxPixelSize = 1024;

using Bits = std::array<std::uint8_t, Rows>; // bit 4 is the leftmost column

struct Drawing {
    char32_t codepoint;
    // Rows of '#' (ink) and '.', separated by spaces: seven rows from the capital top, then
    // optionally two descender rows.
    std::string_view rows;
};

// clang-format off
constexpr Drawing Alphabet[] = {
    {U'!', "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#.."},
    {U'"', ".#.#. .#.#. .#.#. ..... ..... ..... ....."},
    {U'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {U'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {U'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {U'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {U'\'', "..#.. ..#.. ..#.. ..... ..... ..... ....."},
    {U'(', "...#. ..#.. .#... .#... .#... ..#.. ...#."},
    {U')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#..."},
    {U'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ....."},
    {U'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ....."},
    {U',', "..... ..... ..... ..... ..... .##.. ..#.. .#... ....."},
    {U'-', "..... ..... ..... .###. ..... ..... ....."},
    {U'.', "..... ..... ..... ..... ..... .##.. .##.."},
    {U'/', "..... ....# ...#. ..#.. .#... #.... ....."},
    {U'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {U'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {U'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {U'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {U'5', "##### #.... ####. ....# ....# #...# .###."},
    {U'6', "..##. .#... #.... ####. #...# #...# .###."},
    {U'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {U'8', ".###. #...# #...# .###. #...# #...# .###."},
    {U'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {U':', "..... .##.. .##.. ..... .##.. .##.. ....."},
    {U';', "..... .##.. .##.. ..... .##.. ..#.. .#..."},
    {U'<', "...#. ..#.. .#... #.... .#... ..#.. ...#."},
    {U'=', "..... ..... ##### ..... ##### ..... ....."},
    {U'>', ".#... ..#.. ...#. ....# ...#. ..#.. .#..."},
    {U'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {U'@', ".###. #...# ....# .##.# #.#.# #.#.# .###."},
    {U'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {U'B', "####. #...# #...# ####. #...# #...# ####."},
    {U'C', ".###. #...# #.... #.... #.... #...# .###."},
    {U'D', "###.. #..#. #...# #...# #...# #..#. ###.."},
    {U'E', "##### #.... #.... ####. #.... #.... #####"},
    {U'F', "##### #.... #.... ####. #.... #.... #...."},
    {U'G', ".###. #...# #.... #.### #...# #...# .####"},
    {U'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {U'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {U'L', "#.... #.... #.... #.... #.... #.... #####"},
    {U'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {U'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {U'O', ".###. #...# #...# #...# #...# #...# .###."},
    {U'P', "####. #...# #...# ####. #.... #.... #...."},
    {U'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {U'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {U'S', ".#### #.... #.... .###. ....# ....# ####."},
    {U'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'U', "#...# #...# #...# #...# #...# #...# .###."},
    {U'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {U'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {U'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {U'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {U'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {U'[', ".###. .#... .#... .#... .#... .#... .###."},
    {U'\\', "..... #.... .#... ..#.. ...#. ....# ....."},
    {U']', ".###. ...#. ...#. ...#. ...#. ...#. .###."},
    {U'^', "..#.. .#.#. #...# ..... ..... ..... ....."},
    {U'_', "..... ..... ..... ..... ..... ..... ..... ##### ....."},
    {U'`', ".#... ..#.. ..... ..... ..... ..... ....."},
    {U'a', "..... ..... .###. ....# .#### #...# .####"},
    {U'b', "#.... #.... #.##. ##..# #...# #...# ####."},
    {U'c', "..... ..... .###. #.... #.... #...# .###."},
    {U'd', "....# ....# .##.# #..## #...# #...# .####"},
    {U'e', "..... ..... .###. #...# ##### #.... .###."},
    {U'f', "..##. .#..# .#... ###.. .#... .#... .#..."},
    {U'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {U'h', "#.... #.... #.##. ##..# #...# #...# #...#"},
    {U'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###."},
    {U'j', "...#. ..... ..##. ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#."},
    {U'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'm', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {U'n', "..... ..... #.##. ##..# #...# #...# #...#"},
    {U'o', "..... ..... .###. #...# #...# #...# .###."},
    {U'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {U'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {U'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {U's', "..... ..... .###. #.... .###. ....# ####."},
    {U't', ".#... .#... ###.. .#... .#... .#..# ..##."},
    {U'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {U'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {U'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {U'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {U'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {U'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {U'{', "...#. ..#.. ..#.. .#... ..#.. ..#.. ...#."},
    {U'|', "..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'}', ".#... ..#.. ..#.. ...#. ..#.. ..#.. .#..."},
    {U'~', "..... ..... .#... #.#.# ...#. ..... ....."},
    {U'¡', "..... ..... ..#.. ..... ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'¿', "..... ..... ..#.. ..... ..#.. .#... #.... #...# .###."},
    {U'°', ".##.. #..#. .##.. ..... ..... ..... ....."},
    {U'·', "..... ..... ..... ..#.. ..... ..... ....."},
    {U'…', "..... ..... ..... ..... ..... ..... #.#.#"},
    {U'—', "..... ..... ..... ##### ..... ..... ....."},
    {U'×', "..... #...# .#.#. ..#.. .#.#. #...# ....."},
    {U'ı', "..... ..... .##.. ..#.. ..#.. ..#.. .###."}, // dotless i, the base of í
    {U'ß', ".##.. #..#. #.#.. #..#. #...# #...# #.##."},
    {U'«', "..... ..... ..#.# .#.#. #.#.. .#.#. ..#.#"},
    {U'»', "..... ..... #.#.. .#.#. ..#.# .#.#. #.#.."},
};
// clang-format on

enum class Mark { Acute, Grave, Circumflex, Tilde, Diaeresis, Cedilla };

// A letter put together on lookup from the drawing of its base and a mark. The base must have its
// own entry in Alphabet, because DrawingOf uses the result without checking it. The small i forms
// build on the dotless ı: the dot of a plain i lies in the first capital row, so the letter would
// be taken for a capital and keep its dot under the mark.
struct Accented {
    char32_t codepoint;
    char32_t base;
    Mark mark;
};

// The accented letters of Latin-1 that Spanish, French, German and Portuguese write.
constexpr Accented AccentedLetters[] = {
    {U'á', U'a', Mark::Acute},      {U'é', U'e', Mark::Acute},      {U'í', U'ı', Mark::Acute},
    {U'ó', U'o', Mark::Acute},      {U'ú', U'u', Mark::Acute},      {U'ñ', U'n', Mark::Tilde},
    {U'ü', U'u', Mark::Diaeresis},  {U'Á', U'A', Mark::Acute},      {U'É', U'E', Mark::Acute},
    {U'Í', U'I', Mark::Acute},      {U'Ó', U'O', Mark::Acute},      {U'Ú', U'U', Mark::Acute},
    {U'Ñ', U'N', Mark::Tilde},      {U'Ü', U'U', Mark::Diaeresis},  {U'à', U'a', Mark::Grave},
    {U'è', U'e', Mark::Grave},      {U'ì', U'ı', Mark::Grave},      {U'ò', U'o', Mark::Grave},
    {U'ù', U'u', Mark::Grave},      {U'À', U'A', Mark::Grave},      {U'È', U'E', Mark::Grave},
    {U'Ì', U'I', Mark::Grave},      {U'Ò', U'O', Mark::Grave},      {U'Ù', U'U', Mark::Grave},
    {U'â', U'a', Mark::Circumflex}, {U'ê', U'e', Mark::Circumflex}, {U'î', U'ı', Mark::Circumflex},
    {U'ô', U'o', Mark::Circumflex}, {U'û', U'u', Mark::Circumflex}, {U'Â', U'A', Mark::Circumflex},
    {U'Ê', U'E', Mark::Circumflex}, {U'Î', U'I', Mark::Circumflex}, {U'Ô', U'O', Mark::Circumflex},
    {U'Û', U'U', Mark::Circumflex}, {U'ã', U'a', Mark::Tilde},      {U'õ', U'o', Mark::Tilde},
    {U'Ã', U'A', Mark::Tilde},      {U'Õ', U'O', Mark::Tilde},      {U'ä', U'a', Mark::Diaeresis},
    {U'ë', U'e', Mark::Diaeresis},  {U'ï', U'ı', Mark::Diaeresis},  {U'ö', U'o', Mark::Diaeresis},
    {U'ÿ', U'y', Mark::Diaeresis},  {U'Ä', U'A', Mark::Diaeresis},  {U'Ë', U'E', Mark::Diaeresis},
    {U'Ï', U'I', Mark::Diaeresis},  {U'Ö', U'O', Mark::Diaeresis},  {U'ç', U'c', Mark::Cedilla},
    {U'Ç', U'C', Mark::Cedilla},
};

// One row of a two-row mark, as bits in the layout of Bits; row 0 is the upper one and any other
// value gives the lower. The acute, for example, has column 3 above column 2, so it leans to the
// right going up. The diaeresis leaves its upper row blank and puts both dots in the lower one.
constexpr std::uint8_t MarkRow(Mark mark, int row) {
    switch (mark) {
    case Mark::Acute:
        return row == 0 ? 0b00010 : 0b00100;
    case Mark::Grave:
        return row == 0 ? 0b01000 : 0b00100;
    case Mark::Circumflex:
        return row == 0 ? 0b00100 : 0b01010;
    case Mark::Cedilla:
        return row == 0 ? 0b00100 : 0b01100;
    case Mark::Tilde:
        return row == 0 ? 0b01101 : 0b10110;
    case Mark::Diaeresis:
        return row == 0 ? 0b00000 : 0b01010;
    }
    return 0;
}

// Turns the text of a drawing into row bits. Filling starts at CapTop, so the two accent rows stay
// empty, as do descender rows the text leaves out. Five cells complete a row whether or not a
// space follows, and a last row with fewer cells is dropped.
Bits Parse(std::string_view rows) {
    Bits bits{};
    int row = CapTop;
    std::uint8_t value = 0;
    int column = 0;
    for (const char c : rows) {
        if (c == ' ')
            continue;
        // The leftmost cell is shifted in first and ends up highest: ".##.." becomes 0b01100.
        // Anything but '#' or a space counts as blank.
        value = static_cast<std::uint8_t>((value << 1) | (c == '#' ? 1 : 0));
        if (++column == Columns) {
            // Nine rows fit below CapTop; further ones are ignored instead of being written past
            // the array.
            if (row < Rows)
                bits[static_cast<std::size_t>(row++)] = value;
            value = 0;
            column = 0;
        }
    }
    return bits;
}

// A linear search that parses the text again on each hit. GetGlyph keeps the finished bitmap in
// the atlas, so drawing text does not repeat this for a glyph and size it already has.
std::optional<Bits> PlainDrawing(char32_t codepoint) {
    for (const auto& d : Alphabet)
        if (d.codepoint == codepoint)
            return Parse(d.rows);
    return std::nullopt;
}

// Looks for a blank, then a drawing of the letter itself, then a base with a mark. An empty
// optional means that the alphabet cannot draw the code point, which is what HasGlyph reports and
// what makes GetGlyph use the box.
std::optional<Bits> DrawingOf(char32_t codepoint) {
    // Blank, but present: an empty optional here would show a box for each space.
    if (codepoint == U' ' || codepoint == U'\u00A0') // the no-break space too
        return Bits{};
    if (auto plain = PlainDrawing(codepoint))
        return plain;
    for (const auto& a : AccentedLetters) {
        if (a.codepoint != codepoint)
            continue;
        Bits bits = *PlainDrawing(a.base);
        if (a.mark == Mark::Cedilla) { // below the letter, in the descender rows
            // The drawings of c and C end at row 8, so rows 9 and 10 are free for the mark.
            bits[Rows - 2] = MarkRow(a.mark, 0);
            bits[Rows - 1] = MarkRow(a.mark, 1);
            return bits;
        }
        // Capitals take the mark in the two rows above them; lower case just above x-height.
        const bool capital = bits[CapTop] != 0 || bits[CapTop + 1] != 0;
        // Ink in row 2 or 3 means the letter reaches capital height. 'A' starts in row 2, so its
        // mark goes to rows 0 and 1; 'a' starts in row 4, so its mark goes to rows 2 and 3. The
        // mark replaces those rows instead of being merged into them, which loses nothing because
        // they are blank in both cases.
        const int top = capital ? 0 : CapTop;
        bits[static_cast<std::size_t>(top)] = MarkRow(a.mark, 0);
        bits[static_cast<std::size_t>(top + 1)] = MarkRow(a.mark, 1);
        return bits;
    }
    return std::nullopt;
}

// A hollow frame over the full capital height, drawn for code points without a drawing.
Bits MissingBox() {
    return Parse("##### #...# #...# #...# #...# #...# #####");
}

// Column 0 is shifted down by 4 and column 4 by 0, matching the bit order of Bits. Neither
// argument is checked, so both must lie on the grid.
bool Ink(const Bits& bits, int column, int row) {
    return ((bits[static_cast<std::size_t>(row)] >> (Columns - 1 - column)) & 1) != 0;
}

// Overlap of [a0, a1) with [b0, b1).
float Overlap(float a0, float a1, float b0, float b1) {
    // Intervals that do not meet give a negative difference, which is cut to 0. For example, [2,
    // 3) with [2.5, 4) gives 0.5.
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

} // namespace

BuiltinFont::BuiltinFont() : _atlas("built-in font", 512) {}

// Asks the drawing tables and leaves the atlas alone, so nothing is rasterised. Spaces count as
// having a glyph although they hold no ink.
bool BuiltinFont::HasGlyph(char32_t codepoint) {
    return DrawingOf(codepoint).has_value();
}

// Clamps the size as GetGlyph does, so that lines and glyphs agree on the scale. The result is in
// whole pixels: size 16 gives 12 * 16 / 10 = 19.2, rounded to 19.
float BuiltinFont::LineHeight(int pixelSize) {
    return std::round(LineUnits * float(std::clamp(pixelSize, 1, MaxPixelSize)) / UnitsPerEm);
}

// Rasterises a glyph the first time a code point is asked for at a size and takes it from the
// atlas after that. The alpha of a pixel is the area of it that the inked unit squares cover, so
// fractional scales get soft edges instead of uneven strokes.
const Glyph& BuiltinFont::GetGlyph(char32_t codepoint, int pixelSize) {
    // Clamped before the lookup, so that sizes out of range share an entry with the nearest valid
    // one: 0 and 1 use the same bitmap.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (const Glyph* cached = _atlas.Find(codepoint, pixelSize))
        return *cached;

    // A missing code point is stored under its own number with the picture of the box, so later
    // requests at this size are found in the atlas like any other.
    const Bits bits = DrawingOf(codepoint).value_or(MissingBox());
    const float unit = float(pixelSize) / UnitsPerEm;
    // Whole pixels keep letters on the pixel grid along a line: at size 16 a unit is 1.6, and 9.6
    // rounds to 10.
    const float advance = std::round(AdvanceUnits * unit);

    // The first and last rows with ink, used to trim the bitmap's height. A lastRow still at -1
    // afterwards means there is no ink.
    int firstRow = Rows, lastRow = -1;
    for (int r = 0; r < Rows; ++r)
        if (bits[static_cast<std::size_t>(r)] != 0)
            firstRow = std::min(firstRow, r), lastRow = r;
    // A blank glyph needs no bitmap, but it still carries its advance, which is what makes a space
    // take up room.
    if (lastRow < 0)
        return _atlas.Add(codepoint, pixelSize, 0, 0, nullptr, 0, 0, advance);

    // The bitmap covers whole pixels around the inked unit squares, in line coordinates.
    // Margins in whole pixels keep the unit squares on the pixel grid at integer scales.
    const float left = std::round(LeftBearingUnits * unit);
    const float margin = std::round(TopMarginUnits * unit);
    // Line coordinates start at the top of the line and grow downward, like the row numbers.
    const float top = margin + float(firstRow) * unit;
    const int x0 = int(std::floor(left));
    const int y0 = int(std::floor(top));
    // The width spans all five columns even where the outer ones are blank, while the height
    // covers just the inked rows. 'A' at size 15 has a unit of 1.5, left and margin of 1 and rows
    // 2 to 8: x runs from 1 to 8.5, giving a width of 8, and y from 4 to 14.5, giving a height of
    // 11.
    const int width = int(std::ceil(left + Columns * unit)) - x0;
    const int height = int(std::ceil(margin + float(lastRow + 1) * unit)) - y0;

    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            float coverage = 0;
            for (int r = firstRow; r <= lastRow; ++r) {
                const float cy0 = margin + float(r) * unit;
                const float oy = Overlap(float(y0 + py), float(y0 + py + 1), cy0, cy0 + unit);
                // A row that misses this line of pixels adds nothing, so its columns need no test.
                if (oy <= 0)
                    continue;
                for (int c = 0; c < Columns; ++c) {
                    if (!Ink(bits, c, r))
                        continue;
                    const float cx0 = left + float(c) * unit;
                    // Overlap in y times overlap in x is the area of the unit square inside this
                    // pixel. The squares do not overlap one another, so their areas can simply be
                    // added. At size 15 column 0 spans x 1 to 2.5, so pixel 2 gets half of it and
                    // the other half from column 1, if that is inked. At size 5 a unit is half a
                    // pixel, and up to four squares add up in one pixel.
                    coverage += oy * Overlap(float(x0 + px), float(x0 + px + 1), cx0, cx0 + unit);
                }
            }
            // The cap keeps a float sum slightly above 1 from passing 255 and wrapping round in
            // the byte. Half coverage is 127.5, stored as 128.
            alpha[static_cast<std::size_t>(py * width + px)] =
                static_cast<std::uint8_t>(std::lround(std::min(coverage, 1.0f) * 255.0f));
        }
    }
    // The origin goes along with the bitmap because trimming and the margins moved its top-left
    // corner away from that of the line.
    return _atlas.Add(codepoint, pixelSize, width, height, alpha.data(), float(x0), float(y0),
                      advance);
}

} // namespace Engine
