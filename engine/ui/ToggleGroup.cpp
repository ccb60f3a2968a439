// Ui::ToggleGroup bookkeeping.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine::Ui {

// A toggle registered twice keeps its first place in the list, so TurnOthersOff raises its event
// once and the order that decides the first toggle stays put.
void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::TurnOthersOff(Toggle& toggle) {
    // Counting by index with the size read afresh each pass keeps the loop valid when an
    // onValueChanged handler registers or unregisters a toggle; vector iterators could be
    // invalidated.
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        Toggle* other = _toggles[i];
        if (other == &toggle || !other->IsOn())
            continue;
        // Writing the field directly bypasses the toggle's own setters, so the graphic and the
        // event must follow by hand; handlers then see the flag already off.
        other->_isOn = false;
        other->ShowGraphic();
        other->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff)
        return true;
    // With only A on, A may not go off; with A and B both on, either may.
    return std::any_of(_toggles.begin(), _toggles.end(),
                       [&](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : _toggles)
        if (t->IsOn())
            return t;
    return nullptr;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty())
        _toggles.front()->SetIsOn(true);
    // More than one on (set before joining): keep the first.
    if (Toggle* first = ActiveToggle())
        TurnOthersOff(*first);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    _toggles.clear();
}

} // namespace Engine::Ui
