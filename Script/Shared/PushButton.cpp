// PushButton: the press, and the hold sequence that repeats until release.
#include "Script/Shared/PushButton.h"

namespace Stackfall::Shared {

void PushButton::OnPointerDown(const Engine::Ui::PointerEvent& /*event*/) {
    onPush.Raise();
    // A push handler may have hidden the button; a sequence could then never run.
    if (IsActiveAndEnabled())
        StartRoutine(PushAndHold(this));
}

// Every sequence stops, also those of other pointers still pressing.
void PushButton::OnPointerUp(const Engine::Ui::PointerEvent& /*event*/) {
    StopAllRoutines();
}

// Each wait starts when the previous step ran.
Engine::Routine PushButton::PushAndHold(PushButton* button) {
    co_await Engine::Seconds{button->pushAndHoldDelay};
    while (true) {
        button->onPushAndHold.Raise();
        if (!button->repeatPushAndHold)
            co_return;
        co_await Engine::Seconds{button->pushAndHoldRepeatInterval};
    }
}

} // namespace Stackfall::Shared
