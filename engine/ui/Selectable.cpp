// Ui::Selectable state and tint.
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"

namespace Engine::Ui {

// Tints the target graphic from the control's state on each late update, with disabled winning
// over pressed. Pointer events only change _pressed, and a press counts only while interactable;
// OnDisable clears it and restores the normal tint at once.
void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = Object().GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    graphic->SetTint(!interactable ? disabledTint : _pressed ? pressedTint : normalTint);
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* graphic = targetGraphic.Get())
        graphic->SetTint(normalTint);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    _pressed = interactable;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

} // namespace Engine::Ui
