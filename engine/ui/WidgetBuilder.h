// Ui::WidgetBuilder: the one way to add an interface widget: a new child with a rectangle placed
// in one call (or an object that is already there), and an image or a label over it.
//
//   auto& face = Ui::WidgetBuilder(button, "Face").Fill(rim).AddImage(sprite, ImageType::Sliced);
//   auto& text = Ui::WidgetBuilder(panel, "Score").Span({0, .5f}, {1, 1}).AddLabel(46);
//
// A rectangle left without a placement call keeps its defaults (100 x 100, centred).
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <string>

namespace Engine::Ui {

class WidgetBuilder {
public:
    // A new child of `parent`.
    WidgetBuilder(SceneObject& parent, std::string name);
    // `object` itself, given a rectangle when it has none.
    explicit WidgetBuilder(SceneObject& object);

    // The parent's whole rectangle, less `inset` on every side.
    WidgetBuilder& Fill(float inset = 0);
    // The span between two anchors of the parent, with no offsets.
    WidgetBuilder& Span(Vector2 anchorMin, Vector2 anchorMax);
    // Centred anchors and pivot: `position` from the parent's centre, `size` in its units.
    WidgetBuilder& Centred(Vector2 position, Vector2 size);
    // Every placement field, as Rect::Place takes them.
    WidgetBuilder& Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                         Vector2 size);

    // An image over the rectangle; a null sprite draws a solid colour.
    Image& AddImage(SpritePtr sprite = nullptr, ImageType type = ImageType::Simple);
    // A label over the rectangle that lets pointer presses through to what lies under it.
    Label& AddLabel(int fontSize, TextAlign alignment = TextAlign::MiddleCenter);

    Rect& GetRect() const { return *_rect; }
    SceneObject& Object() const { return _rect->Object(); }

private:
    Rect* _rect;
};

} // namespace Engine::Ui
