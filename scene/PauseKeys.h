// PauseKeys: Escape and P (and a gamepad's Start, which arrives as Escape) act as the pause
// button. Created after the dialogs' navigator, so that an open dialog consumes Escape for
// itself first; while an advertisement covers the screen the keys are the card's.
#pragma once

#include "engine/core/Component.h"

namespace Stackfall {

class GameController;

class PauseKeys : public Engine::Component {
public:
    GameController* controller = nullptr; // set by the scene

    void Update() override;
};

} // namespace Stackfall
