// Forwards to one other input source, or yields nothing without one.
#pragma once

#include "Script/Input/IPlayerInput.h"

namespace Stackfall::InputSystem {

class UniversalInput : public IPlayerInput {
public:
    // Non-owning; the source must outlive this object. May be null.
    explicit UniversalInput(IPlayerInput* keyboardInput) : keyboardInput(keyboardInput) {}

    std::optional<Model::PlayerAction> GetPlayerAction() override {
        return keyboardInput ? keyboardInput->GetPlayerAction() : std::nullopt;
    }
    void Update() override {
        if (keyboardInput)
            keyboardInput->Update();
    }
    void Cancel() override {
        if (keyboardInput)
            keyboardInput->Cancel();
    }

    IPlayerInput* keyboardInput;
};

} // namespace Stackfall::InputSystem
