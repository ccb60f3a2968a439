// A source of player actions: sampled once per frame by Update, then asked for this frame's
// action. A source must give sensible results when updated and asked twice in one frame.
#pragma once

#include "Script/Model/Constant.h"

#include <optional>

namespace Stackfall::InputSystem {

class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;
    // The action the player asked for in the current frame, or none.
    virtual std::optional<Model::PlayerAction> GetPlayerAction() = 0;
    // Called once per frame by each user of the source, before GetPlayerAction.
    virtual void Update() = 0;
    // Forgets any key or gesture in progress.
    virtual void Cancel() = 0;
};

} // namespace Stackfall::InputSystem
