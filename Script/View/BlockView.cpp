// BlockView: sprite, size and placement of one drawn block.
#include "Script/View/BlockView.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace Stackfall::View {

// Caches the sprite renderer that SetSprite and SetSize work through; without one, both do
// nothing.
void BlockView::Awake() {
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void BlockView::SetSprite(Engine::SpritePtr sprite) {
    if (_spriteRenderer)
        _spriteRenderer->sprite = std::move(sprite);
}

void BlockView::SetSize(float size) {
    if (!_spriteRenderer || !_spriteRenderer->sprite)
        return;
    const Engine::Sprite& sprite = *_spriteRenderer->sprite;
    // Guards the division below.
    if (sprite.rect.w <= 0)
        return;
    // A sprite 128 pixels wide at 100 pixels per unit spans 1.28 units; for size 0.5 the scale is
    // 100 / 128 * 0.5, about 0.39.
    const float scale = sprite.pixelsPerUnit / sprite.rect.w * size;
    Object().localScale = {scale, scale, 0.0f};
}

void BlockView::SetPosition(Engine::Vector3 position) {
    Object().localPosition = position;
}

} // namespace Stackfall::View
