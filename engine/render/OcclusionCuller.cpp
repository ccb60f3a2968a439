// OcclusionCuller: from the top of the list down, each quad is tested against the occluders
// drawn after it; a quad inside one covers no pixel that shows.
#include "engine/render/OcclusionCuller.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    _holes.assign(commands.size(), RectF{});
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
        FindHole(c, i);
        if (IsOpaque(c) && c.dst.w * c.dst.h >= MinOccluderPixels)
            _occluders.push_back(c.dst);
    }
}

void OcclusionCuller::Cull(const std::vector<DrawCommand>& commands, DrawList& drawn) {
    Mark(commands);
    drawn.Clear();
    std::array<DrawCommand, 4> pieces;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (Hidden(i))
            continue;
        const int count = Pieces(commands, i, pieces);
        if (count == 0)
            drawn.Add(commands[i]);
        for (int p = 0; p < count; ++p)
            drawn.Add(pieces[static_cast<std::size_t>(p)]);
    }
}

void OcclusionCuller::FindHole(const DrawCommand& c, std::size_t index) {
    if (c.flipX || c.flipY)
        return;
    float best = MinHolePixels;
    for (const RectF& o : _occluders) {
        if (o.w * o.h >= best && Inside(o, c.dst)) {
            best = o.w * o.h;
            _holes[index] = o;
        }
    }
}

int OcclusionCuller::Pieces(const std::vector<DrawCommand>& commands, std::size_t index,
                            std::array<DrawCommand, 4>& pieces) const {
    const RectF& hole = _holes[index];
    if (!cutHoles || hole.w <= 0 || hole.h <= 0)
        return 0;
    const DrawCommand& c = commands[index];
    // A texture's rectangle is whole texels (the backends round it), so the hole shrinks to
    // the texels it covers whole, and every piece maps its texels where the whole quad does. A
    // solid quad has no texels: one per pixel, where the hole is.
    const RectF src = c.texture ? c.src : RectF{0, 0, c.dst.w, c.dst.h};
    if (c.texture && (src.x != std::round(src.x) || src.y != std::round(src.y) ||
                      src.w != std::round(src.w) || src.h != std::round(src.h)))
        return 0;
    if (src.w <= 0 || src.h <= 0)
        return 0;
    const float sx = src.w / c.dst.w, sy = src.h / c.dst.h; // texels per pixel
    // Inward to whole texels: up at the hole's first edge, down at its last.
    const auto snap = [&c](float v, bool up) {
        return !c.texture ? v : up ? std::ceil(v) : std::floor(v);
    };
    const float u0 = snap(src.x + (hole.x - c.dst.x) * sx, true);
    const float u1 = snap(src.x + (hole.x + hole.w - c.dst.x) * sx, false);
    const float v0 = snap(src.y + (hole.y - c.dst.y) * sy, true);
    const float v1 = snap(src.y + (hole.y + hole.h - c.dst.y) * sy, false);
    if (u1 <= u0 || v1 <= v0)
        return 0;
    const float x0 = c.dst.x + (u0 - src.x) / sx, x1 = c.dst.x + (u1 - src.x) / sx;
    const float y0 = c.dst.y + (v0 - src.y) / sy, y1 = c.dst.y + (v1 - src.y) / sy;
    const float right = c.dst.x + c.dst.w, bottom = c.dst.y + c.dst.h;
    const float srcRight = src.x + src.w, srcBottom = src.y + src.h;
    const std::array<std::pair<RectF, RectF>, 4> parts = {{
        {{c.dst.x, c.dst.y, c.dst.w, y0 - c.dst.y}, {src.x, src.y, src.w, v0 - src.y}},
        {{c.dst.x, y1, c.dst.w, bottom - y1}, {src.x, v1, src.w, srcBottom - v1}},
        {{c.dst.x, y0, x0 - c.dst.x, y1 - y0}, {src.x, v0, u0 - src.x, v1 - v0}},
        {{x1, y0, right - x1, y1 - y0}, {u1, v0, srcRight - u1, v1 - v0}},
    }};
    int count = 0;
    for (const auto& [dst, texels] : parts) {
        if (texels.w <= 0 || texels.h <= 0)
            continue;
        DrawCommand& piece = pieces[static_cast<std::size_t>(count++)];
        piece = c;
        piece.dst = dst;
        piece.src = c.texture ? texels : RectF{};
    }
    return count;
}

} // namespace Engine
