// Ui::WidgetBuilder: placed rectangles with their image or label.
#include "engine/ui/WidgetBuilder.h"

#include <utility>

namespace Engine::Ui {

namespace {
constexpr Vector2 Centre{0.5f, 0.5f};

// An existing Rect is reused, so building on the same object again adjusts its rectangle instead
// of adding a second one.
Rect& RectOf(SceneObject& object) {
    Rect* rect = Rect::Of(object);
    return rect ? *rect : object.AddComponent<Rect>();
}
} // namespace

// Only a raw pointer to the new Rect is kept, so the builder must not be used after that child is
// destroyed.
WidgetBuilder::WidgetBuilder(SceneObject& parent, std::string name)
    : _rect(&parent.CreateChild(std::move(name)).AddComponent<Rect>()) {}

WidgetBuilder::WidgetBuilder(SceneObject& object) : _rect(&RectOf(object)) {}

WidgetBuilder& WidgetBuilder::Fill(float inset) {
    // The anchors span the whole parent, so the size is a difference from the parent's: an inset
    // of 10 gives -20, and a 200 x 100 parent leaves 180 x 80.
    return Place({0, 0}, {1, 1}, Centre, {0, 0}, {-2 * inset, -2 * inset});
}

WidgetBuilder& WidgetBuilder::Span(Vector2 anchorMin, Vector2 anchorMax) {
    return Place(anchorMin, anchorMax, Centre, {0, 0}, {0, 0});
}

WidgetBuilder& WidgetBuilder::Centred(Vector2 position, Vector2 size) {
    return Place(Centre, Centre, Centre, position, size);
}

// Fill, Span and Centred all end here with every field given, so the last placement call in a
// chain wins.
WidgetBuilder& WidgetBuilder::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                    Vector2 position, Vector2 size) {
    _rect->Place(anchorMin, anchorMax, pivot, position, size);
    return *this;
}

// Returns the image, not the builder, so placement calls must come earlier in the chain.
Image& WidgetBuilder::AddImage(SpritePtr sprite, ImageType type) {
    auto& image = Object().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.type = type;
    return image;
}

Label& WidgetBuilder::AddLabel(int fontSize, TextAlign alignment) {
    auto& label = Object().AddComponent<Label>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

} // namespace Engine::Ui
