// Ui::Selectable: a control that can be made non-interactable and shows its state by tinting
// its target graphic (the graphic on its own object unless set): normal, pressed, disabled.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace Engine::Ui {

class Selectable : public PointerTarget {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsPressed() const { return _pressed; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool _pressed = false;
};

} // namespace Engine::Ui
