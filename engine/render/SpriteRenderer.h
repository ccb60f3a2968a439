// SpriteRenderer: draws a sprite at its object, centred on the sprite's pivot. Its size in the
// object's local units is the sprite's (pixels / pixels per unit) unless `size` is set; a
// sliced renderer keeps the sprite's nine-slice border at its own size.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::optional<Vector2> size;

    // Local units; zero without a sprite.
    Vector2 DrawnSize() const;
    void Draw(DrawContext& context) override;
};

} // namespace Engine
