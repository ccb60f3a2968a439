// Component: behaviour attached to a scene object. The scene calls its hooks; an override never
// calls the base class, because the engine does all of its bookkeeping around the calls.
//
// Lifecycle (stepped by SceneTree; tests/engine/core/LifecycleTest.cpp records it):
//   Awake      once, when the component first is on an object active in the scene (at once for
//              AddComponent, or after the whole object is built for Instantiate / SceneTree::Build)
//   OnEnable   after Awake, and whenever it becomes active and enabled again
//   Start      once, at the start of the first frame in which it is active and enabled
//   Update, LateUpdate   every frame while active and enabled, in creation order
//   OnDisable  when it stops being active and enabled (deactivation, SetEnabled(false), destroy)
//   OnDestroy  once, when its object (or the component) is removed at the end of the frame
// Deactivating the object stops the component's routines; disabling the component does not.
// Application events (pause, focus, quit) go to every active and enabled component.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

class SceneObject;
class SceneTree;
class DrawContext;

// How the scene painter treats a component (see engine/scene/ScenePainter.h).
enum class DrawRole : std::uint8_t {
    None,     // draws nothing
    Graphic,  // a UI graphic: drawn in tree order inside its canvas
    Renderer, // a world renderer: sorted by its sorting order, or in tree order inside a canvas
    Canvas,   // a canvas: its subtree is drawn as one unit at the canvas's sorting order
};

// Engine component kinds that layout and drawing look up on many objects every frame; the
// object keeps its first one of each at hand (SceneObject::Tagged) instead of a type search.
enum class ComponentTag : std::uint8_t { None, UiRect, LayoutGroup, Count };

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    SceneTree& GetScene() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the scene (OnEnable has run, OnDisable not).
    bool IsActiveAndEnabled() const { return _live; }

    template <typename T> T* GetComponent() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    // The UI rectangle of this object changed its size in a layout pass.
    virtual void OnRectSizeChanged() {}
    // The immediate-mode pass, after the scene is drawn (see Gui).
    virtual void OnGui() {}
    // Drawing components emit their quads here. The painter calls it in draw order, with the
    // object's transform to window pixels in the context; it must not change the scene.
    virtual void Draw(DrawContext& /*context*/) {}
    DrawRole GetDrawRole() const { return _drawRole; }
    ComponentTag Tag() const { return _tag; }

    // Routines run up to their first wait at once. Starting one on an inactive object does
    // nothing (and logs a warning), as it could never resume.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls `call` once after `seconds`; several calls may share a name.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Component() = default;
    // Copies (for cloning an object) take the configuration, none of the bookkeeping.
    Component(const Component& other)
        : Lifetime(other), _enabled(other._enabled), _drawRole(other._drawRole), _tag(other._tag) {}
    Component& operator=(const Component&) = delete;
    void SetDrawRole(DrawRole role) { _drawRole = role; }
    void SetTag(ComponentTag tag) { _tag = tag; }

private:
    friend class SceneObject;
    friend class SceneTree;
    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);
    template <typename T> static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    SceneObject* _object = nullptr;
    CloneFunction _clone = nullptr; // null when the type cannot be copied
    bool _enabled = true;
    DrawRole _drawRole = DrawRole::None;
    ComponentTag _tag = ComponentTag::None;
    bool _awoken = false;
    bool _awakeQueued = false;
    bool _live = false; // OnEnable called, OnDisable not yet
    bool _started = false;
    bool _destroyQueued = false;
    bool _dying = false;    // being destroyed: hooks run by the destruction only
    bool _removed = false;  // unregistered; memory goes with its object
    std::size_t _index = 0; // in the scene's creation-order list
};

} // namespace Engine

#include "engine/core/SceneObject.h"
