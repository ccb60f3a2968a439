// Ui::Rect: a rectangle placed inside its parent's rectangle by anchors, pivot and offsets,
// in the parent's local units (reference pixels under a canvas).
//
//   anchorMin/anchorMax  fractions of the parent's size where the corners are anchored
//   pivot                fraction of this rectangle at its object's position
//   anchoredPosition     the pivot's offset from the anchor point (anchors blended by pivot)
//   sizeDelta            size beyond the anchors' span: width = parent width * (max.x - min.x)
//                        + sizeDelta.x
//   offsetMin/offsetMax  the lower-left and upper-right corners' offsets from their anchors
//
// Width(), Height() and the local rectangle follow the fields at once; the object's position
// follows in the next layout pass (every frame before drawing, or Layout::RebuildNow /
// Canvas::UpdateAll). A pass that finds a new size calls OnRectSizeChanged on the object's
// components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawList.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {

class Rect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Rect() { SetTag(ComponentTag::UiRect); }
    // The rectangle of an object, or null.
    static Rect* Of(const SceneObject& object) {
        return static_cast<Rect*>(object.Tagged(ComponentTag::UiRect));
    }

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchored to the parent's corners with zero offsets: the parent's whole area.
    void Stretch();
    void SetAnchors(Vector2 min, Vector2 max);
    // Sets every placement field at once: anchors, pivot, anchored position and size (new
    // widgets are placed through Ui::WidgetBuilder, which calls this).
    void Place(Vector2 min, Vector2 max, Vector2 pivotAt, Vector2 position, Vector2 size);

    float Width() const;
    float Height() const;
    Vector2 Size() const { return {Width(), Height()}; }
    // This rectangle in its own local units, measured from the pivot.
    LocalRect Local() const;
    // The parent's rectangle, when the parent has one.
    Rect* ParentRect() const;
    // Calls each(Rect&) for the rectangles of the active children, in sibling order.
    template <typename F> void ForEachChildRect(F&& each) const;

    // Corners in world units (lower-left, upper-left, upper-right, lower-right).
    void WorldCorners(Vector3 (&corners)[4]) const;
    // Bounds in screen pixels (origin bottom-left) and window pixels (origin top-left).
    RectF ScreenRect() const;
    RectF WindowRect() const;
    // A screen point (origin bottom-left) in this rectangle's local units from its pivot.
    // False when the rectangle is collapsed (a scale of 0) and nothing can be recovered.
    static bool ScreenPointToLocalPoint(const Rect& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);

    // Layout: moves the object so that its pivot sits where the fields say. A canvas places
    // its own rectangle instead.
    void ApplyPlacement();
    // Notes the size found by a layout pass; true when it differs from the last one noted.
    bool NoteSize();
    bool PlacedByCanvas() const { return _placedByCanvas; }
    void SetPlacedByCanvas(bool placed) { _placedByCanvas = placed; }

private:
    Vector2 ParentSize() const;
    Vector2 _notedSize{-1, -1};
    bool _placedByCanvas = false;
};

template <typename F> void Rect::ForEachChildRect(F&& each) const {
    for (const auto& child : Object().Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        if (auto* r = child->Tagged(ComponentTag::UiRect))
            each(static_cast<Rect&>(*r));
    }
}

} // namespace Engine::Ui
