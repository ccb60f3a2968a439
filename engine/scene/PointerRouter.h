// Ui::PointerRouter: turns the first touch (the mouse on desktop) into pointer events on UI
// elements, once per frame before Update. A touch that begins goes to the topmost raycast
// graphic under it (the last one drawn): its object's PointerTargets, or those of its nearest
// ancestor that has any, get OnPointerDown. When the touch ends they get OnPointerUp, and
// OnClick too if the touch ended over them; a cancelled touch gets no click. A graphic without
// targets still takes the press, so nothing under it reacts.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace Engine {
class SceneTree;
class ScenePainter;
} // namespace Engine

namespace Engine::Ui {

class PointerTarget;
struct PointerEvent;

class PointerRouter {
public:
    void Process(SceneTree& scene, ScenePainter& painter);
    // The object whose targets would take a press at this screen point (null: none).
    SceneObject* HandlerAt(SceneTree& scene, ScenePainter& painter, Vector2 screenPoint);
    // The object holding the current press, if any.
    SceneObject* Pressed() const { return _pressed.Get(); }
    // The object that a press begun in this frame went to, even if it has ended again since.
    SceneObject* PressedThisFrame() const { return _pressedThisFrame.Get(); }

private:
    void Press(SceneTree& scene, ScenePainter& painter, const PointerEvent& event);
    template <typename F> void ForTargets(SceneObject& object, F&& each);

    Ref<SceneObject> _pressed;
    Ref<SceneObject> _pressedThisFrame;
    int _fingerId = -1;
    std::vector<PointerTarget*> _targets;
};

} // namespace Engine::Ui
