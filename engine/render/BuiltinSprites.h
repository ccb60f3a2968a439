// Sprites the engine draws by code, for widgets and effects that have none of their own.
#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

class BuiltinSprites {
public:
    // Plain white, for solid images and tinted quads.
    static const SpritePtr& White();
    // The default background of interface widgets: a white rounded rectangle with a soft
    // edge, sliced (its corners keep their size however large the widget).
    static const SpritePtr& UiBackground();
    // A soft round dot, the default particle.
    static const SpritePtr& Particle();
    // A tick, the default mark of a toggle.
    static const SpritePtr& Checkmark();
};

} // namespace Engine
