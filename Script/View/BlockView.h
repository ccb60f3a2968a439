// BlockView: one drawn block (or shadow cell) of the board or the preview: a sprite renderer on
// its own object, sized and placed by the view that shows it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Stackfall::View {

class BlockView : public Engine::Component {
public:
    void Awake() override;

    void SetSprite(Engine::SpritePtr sprite);
    // Scales the view uniformly so that the current sprite is `size` local units wide; the
    // sprite must be set first. Without a sprite the scale is left alone.
    void SetSize(float size);
    // Relative to the parent; z is the depth.
    void SetPosition(Engine::Vector3 position);

    Engine::SpriteRenderer* Renderer() const { return _spriteRenderer; }

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
};

} // namespace Stackfall::View
