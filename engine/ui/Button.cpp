// Ui::Button click.
#include "engine/ui/Button.h"

namespace Engine::Ui {

void Button::OnClick(const PointerEvent&) {
    if (interactable && IsActiveAndEnabled())
        onClick.Raise();
}

} // namespace Engine::Ui
