// Scene: the tree of scene objects and the frame that runs them on a Backend.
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
//
// Changing the tree from inside a hook is safe: new components get Start at the next frame's
// step 3, destruction waits for step 8, and walks over the tree work on snapshots.
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScenePainter.h"
#include "engine/ui/PointerRouter.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene {
public:
    explicit Scene(Backend& backend);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Every object is disabled and destroyed (OnDisable, OnDestroy), kept ones included.
    ~Scene();

    // The scene being run: the last one made that still exists.
    static Scene* Current();

    Backend& GetBackend() const { return *_backend; }

    // A new root object (or child of `parent`).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Runs `build` with Awake and OnEnable held back; they run, in creation order, after it
    // returns, so a scene's fields can all be wired before any component wakes.
    void Build(const std::function<void()>& build);
    // Replaces everything not kept across scenes by what `build` makes. Inside a frame this
    // happens at its end.
    void ChangeScene(std::function<void()> build);

    // First object with this name, depth first through the roots in order.
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;
    std::vector<SceneObject*> RootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& RootObjectList() const {
        return _root->Children();
    }
    // First active and enabled component of the type, in creation order.
    template <typename T> T* FindComponent() const;
    template <typename T> void FindComponents(std::vector<T*>& out) const;

    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);
    void Destroy(Component& component);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent);
    SceneObject& Clone(const SceneObject& original, SceneObject* parent);

    // Runs one frame (see above).
    void Frame();
    bool InFrame() const { return _inFrame; }
    // Set by the quit event (after OnApplicationQuit) or by RequestQuit.
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    // Delivers an application event as the backend's pump would.
    void SendAppEvent(AppEvent event);

    const DrawList& LastDrawList() const { return _drawList; }
    ScenePainter& Painter() { return _painter; }
    Ui::PointerRouter& Pointer() { return _pointer; }
    RoutineRunner& Routines() { return _routines; }
    DelayedCalls& Invokes() { return _invokes; }
    // Components in creation order; removed ones are null until the end of the frame.
    const std::vector<Component*>& AllComponents() const { return _components; }

private:
    friend class SceneObject;
    friend class Component;

    void Adopt(std::unique_ptr<SceneObject> object, SceneObject& parent);
    void OnComponentAttached(Component& component);
    void OnActivityChanged(SceneObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    // Brings a component's hooks up to date with its object's state: Awake, OnEnable, OnDisable.
    void Refresh(Component& component);
    void FlushAwake();
    void RunStarts();
    void RunUpdates(void (Component::*hook)(), const char* name);
    void FireTimedDestroys();
    void DestroyQueued();
    // Hooks of the whole batch first (OnDisable, then OnDestroy), memory last, so that a hook
    // still finds every other object of the batch alive.
    void DestroyBatch(const std::vector<SceneObject*>& roots);
    void DestroyComponentNow(Component& component);
    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent);
    void Paint();
    void Unregister(Component& component);
    void CompactComponents();
    void DestroyEverything(bool keepKept);
    void ApplySceneChange();
    std::vector<SceneObject*>& Scratch();
    void ReleaseScratch();

    Backend* _backend;
    std::unique_ptr<SceneObject> _root; // hidden parent of the root objects
    std::vector<Component*> _components;
    std::vector<Component*> _pendingAwake;
    std::vector<Ref<SceneObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    struct TimedDestroy {
        double at;
        Ref<SceneObject> object;
    };
    std::vector<TimedDestroy> _timedDestroys;
    std::function<void()> _pendingSceneChange;
    RoutineRunner _routines;
    DelayedCalls _invokes;
    std::vector<AppEvent> _events;
    DrawList _drawList;
    ScenePainter _painter;
    Ui::PointerRouter _pointer;
    std::deque<std::vector<SceneObject*>> _scratch; // one per nesting level
    std::size_t _scratchDepth = 0;
    Scene* _previousCurrent = nullptr;
    int _buildDepth = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _componentsHaveHoles = false;
    bool _tearingDown = false;
};

template <typename T> T* Scene::FindComponent() const {
    for (auto* c : _components)
        if (c && c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T> void Scene::FindComponents(std::vector<T*>& out) const {
    for (auto* c : _components)
        if (c && c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
}

// A new object from the template under `parent` (null: a root object of the current scene).
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);
// A copy of a live object and its subtree: components whose type can be copied are
// copy-constructed (their pointers still refer to what the original's did; Awake can resolve
// them again); others are left out with a warning.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// Removal at the end of the frame (or after a delay).
void Destroy(SceneObject& object);
void Destroy(SceneObject& object, float delaySeconds);
void Destroy(Component& component);

} // namespace Engine
