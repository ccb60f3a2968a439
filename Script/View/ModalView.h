// ModalView: the part every screen that opens over another shares (the settings, their second
// page, the statistics, the controls): Show remembers the callback and opens it, Hide closes it
// quietly, Close closes it and hands back through the callback.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Stackfall::View {

class ModalView : public Engine::Component {
public:
    // Fills the screen (OnShow), opens it and remembers the callback, replacing an earlier one.
    void Show(std::function<void()> onCloseCallback);
    // Closes without running the callback.
    void Hide();

protected:
    // Closes, then runs the callback.
    void Close();
    // What the screen does as it opens and as it closes.
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    std::function<void()> _onCloseCallback;
};

} // namespace Stackfall::View
