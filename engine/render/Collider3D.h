// Collider3D: a box that physics and hit tests could use; the game only switches it on and off
// (Component::SetEnabled).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Collider3D : public Component {
public:
    Vector3 size = Vector3::One();
    Vector3 center;
};

} // namespace Engine
