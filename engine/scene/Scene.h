// Scene: a tree of scene objects (SceneTree) and the frame that runs it on a Backend. The frame
// brings the layers together, input, time, the tree's lifecycle, pointer routing and painting,
// so the scene sits above engine/core, engine/ui and engine/render.
//
// One frame (Frame()):
//   1. Input::BeginFrame, the backend pumps events; pause/resume/focus/quit go to every active
//      and enabled component.
//   2. Time advances to the backend's clock (delta capped at 1/3 s).
//   3. Start for components that have not started.
//   4. Pointer input is routed to UI elements; Update on every active and enabled component,
//      in creation order.
//   5. Routines waiting for seconds, a frame or a condition resume; delayed calls fire; timed
//      destructions come due.
//   6. LateUpdate.
//   7. Layout of the canvases; drawing into the draw list (world and canvases by sorting order,
//      see ScenePainter, then the immediate-mode pass of OnGui); the frame is presented.
//   8. Routines waiting for the end of the frame resume; destroyed objects are removed (hooks
//      first, memory last); a requested scene change happens; the backend paces the frame.
// Presenting before removal keeps every texture the draw list points at alive until shown.
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/SceneTree.h"
#include "engine/render/DrawList.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/ScenePainter.h"

#include <vector>

namespace Engine {

class Scene final : public SceneTree {
public:
    explicit Scene(Backend& backend);
    ~Scene();

    // The scene being run: the last one made that still exists.
    static Scene* Current() { return static_cast<Scene*>(SceneTree::Current()); }
    // The scene of a tree, of an object or of a component: every tree is a scene.
    static Scene& Of(SceneTree& tree) { return static_cast<Scene&>(tree); }
    static Scene& Of(const SceneObject& object) { return Of(object.GetScene()); }
    static Scene& Of(const Component& component) { return Of(component.GetScene()); }

    // Runs one frame (see above).
    void Frame();

    const DrawList& LastDrawList() const { return _drawList; }
    ScenePainter& Painter() { return _painter; }
    Ui::PointerRouter& Pointer() { return _pointer; }

private:
    void Paint();

    std::vector<AppEvent> _events;
    DrawList _drawList;
    ScenePainter _painter;
    Ui::PointerRouter _pointer;
};

} // namespace Engine
