// The board's pictures: one bevelled block per piece shape and the hollow shadow cell.
//
// Every block sprite is BlockArt::Size pixels square with Size pixels per unit, so it is one
// world unit wide: a block view scaled with SetSize(s) shows it exactly s units wide.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Stackfall::Content {

class BlockArt {
public:
    static constexpr int Size = 128;
    static constexpr int ShapeCount = 7;
    // The block's measures in its Size x Size square: the dark rim, the bevel inside it, and
    // the corner's radius at its outer edge (1 pixel in from the square's).
    static constexpr float Rim = 4.0f;
    static constexpr float Bevel = 15.0f;
    static constexpr float Corner = 12.0f;

    // The colour of each shape, indexed by its piece type value (I, O, T, S, Z, J, L).
    static const std::array<Engine::Color, ShapeCount>& ShapeColors();

    // A raised square of the given colour: dark rim, light top-left and dark bottom-right
    // bevels, a gently shaded face with a gloss spot.
    static Engine::SpritePtr Block(Engine::Color color, const std::string& name);
    // The block's colour at point p of its Size x Size square (clear outside the rim), so a
    // block can be painted at any size, as the program's icon does.
    static Engine::Color PixelAt(Engine::Color base, Engine::Vector2 p);
    // The landing preview: a translucent white outline over a faint fill; no colour of its own.
    static Engine::SpritePtr Shadow();

    // The same block with a dark mark of its own on the face, so that the shapes can be told
    // apart without their colours: I bars across, O a ring, T a dot, S and Z stripes leaning
    // either way, J bars upright, L a cross.
    static Engine::SpritePtr PatternBlock(Engine::Color color, int shape, const std::string& name);
    // A shadow that stands out on any background: an opaque white outline lined in black on
    // both sides, over a brighter fill.
    static Engine::SpritePtr ContrastShadow();

    static Engine::SpritePtr MakeSprite(Engine::TexturePtr texture);
};

} // namespace Stackfall::Content
