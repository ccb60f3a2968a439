// Ui::Button: raises onClick when clicked while interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnClick(const PointerEvent& event) override;
};

} // namespace Engine::Ui
