// Ui::Toggle state, its group and its graphic.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine::Ui {

// Keeps an on/off value in step with its group and graphic. Both setters go through Set, which may
// be refused by the group when turning off and raises the event last, after the group and graphic
// are updated. Registration follows the active state through OnEnable and OnDisable.
void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn)
        return;
    ToggleGroup* group = _group.Get();
    if (!on && group && IsActiveAndEnabled() && !group->MayTurnOff(*this))
        return;
    // Stored before the group is called, so code reached through TurnOthersOff already sees this
    // toggle as on.
    _isOn = on;
    if (on && group && IsActiveAndEnabled())
        group->TurnOthersOff(*this);
    ShowGraphic();
    if (notify)
        onValueChanged.Raise(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old && IsActiveAndEnabled())
        old->Unregister(*this);
    _group = group;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn)
            group->TurnOthersOff(*this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        if (_isOn)
            group->TurnOthersOff(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get())
        group->Unregister(*this);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get(); g && g->Enabled() != _isOn)
        g->SetEnabled(_isOn);
}

void Toggle::OnClick(const PointerEvent&) {
    if (interactable && IsActiveAndEnabled())
        SetIsOn(!_isOn);
}

} // namespace Engine::Ui
