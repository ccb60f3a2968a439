// Component: the parts of its interface that need the scene (enabling, routines, delayed calls).
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

namespace Engine {

// Forwards a component's enabling, routines and delayed calls to the scene that owns its object,
// passing the component along as the owner where the scene needs one. This accessor dereferences
// the object pointer unchecked, so the other methods test that pointer first. On a detached
// component they start nothing, cancel nothing and report nothing as running or pending.
SceneTree& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    // Without a scene only the flag changes, and no hook runs from here.
    if (_object)
        GetScene().SetComponentEnabled(*this, enabled);
    else
        _enabled = enabled;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || !_object->ActiveInHierarchy() || _dying || _removed) {
        Log::Warning("A routine was not started: {0} is not active",
                     _object ? _object->Name() : std::string("a detached component"));
        return {};
    }
    return GetScene()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_object)
        GetScene()._routines.Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (_object)
        GetScene()._routines.StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return _object && GetScene()._routines.IsRunning(handle);
}

void Component::Invoke(std::string_view name, float seconds, std::function<void()> call) {
    // Unlike a routine, a delayed call is accepted on an inactive object; on a detached or removed
    // component it is dropped without a warning.
    if (_object && !_removed)
        GetScene()._invokes.Add(*this, name, seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    if (_object)
        GetScene()._invokes.Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (_object)
        GetScene()._invokes.CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return _object && GetScene()._invokes.IsPending(*this, name);
}

bool Component::IsInvoking() const {
    return _object && GetScene()._invokes.IsPending(*this);
}

} // namespace Engine
