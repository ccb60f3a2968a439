// White icons of the on-screen buttons and the pause button, drawn on a transparent square so
// the theme's icon colour tints them. 128 pixels at 100 pixels per unit.
#pragma once

#include "engine/render/Sprite.h"

namespace Stackfall::Content {

class IconArt {
public:
    static constexpr int Size = 128;

    enum class Arrow { Left, Right, Down };
    // A solid rounded triangle pointing in the given direction.
    static Engine::SpritePtr ArrowIcon(Arrow direction, const std::string& name);
    // A bar-ended double chevron: drop the piece at once.
    static Engine::SpritePtr DropIcon();
    // Three quarters of a ring ending in an arrow head, turning clockwise.
    static Engine::SpritePtr RotateIcon();
    // Two upright rounded bars.
    static Engine::SpritePtr PauseIcon();
};

} // namespace Stackfall::Content
