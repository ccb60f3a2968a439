// StillLayer: the part of a frame that a window keeps in a picture of its own, so that a frame
// costs one copy of that picture plus what moves, instead of blending the backdrop, the frames
// and the panels anew every time.
//
// A frame's command belongs to the layer when
//   - it and every command before it draw what the last frame drew there (the frame's unchanged
//     bottom: the picture behind everything, and all of a screen that has stopped moving), or
//   - it was drawn by a still object (DrawCommand::still) and no command before it that stays
//     out of the layer touches any of its pixels, so drawing it earlier changes no pixel.
// The layer is drawn into the picture over the frame's clear colour, the picture copied to the
// window as it is, and the rest drawn over it in order: the very pixels of the frame drawn
// whole. The picture is drawn anew only once a changed layer has held still for a frame (an
// animation of a still object costs nothing extra while it runs), and used only where the layer
// asks for at least a screen of pixels, which is what copying the picture costs.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SeenCommand.h"

#include <vector>

namespace Engine {

class StillLayer {
public:
    enum class Use {
        None,   // draw the frame as it is
        Redraw, // draw Layer() into the picture, then as Keep
        Keep,   // copy the picture as it stands, then draw Over()
    };

    // Sorts `frame` (of a window `screen` pixels large) into the layer and the rest and says
    // how to draw it.
    Use Split(const DrawList& frame, Vector2 screen);
    // The layer's commands with the frame's clear colour, from the last Split.
    const DrawList& Layer() const { return _layer; }
    // The rest, in the frame's order.
    const std::vector<DrawCommand>& Over() const { return _over; }
    // The window lost the picture (resized, its targets reset): the next layer is drawn anew.
    void Invalidate() { _pictureValid = false; }

    // The window pixels a command can touch: those whose centres lie inside the quad, within
    // its bounds rounded outwards (of the rotated quad when it is turned).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x0 <= x < x1, y0 <= y < y1
        bool Overlaps(const PixelBox& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
    };
    static PixelBox PixelsOf(const DrawCommand& command);

private:
    bool Blocked(const PixelBox& box) const;

    std::vector<SeenCommand> _lastFrame;    // the last frame, for its unchanged bottom
    std::vector<SeenCommand> _lastLayer;    // the last frame's layer, to know it held still
    std::vector<SeenCommand> _pictureLayer; // what the picture holds
    Color _lastClear = Color::Black();
    Color _pictureClear = Color::Black();
    Vector2 _lastScreen, _pictureScreen;
    bool _pictureValid = false;
    DrawList _layer;
    std::vector<DrawCommand> _over;
    std::vector<PixelBox> _overBoxes; // where the rest draws so far, while splitting
};

} // namespace Engine
