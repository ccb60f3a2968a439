// Lays out UTF-8 text with the current FontService: measuring, wrapping at word boundaries,
// alignment inside a rectangle, and emitting glyph quads into a draw list.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLine {
    std::size_t begin = 0; // byte offsets into the text
    std::size_t end = 0;
    float width = 0;
};

class TextLayout {
public:
    // Width of one line of text (no wrapping), in window pixels.
    static float MeasureLine(std::string_view text, int pixelSize);
    // Splits into lines: at '\n' always, and at spaces when wrap is true and a line would be
    // wider than maxWidth (at a no-break space only when the words it joins are wider than
    // maxWidth together). `out` is cleared first and reused (no allocation once it has room).
    static void BreakLines(std::string_view text, int pixelSize, float maxWidth, bool wrap,
                           std::vector<TextLine>& out);
    // Draws the text into rect (window pixels). With clipVertically, lines that do not fit the
    // rectangle's height are left out (vertical overflow "truncate").
    static void Draw(DrawList& list, std::string_view text, int pixelSize, RectF rect,
                     TextAlign align, Color color, bool wrap, bool clipVertically,
                     std::vector<TextLine>& scratch);
    // Size of the laid-out text block.
    static Vector2 Measure(std::string_view text, int pixelSize, float maxWidth, bool wrap);
};

} // namespace Engine
