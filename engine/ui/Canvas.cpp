// Canvas placement on the camera's view, and the per-frame layout of every canvas.
#include "engine/ui/Canvas.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Engine::Ui {
namespace {

std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

void Canvas::Awake() {
    _rect = Object().GetComponent<Rect>();
    if (!_rect) _rect = &Object().AddComponent<Rect>();
}

void Canvas::OnEnable() { EnabledList().push_back(this); }

void Canvas::OnDisable() { std::erase(EnabledList(), this); }

Rect& Canvas::GetRect() {
    if (!_rect) Awake();
    return *_rect;
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    const Vector2 screen = GetScene().GetBackend().ScreenSize();
    return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
}

void Canvas::Place() {
    Rect& rect = GetRect();
    rect.SetPlacedByCanvas(true);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = ReferenceSize;
    const CameraView view = Camera::ViewOf(GetScene());
    const float unitsPerReferencePixel = ScaleFactor() / view.PixelsPerUnit();
    const float depth = Object().localPosition.z;
    Object().SetWorldPosition({view.centre.x, view.centre.y, depth});
    Object().localScale = {unitsPerReferencePixel, unitsPerReferencePixel, 1};
    Object().localRotation = 0;
}

void Canvas::EnabledCanvases(Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (auto* c : EnabledList())
        if (&c->GetScene() == &scene) out.push_back(c);
}

void Canvas::UpdateAll() {
    if (Scene* scene = Scene::Current()) UpdateAll(*scene);
}

void Canvas::UpdateAll(Scene& scene) {
    // One reused list per nesting level (a size-change hook may update the canvases again):
    // steady frames do not allocate.
    static std::vector<std::vector<Canvas*>> lists;
    static std::size_t depth = 0;
    if (depth == lists.size()) lists.emplace_back();
    const std::size_t mine = depth++;
    EnabledCanvases(scene, lists[mine]);
    for (std::size_t i = 0; i < lists[mine].size(); ++i) {
        Canvas* c = lists[mine][i];
        if (!c->IsRootCanvas()) continue;
        c->Place();
        Layout::RebuildNow(c->GetRect());
    }
    --depth;
}

} // namespace Engine::Ui
