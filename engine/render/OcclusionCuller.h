// OcclusionCuller: finds the quads of a draw list that later opaque quads hide entirely, so a
// backend need not blend them (on a software GL the pixels blended are most of a frame's cost).
// Only upright quads count; an occluder is an upright quad of full alpha that is a solid colour
// or an opaque texture, and large enough to be worth comparing against (MinOccluderPixels).
#pragma once

#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class OcclusionCuller {
public:
    static constexpr float MinOccluderPixels = 64.0f * 64.0f;

    // Decides for every command of `commands`; keeps its buffers for the next frame.
    void Mark(const std::vector<DrawCommand>& commands);
    bool Hidden(std::size_t index) const { return _hidden[index] != 0; }
    // Whether one opaque quad of the last list covers all of `area` (the screen: no need to
    // clear it first).
    bool Covers(const RectF& area) const;
    // Whether the command hides whatever is under its rectangle.
    static bool IsOpaque(const DrawCommand& command);

private:
    std::vector<RectF> _occluders;
    std::vector<std::uint8_t> _hidden;
};

} // namespace Engine
