// Ui::PointerTarget: a component that takes pointer presses. A press goes to the targets of the
// topmost raycast graphic under the pointer (or of its nearest ancestor that has targets); the
// release goes to the targets that got the press, and a click follows when the pointer is
// released over them again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine::Ui {

struct PointerEvent {
    Vector2 screenPosition; // pixels, origin bottom-left
    int fingerId = 0;
};

class PointerTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

} // namespace Engine::Ui
