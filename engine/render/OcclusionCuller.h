// OcclusionCuller: finds the quads of a draw list that later opaque quads hide entirely, so a
// backend need not blend them (on a software GL the pixels blended are most of a frame's cost),
// and for a large quad with a later opaque quad inside it (the picture behind the board), the
// pieces around that hole, which draw the same pixels as the whole quad wherever they show.
// Only upright quads count; an occluder is an upright quad of full alpha that is a solid colour
// or an opaque texture, and large enough to be worth comparing against (MinOccluderPixels).
#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class OcclusionCuller {
public:
    static constexpr float MinOccluderPixels = 64.0f * 64.0f;
    // Holes smaller than this are not worth four quads instead of one.
    static constexpr float MinHolePixels = 256.0f * 256.0f;

    // Pieces around holes meet without a seam only where the renderer samples a texture
    // rectangle's neighbouring texels at its edge, as GL does; a renderer that clamps to the
    // rectangle turns this off.
    bool cutHoles = true;

    // What to draw of `commands` into `drawn` (cleared first): the quads that show, a quad
    // with a hole as its pieces; Covers() then speaks of `commands`.
    void Cull(const std::vector<DrawCommand>& commands, DrawList& drawn);

    // Decides for every command of `commands`; keeps its buffers for the next frame.
    void Mark(const std::vector<DrawCommand>& commands);
    bool Hidden(std::size_t index) const { return _hidden[index] != 0; }
    // The up to four pieces of the command that leave out the hole a later opaque quad makes
    // in it, into `pieces`; 0 when it is to be drawn whole.
    int Pieces(const std::vector<DrawCommand>& commands, std::size_t index,
               std::array<DrawCommand, 4>& pieces) const;
    // Whether one opaque quad of the last list covers all of `area` (the screen: no need to
    // clear it first).
    bool Covers(const RectF& area) const;
    // Whether the command hides whatever is under its rectangle.
    static bool IsOpaque(const DrawCommand& command);

private:
    // The largest occluder drawn after the command and lying inside it, if any.
    void FindHole(const DrawCommand& command, std::size_t index);

    std::vector<RectF> _occluders;
    std::vector<std::uint8_t> _hidden;
    std::vector<RectF> _holes; // zero-sized: none
};

} // namespace Engine
