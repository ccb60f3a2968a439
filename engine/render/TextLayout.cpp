// Text layout over the current FontService. Lines are byte ranges into the caller's text, so
// laying out needs no copies; the caller's scratch vector holds them between frames.
#include "engine/render/TextLayout.h"

#include "engine/render/FontService.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Pen movement for `cp` after `previous` (0 at a line start).
float AdvanceOf(FontService& font, char32_t previous, char32_t cp, int pixelSize) {
    const float kerning = previous != 0 ? font.Kerning(previous, cp, pixelSize) : 0.0f;
    return font.GetGlyph(cp, pixelSize).advance + kerning;
}

constexpr char32_t NoBreakSpace = U'\u00A0';

bool Skipped(char32_t cp) {
    return cp == U'\r' || cp == U'\n';
}

char32_t Drawn(char32_t cp) {
    return cp == U'\t' ? U' ' : cp;
}

float WidthOf(FontService& font, std::string_view text, int pixelSize) {
    float width = 0;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = Drawn(Utf8::Next(text, pos));
        if (Skipped(cp))
            continue;
        width += AdvanceOf(font, previous, cp, pixelSize);
        previous = cp;
    }
    return width;
}

float AlignedX(TextAlign align, const RectF& rect, float width) {
    switch (align) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter:
        return rect.x + (rect.w - width) * 0.5f;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
        return rect.x + rect.w - width;
    default:
        return rect.x;
    }
}

float AlignedY(TextAlign align, const RectF& rect, float height) {
    switch (align) {
    case TextAlign::MiddleLeft:
    case TextAlign::MiddleCenter:
    case TextAlign::MiddleRight:
        return rect.y + (rect.h - height) * 0.5f;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
        return rect.y + rect.h - height;
    default:
        return rect.y;
    }
}

// Walks the text once, breaking where a line must end. A run of spaces is a break
// opportunity; the spaces themselves end neither line and are left out of both. A no-break
// space joins the words beside it, unless together they are wider than the whole line: then
// it is the break of last resort, before one inside a word.
class LineBreaker {
public:
    LineBreaker(std::string_view text, int pixelSize, float maxWidth, bool wrap,
                std::vector<TextLine>& out)
        : _text(text), _pixelSize(pixelSize), _maxWidth(maxWidth), _wrap(wrap && maxWidth > 0),
          _out(out), _font(FontService::Get()) {}

    void Run() {
        _out.clear();
        std::size_t pos = 0;
        while (pos < _text.size()) {
            const std::size_t start = pos;
            const char32_t cp = Drawn(Utf8::Next(_text, pos));
            if (cp == U'\n') {
                EndLine(start, pos);
                continue;
            }
            if (cp == U'\r')
                continue;
            if (cp == U' ') {
                if (!_inSpaces)
                    _spaceStart = start, _widthAtSpace = _width, _inSpaces = true;
                _spaceEnd = pos;
            } else {
                _inSpaces = false;
            }
            if (cp == NoBreakSpace)
                _joinStart = start, _joinEnd = pos, _widthAtJoin = _width;
            const float advance = AdvanceOf(_font, _previous, cp, _pixelSize);
            if (_wrap && cp != U' ' && _width + advance > _maxWidth && start > _begin)
                Wrap(start, pos);
            else
                _width += advance;
            _previous = cp;
        }
        EndLine(_text.size(), _text.size());
    }

private:
    void Push(std::size_t end, float width) { _out.push_back({_begin, end, width}); }

    void Restart(std::size_t begin) {
        _begin = begin;
        _width = 0;
        _previous = 0;
        _inSpaces = false;
        _spaceStart = std::string_view::npos;
        _joinStart = std::string_view::npos;
    }

    void EndLine(std::size_t end, std::size_t next) {
        if (end > _begin && _text[end - 1] == '\r')
            --end; // a CR LF line ending
        const bool trailingSpaces = _inSpaces && _spaceEnd == end;
        Push(trailingSpaces ? _spaceStart : end, trailingSpaces ? _widthAtSpace : _width);
        Restart(next);
    }

    // The glyph [start, pos) does not fit: break at the last space, else at the last no-break
    // space, else inside a word that is wider than the whole line.
    void Wrap(std::size_t start, std::size_t pos) {
        if (_spaceStart != std::string_view::npos && _spaceStart > _begin) {
            Push(_spaceStart, _widthAtSpace);
            const std::size_t next = _spaceEnd;
            Restart(next);
        } else if (_joinStart != std::string_view::npos && _joinStart > _begin) {
            Push(_joinStart, _widthAtJoin);
            const std::size_t next = _joinEnd;
            Restart(next);
        } else {
            Push(start, _width);
            Restart(start);
        }
        _width = WidthOf(_font, _text.substr(_begin, pos - _begin), _pixelSize);
    }

    std::string_view _text;
    int _pixelSize;
    float _maxWidth;
    bool _wrap;
    std::vector<TextLine>& _out;
    FontService& _font;

    std::size_t _begin = 0;
    float _width = 0;
    char32_t _previous = 0;
    bool _inSpaces = false;
    std::size_t _spaceStart = std::string_view::npos;
    std::size_t _spaceEnd = 0;
    float _widthAtSpace = 0;
    std::size_t _joinStart = std::string_view::npos; // the last no-break space
    std::size_t _joinEnd = 0;
    float _widthAtJoin = 0;
};

} // namespace

float TextLayout::MeasureLine(std::string_view text, int pixelSize) {
    return WidthOf(FontService::Get(), text, pixelSize);
}

void TextLayout::BreakLines(std::string_view text, int pixelSize, float maxWidth, bool wrap,
                            std::vector<TextLine>& out) {
    LineBreaker(text, pixelSize, maxWidth, wrap, out).Run();
}

void TextLayout::Draw(DrawList& list, std::string_view text, int pixelSize, RectF rect,
                      TextAlign align, Color color, bool wrap, bool clipVertically,
                      std::vector<TextLine>& scratch) {
    if (text.empty() || color.a <= 0.0f)
        return;
    FontService& font = FontService::Get();
    BreakLines(text, pixelSize, rect.w, wrap, scratch);
    const float lineHeight = font.LineHeight(pixelSize);
    std::size_t count = scratch.size();
    if (clipVertically && lineHeight > 0) {
        // A small tolerance so a rectangle sized exactly to its lines keeps them all.
        const auto fitting = static_cast<std::size_t>(std::floor(rect.h / lineHeight + 1e-3f));
        count = std::min(count, fitting);
    }
    const float top = std::round(AlignedY(align, rect, float(count) * lineHeight));
    for (std::size_t i = 0; i < count; ++i) {
        const TextLine& line = scratch[i];
        const float y = top + float(i) * lineHeight;
        float pen = std::round(AlignedX(align, rect, line.width));
        char32_t previous = 0;
        const std::string_view content = text.substr(line.begin, line.end - line.begin);
        for (std::size_t pos = 0; pos < content.size();) {
            const char32_t cp = Drawn(Utf8::Next(content, pos));
            if (Skipped(cp))
                continue;
            if (previous != 0)
                pen += font.Kerning(previous, cp, pixelSize);
            const Glyph& glyph = font.GetGlyph(cp, pixelSize);
            if (glyph.atlas != nullptr)
                list.Add({glyph.atlas,
                          glyph.src,
                          {std::round(pen + glyph.offsetX), std::round(y + glyph.offsetY),
                           glyph.src.w, glyph.src.h},
                          color,
                          0.0f});
            pen += glyph.advance;
            previous = cp;
        }
    }
}

Vector2 TextLayout::Measure(std::string_view text, int pixelSize, float maxWidth, bool wrap) {
    thread_local std::vector<TextLine> lines;
    BreakLines(text, pixelSize, maxWidth, wrap, lines);
    float width = 0;
    for (const auto& line : lines)
        width = std::max(width, line.width);
    return {width, float(lines.size()) * FontService::Get().LineHeight(pixelSize)};
}

} // namespace Engine
