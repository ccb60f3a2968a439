// Ui::Image: a sprite (or, without one, a solid colour) over the object's rectangle: stretched
// (simple) or nine-sliced, optionally keeping the sprite's aspect inside the rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine::Ui {

enum class ImageType { Simple, Sliced };

class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    // Scales a sliced sprite's border: border pixels * 100 / pixels per unit * this.
    float pixelsPerUnitMultiplier = 1.0f;
    // Whether a sliced image draws its middle; a frame whose middle is see-through need not.
    bool fillCenter = true;

    // Sets the rectangle's size to the sprite's (in reference pixels).
    void SetNativeSize();
    void Draw(DrawContext& context) override;
};

} // namespace Engine::Ui
