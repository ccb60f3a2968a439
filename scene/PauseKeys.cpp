// PauseKeys: the keyboard's way to the pause button's handler.
#include "scene/PauseKeys.h"

#include "Script/GameController.h"
#include "engine/input/Input.h"

namespace Stackfall {

void PauseKeys::Update() {
    using Engine::Input;
    using Engine::Key;
    if (controller && (Input::KeyDown(Key::Escape) || Input::KeyDown(Key::P)))
        controller->OnPauseButtonTap();
}

} // namespace Stackfall
