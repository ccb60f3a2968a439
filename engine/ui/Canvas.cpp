// Canvas placement on the camera's view, and the per-frame layout of every canvas.
#include "engine/ui/Canvas.h"

#include "engine/core/SceneTree.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

// The area a canvas fits into: the window, or the device's safe area on it (the whole window
// when the two do not meet).
RectF FitArea(CanvasScaling scaling, Vector2 screen) {
    if (scaling != CanvasScaling::FitSafeArea)
        return {0, 0, screen.x, screen.y};
    const RectF safe = Device::SafeArea();
    // The overlap of safe area and window: {0, 60, 1080, 1800} on a 1080 x 1920 window gives
    // bottom 60 and top 1860, a height of 1800.
    const float left = std::max(safe.x, 0.0f), bottom = std::max(safe.y, 0.0f);
    const float right = std::min(safe.x + safe.w, screen.x);
    const float top = std::min(safe.y + safe.h, screen.y);
    // An overlap under one pixel counts as none; using the window instead keeps a zero or negative
    // size out of ScaleFactor.
    if (right - left < 1 || top - bottom < 1)
        return {0, 0, screen.x, screen.y};
    return {left, bottom, right - left, top - bottom};
}

} // namespace

void Canvas::Awake() {
    _rect = Object().GetComponent<Rect>();
    if (!_rect)
        _rect = &Object().AddComponent<Rect>();
}

void Canvas::OnEnable() {
    GetScene().ListOf(typeid(Canvas)).push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetScene().ListOf(typeid(Canvas)), this);
}

Rect& Canvas::GetRect() {
    // Covers a call that comes before Awake has run; a later Awake finds the same Rect and adds no
    // second one.
    if (!_rect)
        Awake();
    return *_rect;
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>())
            return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (scaling == CanvasScaling::ScreenPixels)
        return 1;
    const RectF safe = FitArea(scaling, GetScene().GetBackend().ScreenSize());
    // The smaller ratio lets the whole reference fit: a 1080 x 2400 window gives min(1, 1.25) = 1
    // and leaves 480 pixels of height uncovered.
    return std::min(safe.w / ReferenceSize.x, safe.h / ReferenceSize.y);
}

void Canvas::Place() {
    Rect& rect = GetRect();
    rect.SetPlacedByCanvas(true);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    const CameraView view = Camera::ViewOf(GetScene());
    const Vector2 screen = GetScene().GetBackend().ScreenSize();
    Vector2 centre{screen.x / 2, screen.y / 2};
    if (scaling == CanvasScaling::ScreenPixels) {
        rect.sizeDelta = screen;
    } else {
        rect.sizeDelta = ReferenceSize;
        const RectF safe = FitArea(scaling, screen);
        centre = {safe.x + safe.w / 2, safe.y + safe.h / 2};
    }
    // Window pixels per reference pixel, divided by window pixels per world unit: 0.5 at 100
    // pixels per unit gives a scale of 0.005.
    const float unitsPerReferencePixel = ScaleFactor() / view.PixelsPerUnit();
    // The view supplies only x and y; the object keeps its own z.
    const float depth = Object().localPosition.z;
    const Vector3 at = view.ScreenToWorldPoint(centre);
    Object().SetWorldPosition({at.x, at.y, depth});
    Object().localScale = {unitsPerReferencePixel, unitsPerReferencePixel, 1};
    Object().localRotation = 0;
}

void Canvas::EnabledCanvases(SceneTree& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (auto* c : scene.ListOf(typeid(Canvas)))
        out.push_back(static_cast<Canvas*>(c));
}

void Canvas::UpdateAll() {
    if (SceneTree* scene = SceneTree::Current())
        UpdateAll(*scene);
}

void Canvas::UpdateAll(SceneTree& scene) {
    // One reused list per nesting level (a size-change hook may update the canvases again):
    // steady frames do not allocate.
    static std::vector<std::vector<Canvas*>> lists;
    static std::size_t depth = 0;
    if (depth == lists.size())
        lists.emplace_back();
    const std::size_t mine = depth++;
    EnabledCanvases(scene, lists[mine]);
    // Walks a copy, so a hook that enables or disables a canvas does not shift this loop. The list
    // is indexed afresh each time, since a nested call may append to lists and move its elements.
    for (std::size_t i = 0; i < lists[mine].size(); ++i) {
        Canvas* c = lists[mine][i];
        // A nested canvas is not placed on the view: it stays where its parent puts it.
        if (!c->IsRootCanvas())
            continue;
        c->Place();
        // Layout comes after Place, which sets the size that the children are laid out in.
        Layout::RebuildNow(c->GetRect());
    }
    --depth;
}

} // namespace Engine::Ui
