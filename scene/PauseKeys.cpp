// PauseKeys: the keyboard's and the pad's way to the pause button's handler.
#include "scene/PauseKeys.h"

#include "Script/GameController.h"
#include "Script/Input/InputBindings.h"
#include "Script/Model/Settings.h"
#include "engine/ads/AdService.h"

namespace Stackfall {

using Engine::Input;
using Engine::Key;
using Engine::KeyDevice;
using InputSystem::InputBindings;

void PauseKeys::Awake() {
    ReadBindings();
    _settingsConnection =
        Engine::ScopedConnection(Model::Settings::changedEvent,
                                 Model::Settings::changedEvent.Add([this] { ReadBindings(); }));
}

void PauseKeys::ReadBindings() {
    _keyboardKey =
        InputBindings::KeyFor(InputBindings::Device::Keyboard, InputBindings::Action::Pause);
    _gamepadButton =
        InputBindings::KeyFor(InputBindings::Device::Gamepad, InputBindings::Action::Pause);
}

void PauseKeys::Update() {
    // An advertisement's card, updated after this, takes Escape for its own close.
    const auto* ads = Engine::Ads::AdService::Installed();
    if (ads && ads->IsShowingAd())
        return;
    // The pad's Start also plays as Escape for the menus; here only the keyboard's counts, so
    // that Start bound to another action does not pause.
    const bool pressed = Input::KeyDown(Key::Escape, KeyDevice::Keyboard) ||
                         Input::KeyDown(_keyboardKey, KeyDevice::Keyboard) ||
                         Input::KeyDown(_gamepadButton);
    if (controller && pressed)
        controller->OnPauseButtonTap();
}

} // namespace Stackfall
