// PauseKeys: the keyboard's way to the pause button's handler.
#include "scene/PauseKeys.h"

#include "Script/GameController.h"
#include "engine/ads/AdService.h"
#include "engine/input/Input.h"

namespace Stackfall {

void PauseKeys::Update() {
    using Engine::Input;
    using Engine::Key;
    // An advertisement's card, updated after this, takes Escape for its own close.
    const auto* ads = Engine::Ads::AdService::Installed();
    if (ads && ads->IsShowingAd())
        return;
    if (controller && (Input::KeyDown(Key::Escape) || Input::KeyDown(Key::P)))
        controller->OnPauseButtonTap();
}

} // namespace Stackfall
