// PauseKeys: the keyboard's Escape and the bound pause key (P by default), and the gamepad's
// bound pause button (Start by default), act as the pause button. Created after the dialogs'
// navigator, so that an open dialog consumes the keys for itself first; while an advertisement
// covers the screen the keys are the card's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

namespace Stackfall {

class GameController;

class PauseKeys : public Engine::Component {
public:
    GameController* controller = nullptr; // set by the scene

    // Reads the bindings now and again whenever the settings change.
    void Awake() override;
    void Update() override;

private:
    void ReadBindings();

    Engine::Key _keyboardKey = Engine::Key::P;
    Engine::Key _gamepadButton = Engine::Key::GamepadStart;
    Engine::ScopedConnection _settingsConnection;
};

} // namespace Stackfall
