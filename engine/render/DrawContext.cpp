// Local rectangles to window quads: centre, size and angle from the transform; a transform
// that mirrors becomes a flipped texture.
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float MinimumExtent = 1e-4f;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

float DrawContext::PixelsPerUnit() const {
    return Length(toWindow.ApplyToVector({1, 0}));
}

void DrawContext::Quad(const Texture* texture, RectF source, LocalRect rect, Color color,
                       bool flipX, bool flipY) {
    if (color.a <= 0)
        return;
    const Vector2 centre = toWindow.ApplyToPoint({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
    const Vector2 across = toWindow.ApplyToVector({rect.w, 0});
    const Vector2 up = toWindow.ApplyToVector({0, rect.h});
    const float w = Length(across);
    const float h = Length(up);
    if (w < MinimumExtent || h < MinimumExtent)
        return;
    const float reach = w + h; // generous bound of a rotated quad
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > _screen.x ||
        centre.y - reach > _screen.y)
        return;
    // The texture's u axis follows local +x; its v axis (downwards in the image) follows
    // local -y. In window pixels (y down) an unmirrored quad has v a quarter turn clockwise
    // from u; otherwise the transform mirrors, which a flip of u undoes.
    Vector2 u{across.x / w, across.y / w};
    const Vector2 v{-up.x / h, -up.y / h};
    if (u.x * v.y - u.y * v.x < 0) {
        u = {-u.x, -u.y};
        flipX = !flipX;
    }
    DrawCommand command;
    command.texture = texture;
    command.src = source;
    command.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    command.color = color;
    const float angle = std::atan2(u.y, u.x) * 180.0f / std::numbers::pi_v<float>;
    command.rotationDegrees = std::abs(angle) < 1e-3f ? 0.0f : angle;
    command.flipX = flipX;
    command.flipY = flipY;
    if (command.rotationDegrees == 0 && (texture == nullptr || texture->IsPlain()))
        command.dst = ClippedToScreen(command.dst); // a backdrop far larger than the window
    _list->Add(command);
}

RectF DrawContext::ClippedToScreen(const RectF& r) const {
    // Only what lies outside goes: the edges inside stay exactly where they were, so the same
    // pixels are drawn, and a picture of one colour shows the same whatever part of it is drawn.
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.w, _screen.x), y1 = std::min(r.y + r.h, _screen.y);
    if (x0 == r.x && y0 == r.y && x1 == r.x + r.w && y1 == r.y + r.h)
        return r;
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawContext::SpriteQuad(const Sprite& sprite, LocalRect rect, Color color, bool flipX,
                             bool flipY) {
    Quad(sprite.texture.get(), sprite.rect, rect, color, flipX, flipY);
}

void DrawContext::NineSlice(const Sprite& sprite, LocalRect rect, Color color, float unitsPerPixel,
                            bool fillCenter) {
    const SpriteBorder& b = sprite.border;
    if (b.IsZero() || !sprite.texture) {
        SpriteQuad(sprite, rect, color);
        return;
    }
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    if (left + right > rect.w && left + right > 0) {
        const float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.h && bottom + top > 0) {
        const float k = rect.h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Columns and rows in local units (x right, y up) and in texture pixels (y down).
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.h - top, rect.y + rect.h};
    const RectF& s = sprite.rect;
    const float us[4] = {s.x, s.x + b.left, s.x + s.w - b.right, s.x + s.w};
    const float vs[4] = {s.y + s.h, s.y + s.h - b.bottom, s.y + b.top, s.y}; // bottom to top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const LocalRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const RectF source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            if (part.w <= 0 || part.h <= 0 || source.w <= 0 || source.h <= 0)
                continue;
            if (row == 1 && col == 1 && !fillCenter)
                continue;
            Quad(sprite.texture.get(), source, part, color);
        }
    }
}

RectF DrawContext::Bounds(const Affine& toWindow, LocalRect rect) {
    const Vector2 corners[4] = {toWindow.ApplyToPoint({rect.x, rect.y}),
                                toWindow.ApplyToPoint({rect.x + rect.w, rect.y}),
                                toWindow.ApplyToPoint({rect.x, rect.y + rect.h}),
                                toWindow.ApplyToPoint({rect.x + rect.w, rect.y + rect.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void DrawContext::Text(std::string_view text, LocalRect rect, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0)
        return;
    int pixelSize = static_cast<int>(std::lround(style.fontSize * PixelsPerUnit()));
    if (pixelSize < 1)
        return;
    const RectF box = WindowBounds(rect);
    if (style.shrinkToFit && !style.wrap) {
        const float clear = 0.25f * static_cast<float>(pixelSize);
        pixelSize = FittingPixelSize(text, pixelSize, box.w - 2 * clear, style.bold);
    }
    if (box.x > _screen.x || box.y > _screen.y || box.x + box.w < 0 ||
        (box.y + box.h < 0 && style.clipVertically))
        return;
    WindowText(*_list, text, pixelSize, box, style.alignment, style.color, style.wrap,
               style.clipVertically, style.bold, *_textScratch);
}

int DrawContext::FittingPixelSize(std::string_view text, int pixelSize, float room, bool bold) {
    const auto width = [&](int size) {
        const float boldShift = bold ? std::max(1.0f, static_cast<float>(size) / 24.0f) : 0.0f;
        return TextLayout::Measure(text, size, 0, false).x + boldShift;
    };
    const float full = width(pixelSize);
    if (full <= room || full <= 0)
        return pixelSize;
    // Widths grow about in proportion to the size; step down from the proportional guess
    // while glyph rounding still leaves it too wide.
    int size = std::max(1, static_cast<int>(static_cast<float>(pixelSize) * room / full));
    while (size > 1 && width(size) > room)
        --size;
    return size;
}

void DrawContext::WindowText(DrawList& list, std::string_view text, int pixelSize, RectF box,
                             TextAlign alignment, Color color, bool wrap, bool clipVertically,
                             bool bold, std::vector<TextLine>& scratch) {
    TextLayout::Draw(list, text, pixelSize, box, alignment, color, wrap, clipVertically, scratch);
    if (bold) {
        // No bold face in every font: a second pass a pixel to the right thickens strokes.
        const RectF shifted{box.x + std::max(1.0f, static_cast<float>(pixelSize) / 24.0f), box.y,
                            box.w, box.h};
        TextLayout::Draw(list, text, pixelSize, shifted, alignment, color, wrap, clipVertically,
                         scratch);
    }
}

} // namespace Engine
