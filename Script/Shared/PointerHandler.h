// PointerHandler: raises onPointerDown when a pointer is pressed on its element, before the
// element's own click (which comes on release, if at all).
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerTarget.h"

namespace Stackfall::Shared {

class PointerHandler : public Engine::Ui::PointerTarget {
public:
    Engine::Event<> onPointerDown;

    void OnPointerDown(const Engine::Ui::PointerEvent& /*event*/) override {
        onPointerDown.Raise();
    }
};

} // namespace Stackfall::Shared
