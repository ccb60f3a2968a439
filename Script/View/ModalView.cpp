#include "Script/View/ModalView.h"

#include "engine/core/SceneObject.h"

namespace Stackfall::View {

void ModalView::Show(std::function<void()> onCloseCallback) {
    _onCloseCallback = std::move(onCloseCallback);
    OnShow();
    Object().SetActive(true);
}

void ModalView::Hide() {
    OnHide();
    Object().SetActive(false);
}

void ModalView::Close() {
    Hide();
    // A copy: the callback may open this screen again and replace the stored one meanwhile.
    const std::function<void()> callback = _onCloseCallback;
    if (callback)
        callback();
}

} // namespace Stackfall::View
