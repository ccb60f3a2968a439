// The glyphs of the stroke lettering.
#include "scene/content/StrokeFont.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Stackfall::Content {

using Engine::Vector2;

namespace {

using Polyline = std::vector<Vector2>;

// Points on an elliptic arc from angle a0 to a1 (degrees; 0 is right, 90 is down).
Polyline Arc(Vector2 centre, Vector2 radii, float a0, float a1, Polyline start = {}) {
    // One step per 18 degrees or so, but at least 4 to keep short arcs round: a half circle gets
    // 10 steps, a full one 20.
    const int steps = std::max(4, int(std::fabs(a1 - a0) / 18.0f));
    // Includes both ends, so a following stroke can join exactly. When a1 is less than a0 the arc
    // runs backwards, anticlockwise on screen.
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (a0 + (a1 - a0) * float(i) / float(steps)) * std::numbers::pi_v<float> / 180;
        start.push_back(centre + Vector2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
    return start;
}

// Takes the line by value and returns the extended copy, which lets glyphs be written as nested
// expressions.
Polyline Then(Polyline line, std::initializer_list<Vector2> more) {
    line.insert(line.end(), more);
    return line;
}

Polyline Bowl() { // the closed upper loop of P and R
    // Runs up the stem, along the top, round the arc and back to the stem at 0.54. The arc reaches
    // x = 0.36 + 0.27 = 0.63, the width given to P.
    return Then(Arc({0.36f, 0.27f}, {0.27f, 0.27f}, -90, 90, {{0, 1}, {0, 0}, {0.36f, 0}}),
                {{0, 0.54f}});
}

std::map<char32_t, StrokeFont::Glyph> MakeGlyphs() {
    // Coordinates are in cap heights: y is 0 at the top and 1 at the baseline. Each entry holds
    // the width, without the pen, and then its separate strokes.
    std::map<char32_t, StrokeFont::Glyph> g;
    g['A'] = {0.72f, {{{0, 1}, {0.36f, 0}, {0.72f, 1}}, {{0.16f, 0.62f}, {0.56f, 0.62f}}}};
    g['B'] = {0.66f,
              {Then(Arc({0.32f, 0.24f}, {0.26f, 0.24f}, -90, 90, {{0, 1}, {0, 0}, {0.32f, 0}}),
                    {{0, 0.48f}}),
               Then(Arc({0.36f, 0.74f}, {0.3f, 0.26f}, -90, 90, {{0, 0.48f}, {0.36f, 0.48f}}),
                    {{0, 1}})}};
    g['C'] = {0.76f, {Arc({0.4f, 0.5f}, {0.4f, 0.5f}, -45, -315)}};
    g['E'] = {0.58f, {{{0.58f, 0}, {0, 0}, {0, 1}, {0.58f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
    g['F'] = {0.58f, {{{0.58f, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
    g['G'] = {0.84f, {Then(Arc({0.42f, 0.5f}, {0.42f, 0.5f}, -40, -360), {{0.5f, 0.5f}})}};
    g['H'] = {0.66f, {{{0, 0}, {0, 1}}, {{0.66f, 0}, {0.66f, 1}}, {{0, 0.5f}, {0.66f, 0.5f}}}};
    // A single vertical line has no width of its own; Layout still advances by pen and gap.
    g['I'] = {0.0f, {{{0, 0}, {0, 1}}}};
    g['K'] = {0.64f, {{{0, 0}, {0, 1}}, {{0.62f, 0}, {0, 0.6f}}, {{0.2f, 0.44f}, {0.64f, 1}}}};
    g['L'] = {0.56f, {{{0, 0}, {0, 1}, {0.56f, 1}}}};
    g['M'] = {0.84f, {{{0, 1}, {0, 0}, {0.42f, 0.62f}, {0.84f, 0}, {0.84f, 1}}}};
    g['N'] = {0.7f, {{{0, 1}, {0, 0}, {0.7f, 1}, {0.7f, 0}}}};
    g['O'] = {0.8f, {Arc({0.4f, 0.5f}, {0.4f, 0.5f}, 0, 360)}};
    g['P'] = {0.63f, {Bowl()}};
    g['R'] = {0.66f, {Bowl(), {{0.3f, 0.54f}, {0.66f, 1}}}};
    // The inner arc is built first and ends at (0.33, 0.5), exactly where the outer one begins, so
    // the S is one unbroken stroke.
    g['S'] = {0.66f,
              {Arc({0.33f, 0.75f}, {0.33f, 0.25f}, -90, 160,
                   Arc({0.33f, 0.26f}, {0.31f, 0.24f}, -20, -270))}};
    g['T'] = {0.72f, {{{0, 0}, {0.72f, 0}}, {{0.36f, 0}, {0.36f, 1}}}};
    g['U'] = {0.7f, {Then(Arc({0.35f, 0.65f}, {0.35f, 0.35f}, 180, 0, {{0, 0}}), {{0.7f, 0}})}};
    g['V'] = {0.72f, {{{0, 0}, {0.36f, 1}, {0.72f, 0}}}};
    g['W'] = {0.92f, {{{0, 0}, {0.2f, 1}, {0.46f, 0.38f}, {0.72f, 1}, {0.92f, 0}}}};
    g['Y'] = {0.72f, {{{0, 0}, {0.36f, 0.5f}, {0.72f, 0}}, {{0.36f, 0.5f}, {0.36f, 1}}}};
    g['Z'] = {0.66f, {{{0, 0}, {0.66f, 0}, {0, 1}, {0.66f, 1}}}};
    // The dot is a stroke of one point, which Layout handles specially.
    g['!'] = {0.0f, {{{0, 0}, {0, 0.6f}}, {{0, 1}}}};
    g[U'¡'] = {0.0f, {{{0, 0}}, {{0, 0.4f}, {0, 1}}}};
    g[' '] = {0.4f, {}};
    g[U'\u00A0'] = {0.0f, {}}; // the no-break space before French "!": a thin one
    return g;
}

const std::map<char32_t, StrokeFont::Glyph>& Glyphs() {
    // Built on the first call and kept until the program ends, so the references Find returns stay
    // valid.
    static const std::map<char32_t, StrokeFont::Glyph> glyphs = MakeGlyphs();
    return glyphs;
}

// The capital under an acute accent, or 0.
char32_t AccentedCapital(char32_t c) {
    // Zero doubles as "no accent", which lets callers use the result as a condition.
    switch (c) {
    case U'Á':
        return 'A';
    case U'É':
        return 'E';
    case U'Í':
        return 'I';
    case U'Ó':
        return 'O';
    case U'Ú':
        return 'U';
    default:
        return 0;
    }
}

// The accent's stroke over a glyph `width` wide: clear of the capital's pen by about a third
// of the pen, rising to the right.
constexpr Vector2 AccentFrom{-0.08f, -0.36f};
// The higher end of the accent; Layout relies on that when it takes this y for the top of the
// lettering.
constexpr Vector2 AccentTo{0.12f, -0.56f};

} // namespace

// An accented capital yields its bare glyph, and the caller must add the accent. Unknown
// characters yield the space glyph, so that entry must stay in the table.
const StrokeFont::Glyph& StrokeFont::Find(char32_t c) {
    if (const char32_t capital = AccentedCapital(c))
        c = capital;
    const auto it = Glyphs().find(c);
    return it != Glyphs().end() ? it->second : Glyphs().at(' ');
}

// Folds accents as Find does but without the space fallback, so it tells a real glyph from a
// blank. Lower-case letters are not known.
bool StrokeFont::Knows(char32_t c) {
    const char32_t capital = AccentedCapital(c);
    return Glyphs().contains(capital ? capital : c);
}

StrokeFont::Lettering StrokeFont::Layout(std::string_view text, float capHeight, float pen,
                                         float gap) {
    Lettering out;
    float x = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // Next moves pos past the character it reads; the loop has no step of its own.
        const char32_t c = Engine::Utf8::Next(text, pos);
        const Glyph& glyph = Find(c);
        auto at = [&](Vector2 p) { return Vector2{x + p.x * capHeight, p.y * capHeight}; };
        for (const auto& stroke : glyph.strokes) {
            // The loop below needs two points, so a dot would vanish without this zero-length
            // segment.
            if (stroke.size() == 1)
                out.segments.push_back({at(stroke[0]), at(stroke[0])});
            for (std::size_t k = 1; k < stroke.size(); ++k)
                out.segments.push_back({at(stroke[k - 1]), at(stroke[k])});
        }
        // Tests the original character, since Find has already dropped the accent. At cap height
        // 100, Í gets a stroke from (-8, -36) to (12, -56), and top becomes -56 or less.
        if (AccentedCapital(c)) {
            const Vector2 middle{glyph.width / 2, 0};
            out.segments.push_back({at(middle + AccentFrom), at(middle + AccentTo)});
            out.top = std::min(out.top, AccentTo.y * capHeight);
        }
        out.width = x + glyph.width * capHeight;
        x = out.width + pen + gap;
    }
    return out;
}

} // namespace Stackfall::Content
