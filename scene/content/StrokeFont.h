// A chunky capital lettering made of pen strokes, for the congratulation words: each glyph is
// a few polylines in units of the capital height (y down), drawn with a round pen. Text is
// UTF-8; an accented vowel is its capital with an acute stroke above it.
#pragma once

#include "engine/core/Vector2.h"

#include <string_view>
#include <vector>

namespace Stackfall::Content {

class StrokeFont {
public:
    struct Glyph {
        float width = 0;                                   // of the pen's centre line
        std::vector<std::vector<Engine::Vector2>> strokes; // polylines; one point is a dot
    };
    struct Segment {
        Engine::Vector2 a, b;
    };
    struct Lettering {
        std::vector<Segment> segments; // in pixels, pen centre lines, origin at the top left
        float width = 0;               // from the first pen centre to the last
        float top = 0;                 // highest pen centre: below 0 when an accent rises
    };

    // The glyph of a character: capitals of the words the game shows in its languages, '!',
    // '¡', ' ' and the no-break space; any other character is laid out as a space.
    static const Glyph& Find(char32_t c);
    // Whether `c` has a glyph of its own (an accented vowel counts when its capital has one).
    static bool Knows(char32_t c);

    // Lays out a line of text with capitals `capHeight` pixels high and glyphs separated by
    // `gap` pixels between the pens' outer edges for a pen of width `pen`.
    static Lettering Layout(std::string_view text, float capHeight, float pen, float gap);
};

} // namespace Stackfall::Content
