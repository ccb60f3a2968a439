// SafeArea: keeps its UI rectangle fitted, every frame, to the part of the screen that the
// device reports as fully visible (clear of notches, rounded corners and gesture bars). Its
// rectangle is anchored to the corners of a parent rectangle; without one it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {
class Rect;
}

namespace Stackfall::Shared {

class SafeArea : public Engine::Component {
public:
    // Converts screen points into the parent rectangle; set by the scene.
    Engine::Camera* mainCamera = nullptr;

    void Awake() override;
    void Update() override;

private:
    Engine::Ui::Rect* _rectTransform = nullptr;
    Engine::Ui::Rect* _parentTransform = nullptr;
};

} // namespace Stackfall::Shared
