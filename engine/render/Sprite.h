// A sprite: a rectangle of a texture with its size in world units (pixels per unit), a pivot
// and a nine-slice border (in texture pixels: left, bottom, right, top).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    Sprite(TexturePtr texture, float pixelsPerUnit = 100.0f, SpriteBorder border = {},
           std::string name = {})
        : texture(std::move(texture)), pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
          border(border), name(std::move(name)) {
        if (this->texture)
            rect = {0, 0, float(this->texture->Width()), float(this->texture->Height())};
    }

    TexturePtr texture;
    RectF rect; // texture pixels
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f}; // fraction of the rect
    std::string name;

    // Size in world units.
    Vector2 Size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace Engine
