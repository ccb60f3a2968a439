// Ui::Image drawing.
#include "engine/ui/Image.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {
namespace {

// Canvas units are reference pixels, 100 to a world unit.
constexpr float ReferencePixelsPerUnit = 100.0f;

// Draws an image as a plain quad without a sprite, as nine slices when sliced with a border, and
// otherwise as one sprite quad. Only that last path uses FitAspect, which shrinks the area and
// keeps it centred: 200 by 100 at aspect 1 becomes 100 by 100, moved right by 50.
LocalRect FitAspect(LocalRect r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0)
        return r;
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

} // namespace

void Image::SetNativeSize() {
    Rect* rect = GetRect();
    if (!rect || !sprite)
        return;
    const float k = ReferencePixelsPerUnit / sprite->pixelsPerUnit;
    rect->sizeDelta = {sprite->rect.w * k, sprite->rect.h * k};
    // With the anchors joined, the parent's size adds nothing and sizeDelta is the whole size.
    rect->anchorMax = rect->anchorMin;
}

void Image::Draw(DrawContext& context) {
    const Rect* rect = GetRect();
    if (!rect)
        return;
    LocalRect area = rect->Local();
    const Color drawn = DrawnColor();
    if (!sprite) {
        context.Quad(nullptr, {}, area, drawn);
        return;
    }
    // A sliced sprite without a border falls through to the plain quad.
    if (type == ImageType::Sliced && !sprite->border.IsZero()) {
        const float unitsPerPixel =
            ReferencePixelsPerUnit / sprite->pixelsPerUnit * pixelsPerUnitMultiplier;
        context.NineSlice(*sprite, area, drawn, unitsPerPixel, fillCenter);
        return;
    }
    if (preserveAspect && sprite->rect.h > 0)
        area = FitAspect(area, sprite->rect.w / sprite->rect.h);
    context.SpriteQuad(*sprite, area, drawn);
}

} // namespace Engine::Ui
