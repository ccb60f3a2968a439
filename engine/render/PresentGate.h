// Decides whether a frame needs drawing at all: a window keeps showing what it was last given,
// so a frame whose draw list matches the last drawn one (the same quads, the same textures at
// the same versions, the same clear colour) can be left out, unless the window lost or resized
// its picture in between. An idle screen (a dialog waiting, the pause menu) then costs the
// scene's update and this comparison, not a rasterised and presented frame.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SeenCommand.h"

#include <vector>

namespace Engine {

class PresentGate {
public:
    // True when `frame` must be drawn; it is then remembered as the one on screen.
    bool ShouldDraw(const DrawList& frame);
    // The next frame is drawn whatever it holds (the window was exposed, resized or recreated).
    void Invalidate() { _invalid = true; }

private:
    std::vector<SeenCommand> _shown; // capacity kept: steady frames do not allocate
    Color _clearColor = Color::Black();
    bool _invalid = true;
};

} // namespace Engine
