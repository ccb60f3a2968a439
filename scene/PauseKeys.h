// PauseKeys: Escape and P (and a gamepad's Start, which arrives as Escape) act as the pause
// button. Created after the dialogs, so that a dialog that takes Escape for itself consumes it
// first.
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
