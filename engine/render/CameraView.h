// CameraView: an orthographic view of the world on a screen. World units are y-up; the view
// shows `orthographicSize` * 2 units of height centred on `centre`. Window pixels have their
// origin at the top-left (y down), screen pixels at the bottom-left (y up, as touches).
#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

struct CameraView {
    static constexpr float DefaultOrthographicSize = 9.6f; // 19.2 units high

    Vector2 centre;
    float orthographicSize = DefaultOrthographicSize;
    Vector2 screen{1080, 1920};

    // Window pixels per world unit.
    float PixelsPerUnit() const {
        return orthographicSize > 0 && screen.y > 0 ? screen.y / (2 * orthographicSize) : 1.0f;
    }
    // World to window pixels.
    Affine WorldToWindow() const {
        const float s = PixelsPerUnit();
        Affine m;
        m.a = s;
        m.d = -s;
        m.tx = screen.x * 0.5f - centre.x * s;
        m.ty = screen.y * 0.5f + centre.y * s;
        return m;
    }
    Vector2 WorldToScreenPoint(Vector3 world) const {
        const float s = PixelsPerUnit();
        return {screen.x * 0.5f + (world.x - centre.x) * s,
                screen.y * 0.5f + (world.y - centre.y) * s};
    }
    Vector3 ScreenToWorldPoint(Vector2 point) const {
        const float s = PixelsPerUnit();
        return {centre.x + (point.x - screen.x * 0.5f) / s,
                centre.y + (point.y - screen.y * 0.5f) / s, 0};
    }
    static Vector2 ScreenToWindow(Vector2 point, Vector2 screen) {
        return {point.x, screen.y - point.y};
    }
    static Vector2 WindowToScreen(Vector2 point, Vector2 screen) {
        return {point.x, screen.y - point.y};
    }
};

} // namespace Engine
