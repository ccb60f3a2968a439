// OcclusionCuller: from the top of the list down, each quad is tested against the occluders
// drawn after it; a quad inside one covers no pixel that shows.
#include "engine/render/OcclusionCuller.h"

#include <algorithm>

namespace Engine {
namespace {

// A pixel is drawn when its centre lies inside the quad, so a quad inside another covers no
// pixel the other does not.
bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

bool OcclusionCuller::Covers(const RectF& area) const {
    return std::any_of(_occluders.begin(), _occluders.end(),
                       [&area](const RectF& o) { return Inside(area, o); });
}

bool OcclusionCuller::IsOpaque(const DrawCommand& c) {
    return c.rotationDegrees == 0 && c.color.a >= 1 &&
           (c.texture == nullptr || c.texture->IsOpaque());
}

void OcclusionCuller::Mark(const std::vector<DrawCommand>& commands) {
    _hidden.assign(commands.size(), 0);
    _occluders.clear();
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.rotationDegrees != 0)
            continue; // its corners reach outside dst
        const bool hidden = std::any_of(_occluders.begin(), _occluders.end(),
                                        [&c](const RectF& o) { return Inside(c.dst, o); });
        if (hidden) {
            _hidden[i] = 1;
            continue;
        }
        if (IsOpaque(c) && c.dst.w * c.dst.h >= MinOccluderPixels)
            _occluders.push_back(c.dst);
    }
}

} // namespace Engine
