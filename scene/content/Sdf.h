// Signed distances of simple shapes (negative inside, in the caller's units), the building
// blocks of the painted sprites and pictures.
#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Stackfall::Content::Sdf {

using Engine::Vector2;

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).Length() - radius;
}

// An axis-aligned box of the given half size with rounded corners.
inline float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    const float qx = std::fabs(p.x - centre.x) - halfSize.x + radius;
    const float qy = std::fabs(p.y - centre.y) - halfSize.y + radius;
    const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the segment a-b (a capsule of radius r is Segment(...) - r).
inline float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    const float len2 = Dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

// Any simple polygon (either winding).
inline float Polygon(Vector2 p, std::span<const Vector2> v) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        const Vector2 b = w - e * h;
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

// An ellipse, approximately (exact on the axes; good enough for soft shapes and highlights).
inline float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    const Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    return (q.Length() - 1.0f) * std::min(radii.x, radii.y);
}

} // namespace Stackfall::Content::Sdf
