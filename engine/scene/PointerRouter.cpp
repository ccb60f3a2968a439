// Pointer routing: hit test in draw order, press, release, click.
#include "engine/scene/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/ScenePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"

#include <exception>

namespace Engine::Ui {
namespace {

// Disabled targets do not count, as ForTargets would skip them: an object with no other targets
// lets the press pass to its parent.
bool HasTargets(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<PointerTarget*>(c.get()))
            return true;
    return false;
}

} // namespace

// Refills the shared _targets list on each call. An exception from one target is logged, and the
// others still get the event.
template <typename F> void PointerRouter::ForTargets(SceneObject& object, F&& each) {
    _targets.clear();
    object.GetComponents<PointerTarget>(_targets);
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        PointerTarget* t = _targets[i];
        if (!t->IsActiveAndEnabled())
            continue;
        try {
            each(*t);
        } catch (const std::exception& e) {
            Log::Error("Pointer event of {0} failed: {1}", object.Name(), e.what());
        }
    }
}

SceneObject* PointerRouter::HandlerAt(SceneTree& scene, ScenePainter& painter,
                                      Vector2 screenPoint) {
    const Vector2 screen = scene.GetBackend().ScreenSize();
    // Input counts y up from the bottom, the draw matrices count it down from the top: on a screen
    // 600 high, y 100 becomes 500.
    const Vector2 point{screenPoint.x, screen.y - screenPoint.y}; // window pixels
    Graphic* top = nullptr;
    painter.Visit(scene, [&](Component& c, const Affine& toWindow) {
        if (c.GetDrawRole() != DrawRole::Graphic)
            return;
        auto& graphic = static_cast<Graphic&>(c);
        if (!graphic.raycastTarget)
            return;
        const Rect* rect = graphic.GetRect();
        if (!rect)
            return;
        if (DrawContext::Bounds(toWindow, rect->Local()).Contains(point.x, point.y))
            top = &graphic;
    });
    if (!top)
        return nullptr;
    for (SceneObject* o = &top->Object(); o; o = o->Parent())
        if (HasTargets(*o))
            return o;
    return nullptr;
}

// The state is stored before the handlers run, so they can already read Pressed(). The finger id
// is kept even when nothing was hit; otherwise Process would take the end of this touch for a new
// one and press again.
void PointerRouter::Press(SceneTree& scene, ScenePainter& painter, const PointerEvent& event) {
    Canvas::UpdateAll(scene); // hit test what is laid out now
    SceneObject* handler = HandlerAt(scene, painter, event.screenPosition);
    _pressed = handler;
    _pressedThisFrame = handler;
    _fingerId = event.fingerId;
    if (handler)
        ForTargets(*handler, [&](PointerTarget& t) { t.OnPointerDown(event); });
}

void PointerRouter::Process(SceneTree& scene, ScenePainter& painter) {
    // Reset ahead of the early returns, or last frame's press would still be reported in a frame
    // without touches.
    _pressedThisFrame = nullptr;
    if (Input::TouchCount() == 0)
        return;
    const Touch touch = Input::GetTouch(0);
    const PointerEvent event{touch.position, touch.fingerId};
    if (touch.phase == TouchPhase::Began) {
        Press(scene, painter, event);
        return;
    }
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
        return;
    // A touch that began and ended between two frames is a press and a release at once.
    if (touch.fingerId != _fingerId)
        Press(scene, painter, event);
    // Both fields are cleared before the handlers run, so Pressed() is already null in OnPointerUp
    // and OnClick; the local pointer serves the rest of the release.
    SceneObject* pressed = _pressed.Get();
    _pressed = nullptr;
    _fingerId = -1;
    if (!pressed)
        return;
    ForTargets(*pressed, [&](PointerTarget& t) { t.OnPointerUp(event); });
    if (touch.phase == TouchPhase::Canceled)
        return;
    // OnPointerUp may have changed the layout, so it is brought up to date before the second hit
    // test.
    Canvas::UpdateAll(scene);
    if (HandlerAt(scene, painter, touch.position) == pressed)
        ForTargets(*pressed, [&](PointerTarget& t) { t.OnClick(event); });
}

} // namespace Engine::Ui
