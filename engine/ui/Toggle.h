// Ui::Toggle: an on/off control. A click flips it (while interactable); onValueChanged is
// raised with the new value whenever it changes. Its graphic (a checkmark) is shown while it
// is on. In a ToggleGroup exactly one toggle is on unless the group allows none.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic; // shown while on

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

} // namespace Engine::Ui
