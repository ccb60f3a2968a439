// SpriteRenderer drawing: one quad, or nine for a sliced sprite.
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawContext.h"

namespace Engine {

// Draws a sprite with one context call, sized by `size` if set, else by the sprite itself.
Vector2 SpriteRenderer::DrawnSize() const {
    if (size)
        return *size;
    return sprite ? sprite->Size() : Vector2{};
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite)
        return;
    const Vector2 drawn = DrawnSize();
    // Puts the pivot at the local origin: pivot 0.5 with width 2 starts the rectangle at x = -1.
    const LocalRect rect{-sprite->pivot.x * drawn.x, -sprite->pivot.y * drawn.y, drawn.x, drawn.y};
    if (drawMode == SpriteDrawMode::Sliced)
        context.NineSlice(*sprite, rect, color, 1.0f / sprite->pixelsPerUnit);
    else
        context.SpriteQuad(*sprite, rect, color, flipX, flipY);
}

} // namespace Engine
