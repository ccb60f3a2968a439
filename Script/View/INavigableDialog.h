// INavigableDialog: a dialog that the DialogNavigator can drive by keyboard and gamepad without
// knowing it: whether it is open, its controls in focus order (a null one is skipped), the
// control that Escape presses, and a version that changes when its controls are rebuilt. While
// TakesKeys() is true (it waits for a key of its own, as a rebinding does) the navigator hands
// this frame's keys to ReadKeys instead of moving the focus, before anything else reads them,
// and then consumes them all.
#pragma once

#include <vector>

namespace Engine::Ui {
class Selectable;
}

namespace Stackfall::View {

class INavigableDialog {
public:
    virtual ~INavigableDialog() = default;
    virtual bool IsOpen() const = 0;
    // Appends its controls in focus order (the navigator reads them every frame into a buffer
    // it keeps, so that an open dialog's frames make nothing on the heap).
    virtual void AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const = 0;
    virtual Engine::Ui::Selectable* ClosingControl() const = 0;
    virtual unsigned ContentVersion() const { return 0; }
    virtual bool TakesKeys() const { return false; }
    virtual void ReadKeys() {}
};

} // namespace Stackfall::View
