// PushButton: an on-screen button that acts while held. A press raises onPush at once; while
// the pointer stays down, onPushAndHold follows after pushAndHoldDelay and then every
// pushAndHoldRepeatInterval (at most once per frame), the way a held key repeats. Releasing,
// hiding or destroying the button stops the repeats.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerTarget.h"

namespace Stackfall::Shared {

class PushButton : public Engine::Ui::PointerTarget {
public:
    Engine::Event<> onPush;
    float pushAndHoldDelay = 0.18f;
    Engine::Event<> onPushAndHold;
    bool repeatPushAndHold = true;
    float pushAndHoldRepeatInterval = 0.07f;

    void OnPointerDown(const Engine::Ui::PointerEvent& event) override;
    void OnPointerUp(const Engine::Ui::PointerEvent& event) override;

private:
    static Engine::Routine PushAndHold(PushButton* button);
};

} // namespace Stackfall::Shared
