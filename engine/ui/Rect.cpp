// Ui::Rect geometry: sizes from anchors, placement from pivot, conversions to the screen.
#include "engine/ui/Rect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine::Ui {

// Derives a rectangle's size and place from its anchors, pivot and offsets, and converts between
// it and the screen. Width and Height ask the parent on each call when the anchors span a part of
// it, so a change higher up shows at once. ApplyPlacement turns the fields into the object's
// position. The corner and screen methods combine the current size with the object's world matrix,
// so moved fields show there only after placement.
Vector2 Rect::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 Rect::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void Rect::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    // Moves the lower-left corner and keeps the upper-right one. With width 100, pivot 0.5 and
    // position 0, setting x from -50 to -30 gives width 80 and position 10, so the right edge
    // stays at 50.
    sizeDelta -= change;
    anchoredPosition += {change.x * (1 - pivot.x), change.y * (1 - pivot.y)};
}

void Rect::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    // The mirror case: the pivot shifts by its own fraction of the growth, so the lower-left
    // corner stays.
    sizeDelta += change;
    anchoredPosition += {change.x * pivot.x, change.y * pivot.y};
}

void Rect::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    anchoredPosition = {};
    sizeDelta = {};
}

void Rect::Place(Vector2 min, Vector2 max, Vector2 pivotAt, Vector2 position, Vector2 size) {
    SetAnchors(min, max);
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

void Rect::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
}

Rect* Rect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? Of(*parent) : nullptr;
}

Vector2 Rect::ParentSize() const {
    const Rect* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

float Rect::Width() const {
    const float span = anchorMax.x - anchorMin.x;
    // Joined anchors skip the walk up the parents. For a parent width of 400, anchors 0.25 and
    // 0.75 and sizeDelta -20, the width is 180.
    return (span != 0 ? ParentSize().x * span : 0.0f) + sizeDelta.x;
}

float Rect::Height() const {
    const float span = anchorMax.y - anchorMin.y;
    return (span != 0 ? ParentSize().y * span : 0.0f) + sizeDelta.y;
}

LocalRect Rect::Local() const {
    const float w = Width(), h = Height();
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void Rect::ApplyPlacement() {
    if (_placedByCanvas)
        return;
    const Rect* parent = ParentRect();
    if (!parent) {
        Object().localPosition.x = anchoredPosition.x;
        Object().localPosition.y = anchoredPosition.y;
        return;
    }
    const Vector2 parentSize = parent->Size();
    const LocalRect parentLocal = parent->Local();
    // The anchor point: the anchors' span, blended by this rectangle's pivot.
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // parentLocal.x leads from the parent's pivot to its left edge. In a parent 200 wide with
    // pivot 0.5, anchors at 1 and offset -10 give -100 + 200 - 10 = 90.
    Object().localPosition.x = parentLocal.x + parentSize.x * ax + anchoredPosition.x;
    Object().localPosition.y = parentLocal.y + parentSize.y * ay + anchoredPosition.y;
}

bool Rect::NoteSize() {
    const Vector2 size = Size();
    // A width of -1 marks that no size was noted yet, so the first pass records the size without
    // reporting a change.
    const bool first = _notedSize.x < 0;
    const bool changed = !(size == _notedSize);
    _notedSize = size;
    return changed && !first;
}

void Rect::WorldCorners(Vector3 (&corners)[4]) const {
    const LocalRect r = Local();
    const Affine m = Object().WorldMatrix();
    corners[0] = m.Apply({r.x, r.y, 0});
    corners[1] = m.Apply({r.x, r.y + r.h, 0});
    corners[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
    corners[3] = m.Apply({r.x + r.w, r.y, 0});
}

RectF Rect::ScreenRect() const {
    const CameraView view = Camera::ViewOf(GetScene());
    Vector3 corners[4];
    WorldCorners(corners);
    Vector2 lo = view.WorldToScreenPoint(corners[0]), hi = lo;
    // A rotated rectangle can have any corner outermost, so all four are compared.
    for (const auto& c : corners) {
        const Vector2 p = view.WorldToScreenPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectF Rect::WindowRect() const {
    const RectF s = ScreenRect();
    const float screenHeight = GetScene().GetBackend().ScreenSize().y;
    // Measures from the top edge down: on a screen 1080 high, a bottom of 100 and height of 50
    // give 930.
    return {s.x, screenHeight - (s.y + s.h), s.w, s.h};
}

bool Rect::ScreenPointToLocalPoint(const Rect& rect, Vector2 screenPoint, const Camera* camera,
                                   Vector2& local) {
    const CameraView view = camera ? camera->View() : Camera::ViewOf(rect.GetScene());
    const Affine m = rect.Object().WorldMatrix();
    // A zero determinant has no inverse; `local` is left untouched.
    if (m.Determinant() == 0)
        return false;
    const Vector3 world = view.ScreenToWorldPoint(screenPoint);
    const Vector3 p = m.Inverse().Apply(world);
    local = {p.x, p.y};
    return true;
}

} // namespace Engine::Ui
