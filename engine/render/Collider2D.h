// Collider2D: a rectangle that physics and hit tests could use; the game only switches it on
// and off (Component::SetEnabled).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset;
};

} // namespace Engine
