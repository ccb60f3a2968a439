// SceneTree: the tree of scene objects and the lifecycle of their components: building,
// activity, Awake/OnEnable/Start/OnDisable/OnDestroy, application events, routines, delayed
// calls and destruction at the end of the frame. It is the ground the rest of the engine
// stands on; Engine::Scene (engine/scene/Scene.h), the only kind of tree there is, adds the
// frame, which also routes the pointer and paints, and so sits above ui and render.
//
// Changing the tree from inside a hook is safe: new components get Start at the next frame's
// start step, destruction waits for the end of the frame, and walks over the tree work on
// snapshots.
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneObject.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneTree {
public:
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The scene being run: the last one made that still exists.
    static SceneTree* Current();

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

    bool InFrame() const { return _inFrame; }
    // Set by the quit event (after OnApplicationQuit) or by RequestQuit.
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    // Delivers an application event as the backend's pump would.
    void SendAppEvent(AppEvent event);

    RoutineRunner& Routines() { return _routines; }
    DelayedCalls& Invokes() { return _invokes; }
    // Components in creation order; removed ones are null until the end of the frame.
    const std::vector<Component*>& AllComponents() const { return _components; }
    // A list that components of one kind keep of themselves in their scene, such as the
    // enabled canvases or cameras, in the order they joined it.
    std::vector<Component*>& ListOf(const std::type_info& kind) { return _lists[kind]; }

protected:
    // Every object is disabled and destroyed (OnDisable, OnDestroy), kept ones included.
    ~SceneTree();
    // The destruction of the destructor, for a derived scene whose members the hooks may
    // still use; running it again does nothing.
    void TearDown();

    // The steps of a frame that are the tree's own, for the scene's Frame().
    // False when a frame is running already (a hook cannot run a frame inside a frame).
    bool EnterFrame();
    void RunStarts();
    void RunUpdates(void (Component::*hook)(), const char* name);
    // Routines waiting for seconds, a frame or a condition; delayed calls; timed destructions.
    void RunDueWork();
    // Routines waiting for the end of the frame, destruction, a requested scene change.
    void LeaveFrame();

private:
    friend class SceneObject;
    friend class Component;
    // Only a scene makes a tree, so that every tree is a scene (Scene::Of).
    friend class Scene;
    explicit SceneTree(Backend& backend);

    void Adopt(std::unique_ptr<SceneObject> object, SceneObject& parent);
    void OnComponentAttached(Component& component);
    void OnActivityChanged(SceneObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    // Brings a component's hooks up to date with its object's state: Awake, OnEnable, OnDisable.
    void Refresh(Component& component);
    void FlushAwake();
    void FireTimedDestroys();
    void DestroyQueued();
    // Hooks of the whole batch first (OnDisable, then OnDestroy), memory last, so that a hook
    // still finds every other object of the batch alive.
    void DestroyBatch(const std::vector<SceneObject*>& roots);
    void DestroyComponentNow(Component& component);
    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent);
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
    std::unordered_map<std::type_index, std::vector<Component*>> _lists;
    std::deque<std::vector<SceneObject*>> _scratch; // one per nesting level
    std::size_t _scratchDepth = 0;
    SceneTree* _previousCurrent = nullptr;
    int _buildDepth = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _componentsHaveHoles = false;
    bool _tearingDown = false;
};

template <typename T> T* SceneTree::FindComponent() const {
    for (auto* c : _components)
        if (c && c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c))
                return t;
    return nullptr;
}

template <typename T> void SceneTree::FindComponents(std::vector<T*>& out) const {
    for (auto* c : _components)
        if (c && c->IsActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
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
