// DrawContext: what a drawing component gets from the painter: the draw list and the
// transform from its object's local units to window pixels. Its helpers turn local rectangles
// into quads (rotation and mirroring included), nine-slice sprites and text.
#pragma once

#include "engine/core/Affine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

#include <string_view>
#include <vector>

namespace Engine {

// A rectangle in an object's local units, y up: (x, y) is the lower-left corner.
struct LocalRect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const LocalRect&) const = default;
};

struct TextStyle {
    float fontSize = 14; // local units (reference pixels on a canvas)
    TextAlign alignment = TextAlign::UpperLeft;
    Color color = Color::White();
    bool wrap = false;
    bool clipVertically = false; // lines below the rectangle are left out
    bool bold = false;
    // Unwrapped text too wide for the rectangle is drawn at a smaller size that fits, keeping
    // a quarter of the given size clear on either side.
    bool shrinkToFit = false;
};

class DrawContext {
public:
    DrawContext(DrawList& list, Vector2 screenSize, std::vector<TextLine>& textScratch)
        : _list(&list), _screen(screenSize), _textScratch(&textScratch) {}

    // Local units of the current object to window pixels (y down).
    Affine toWindow;

    DrawList& List() { return *_list; }
    Vector2 ScreenSize() const { return _screen; }
    // Window pixels per local unit along the object's x axis.
    float PixelsPerUnit() const;

    // A quad of `texture` (null: solid colour) over `rect`. Skipped when it has no area or lies
    // outside the window; an upright quad of one colour is cut to the window.
    void Quad(const Texture* texture, RectF source, LocalRect rect, Color color, bool flipX = false,
              bool flipY = false);
    // The whole sprite stretched over `rect`.
    void SpriteQuad(const Sprite& sprite, LocalRect rect, Color color, bool flipX = false,
                    bool flipY = false);
    // Nine-slice: corners keep their size (border pixels times unitsPerPixel local units),
    // edges stretch one way, the centre both. Borders shrink when the rect is too small.
    void NineSlice(const Sprite& sprite, LocalRect rect, Color color, float unitsPerPixel,
                   bool fillCenter = true);
    // Text inside `rect`, axis-aligned in the window.
    void Text(std::string_view text, LocalRect rect, const TextStyle& style);
    // Text in window pixels (shared with the immediate-mode pass).
    static void WindowText(DrawList& list, std::string_view text, int pixelSize, RectF box,
                           TextAlign alignment, Color color, bool wrap, bool clipVertically,
                           bool bold, std::vector<TextLine>& scratch);
    // The window rectangle that bounds `rect`.
    RectF WindowBounds(LocalRect rect) const { return Bounds(toWindow, rect); }
    static RectF Bounds(const Affine& toWindow, LocalRect rect);
    // The largest pixel size up to `pixelSize` at which the text's widest line (with its bold
    // pass) fits `room` window pixels; 1 at the least.
    static int FittingPixelSize(std::string_view text, int pixelSize, float room, bool bold);

private:
    // `r` cut to the window.
    RectF ClippedToScreen(const RectF& r) const;

    DrawList* _list;
    Vector2 _screen;
    std::vector<TextLine>* _textScratch;
};

} // namespace Engine
