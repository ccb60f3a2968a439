// The transform of a scene object as a matrix: a 2D affine map of the plane (rotation, scale,
// translation) plus a scale and offset of depth. Composes parent * child.
#pragma once

#include "engine/core/Vector3.h"

#include <cmath>
#include <numbers>

namespace Engine {

struct Affine {
    // | a c tx |   x' = a*x + c*y + tx
    // | b d ty |   y' = b*x + d*y + ty      z' = sz*z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;

    // Translate * rotate (degrees, counter-clockwise with y up) * scale.
    static Affine FromTrs(Vector3 position, float rotationDegrees, Vector3 scale) {
        Affine m;
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = rotationDegrees == 0 ? 1.0f : std::cos(radians);
        const float sn = rotationDegrees == 0 ? 0.0f : std::sin(radians);
        m.a = cs * scale.x;
        m.b = sn * scale.x;
        m.c = -sn * scale.y;
        m.d = cs * scale.y;
        m.tx = position.x;
        m.ty = position.y;
        m.sz = scale.z;
        m.tz = position.z;
        return m;
    }

    Vector3 Apply(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    Vector2 ApplyToPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // A direction: no translation.
    Vector2 ApplyToVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.sz = sz * o.sz;
        m.tz = sz * o.tz + tz;
        return m;
    }

    float Determinant() const { return a * d - b * c; }

    // A degenerate map (a scale of 0) inverts to the identity on that part: a point cannot be
    // recovered from a collapsed object, and a finite answer is safer than infinities.
    Affine Inverse() const {
        Affine m;
        const float det = Determinant();
        if (det != 0) {
            m.a = d / det;
            m.b = -b / det;
            m.c = -c / det;
            m.d = a / det;
            m.tx = -(m.a * tx + m.c * ty);
            m.ty = -(m.b * tx + m.d * ty);
        }
        if (sz != 0) {
            m.sz = 1.0f / sz;
            m.tz = -tz / sz;
        }
        return m;
    }
};

} // namespace Engine
