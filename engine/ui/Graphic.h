// Ui::Graphic: base of interface drawings (Image, Label), drawn over their object's Ui::Rect in
// tree order inside a canvas. A raycast target takes pointer presses over its rectangle (and
// hides what lies under it from the pointer).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine::Ui {

class Rect;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The object's rectangle (null when it has none).
    Rect* GetRect() const;
    // A multiplier on top of `color`, set by the control that owns the graphic (pressed or
    // disabled buttons look darker) so the graphic's own colour stays the caller's.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color DrawnColor() const { return color * _tint; }

protected:
    Graphic() { SetDrawRole(DrawRole::Graphic); }
    Graphic(const Graphic&) = default;

private:
    Color _tint = Color::White();
};

} // namespace Engine::Ui
