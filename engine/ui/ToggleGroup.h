// Ui::ToggleGroup: keeps exactly one of its enabled toggles on (or at most one, when
// allowSwitchOff): turning one on turns the others off; the one that is on cannot be turned
// off by itself.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine::Ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    // With none on and switching off not allowed, turns the first one on.
    void EnsureValidState();

    void Start() override;
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // `toggle` is being turned on: the others go off.
    void TurnOthersOff(Toggle& toggle);
    // Whether `toggle` may be turned off now.
    bool MayTurnOff(const Toggle& toggle) const;

    std::vector<Toggle*> _toggles;
};

} // namespace Engine::Ui
