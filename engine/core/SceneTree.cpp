// The scene tree: object tree bookkeeping, the lifecycle of components and the tree's steps of
// the frame.
//
// Sections: hooks and state (Refresh) · building and activity · destruction · frame steps.
#include "engine/core/SceneTree.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace Engine {
namespace {

// Carries components from attachment to removal. Refresh compares a component's flags with its
// object's activity and calls the hooks that close the gap; attaching, enabling, activity changes
// and the end of a build all lead there. Destroy requests are queued, and LeaveFrame works them
// off: hooks first, then memory. Removed components leave null entries in the registry until
// CompactComponents closes the gaps, so walks by index keep their place. Hooks can re-enter much
// of this code, which is why state flags are set before the hook they guard is called.
SceneTree* g_current = nullptr;

// No exception crosses the frame loop: a failing hook is logged and the frame goes on.
template <typename F> void CallHook(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{0} of {1} failed: {2}", hook, c.Object().Name(), e.what());
    } catch (...) {
        Log::Error("{0} of {1} failed", hook, c.Object().Name());
    }
}

// Appends without clearing, so several roots can be gathered into one list. Parents come before
// their children, which OnActivityChanged relies on.
void CollectPreOrder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (const auto& child : o.Children())
        CollectPreOrder(*child, out);
}

} // namespace

SceneTree::SceneTree(Backend& backend)
    : _backend(&backend), _root(new SceneObject(*this, "<root>")), _previousCurrent(g_current) {
    // The root is made directly, not through CreateObject, and so keeps a null _parent. Its
    // constructor only stores the tree's address, so it does not matter that later members are not
    // built yet.
    g_current = this;
}

SceneTree::~SceneTree() {
    TearDown();
    if (g_current == this)
        g_current = _previousCurrent;
}

void SceneTree::TearDown() {
    if (_tearingDown)
        return;
    DestroyEverything(false);
    // Raised only after the destruction; from here on Refresh returns at once and no component can
    // wake.
    _tearingDown = true;
    _routines.StopEverything();
    _invokes.Clear();
}

SceneTree* SceneTree::Current() {
    return g_current;
}

// ---- hooks and state ------------------------------------------------------------------------

void SceneTree::Refresh(Component& c) {
    // A dying component must not be enabled again when a hook of its batch switches objects on or
    // off.
    if (c._removed || c._dying || _tearingDown)
        return;
    SceneObject& o = *c._object;
    // A component that has never been awake stays so under an inactive object and gets Awake on
    // the first activation. One that is merely disabled while its object stays active skips this
    // branch and keeps its routines.
    if (!o._activeInHierarchy) {
        if (c._live) {
            c._live = false;
            CallHook(c, "OnDisable", [&] { c.OnDisable(); });
        }
        _routines.StopAll(c); // routines die with their object's activity
        return;
    }
    if (!c._awoken) {
        if (_buildDepth > 0) {
            // The flag keeps a component from being queued twice when it is refreshed repeatedly
            // during a build.
            if (!c._awakeQueued) {
                c._awakeQueued = true;
                _pendingAwake.push_back(&c);
            }
            return;
        }
        // Set before the call, so a hook that leads back here does not run Awake again.
        c._awoken = true;
        CallHook(c, "Awake", [&] { c.Awake(); });
        if (c._removed || c._dying)
            return;
    }
    // Activity is read again because Awake may have disabled the component or deactivated its
    // object; then OnEnable is not called.
    const bool shouldLive = c._enabled && o._activeInHierarchy;
    if (shouldLive && !c._live) {
        c._live = true;
        CallHook(c, "OnEnable", [&] { c.OnEnable(); });
    } else if (!shouldLive && c._live) {
        c._live = false;
        CallHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void SceneTree::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled)
        return;
    c._enabled = enabled;
    Refresh(c);
}

void SceneTree::OnComponentAttached(Component& c) {
    // The stored position lets Unregister find the entry without a search. Registration comes
    // before Refresh, so components attached by this one's Awake land after it.
    c._index = _components.size();
    _components.push_back(&c);
    Refresh(c);
}

std::vector<SceneObject*>& SceneTree::Scratch() {
    // Lists are lent like a stack, one per nesting level, and reused to save allocations. Growing
    // a deque at its end leaves references to its elements valid, so an outer walk keeps its list
    // while a nested one adds another.
    if (_scratchDepth == _scratch.size())
        _scratch.emplace_back();
    auto& list = _scratch[_scratchDepth++];
    list.clear();
    return list;
}

void SceneTree::ReleaseScratch() {
    // Only the depth is counted, so each Scratch call needs one release, innermost first.
    --_scratchDepth;
}

// ---- building and activity ------------------------------------------------------------------

SceneObject& SceneTree::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name)));
    SceneObject& result = *object;
    Adopt(std::move(object), parent ? *parent : *_root);
    return result;
}

void SceneTree::Adopt(std::unique_ptr<SceneObject> object, SceneObject& parent) {
    object->_parent = &parent;
    // No Refresh is needed here: the object is new and has no components yet.
    object->_activeInHierarchy = parent._activeInHierarchy && object->_activeSelf;
    parent._children.push_back(std::move(object));
}

void SceneTree::Build(const std::function<void()>& build) {
    // The guard lowers the depth even when build throws; otherwise Awake would be held back from
    // then on.
    struct Depth {
        SceneTree& s;
        explicit Depth(SceneTree& scene) : s(scene) { ++s._buildDepth; }
        ~Depth() { --s._buildDepth; }
    };
    {
        Depth depth(*this);
        if (build)
            build();
    }
    // A nested Build, such as an Instantiate inside build, leaves the waking to the outermost one.
    if (_buildDepth == 0)
        FlushAwake();
}

void SceneTree::FlushAwake() {
    while (!_pendingAwake.empty()) {
        std::vector<Component*> batch;
        // The queue is swapped out because hooks may start another Build and add to it during the
        // walk.
        batch.swap(_pendingAwake);
        for (auto* c : batch) {
            // Cleared first, so that Refresh can queue the component again if a build is open.
            c->_awakeQueued = false;
            Refresh(*c);
        }
    }
}

// Must not be given the hidden root, whose _parent is null.
void SceneTree::OnActivityChanged(SceneObject& object) {
    auto& list = Scratch();
    CollectPreOrder(object, list);
    // All flags first (parents before children), then the hooks, which may change the tree.
    for (auto* o : list)
        o->_activeInHierarchy = o->_parent->_activeInHierarchy && o->_activeSelf;
    // Components are walked by index with the size read anew, since a hook may attach one and make
    // the vector reallocate.
    for (auto* o : list)
        for (std::size_t i = 0; i < o->_components.size(); ++i)
            Refresh(*o->_components[i]);
    ReleaseScratch();
}

SceneObject& SceneTree::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    SceneObject* made = nullptr;
    // Awake has run by the time this returns, unless an outer Build is still open.
    Build([&] {
        made = &CreateObject(objectTemplate.name, parent);
        if (objectTemplate.build)
            objectTemplate.build(*made);
    });
    return *made;
}

SceneObject& SceneTree::Clone(const SceneObject& original, SceneObject* parent) {
    SceneObject* made = nullptr;
    // One Build around the whole copy, so that no component wakes before the entire subtree
    // exists.
    Build([&] { made = &CloneTree(original, parent); });
    return *made;
}

SceneObject& SceneTree::CloneTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = CreateObject(original.Name(), parent);
    // Set while the copy has no components, so no hooks run here and those attached below meet the
    // right activity.
    copy.SetActive(original.ActiveSelf());
    copy.localPosition = original.localPosition;
    copy.localScale = original.localScale;
    copy.localRotation = original.localRotation;
    copy.drawsStill = original.drawsStill;
    for (const auto& c : original._components) {
        if (c->_removed)
            continue;
        // AddComponent sets _clone only for copy-constructible types.
        if (c->_clone) {
            copy.AttachComponent(c->_clone(*c));
        } else {
            // Applied to a reference to the polymorphic base, typeid gives the component's actual
            // type.
            const Component& ref = *c;
            Log::Warning("{0}: a component of type {1} cannot be copied and is left out",
                         original.Name(), typeid(ref).name());
        }
    }
    for (const auto& child : original._children)
        CloneTree(*child, &copy);
    return copy;
}

SceneObject* SceneTree::Find(std::string_view name, bool includeInactive) const {
    auto& self = const_cast<SceneTree&>(*this);
    auto& list = self.Scratch();
    // Starts at the root's children, so the hidden root itself is never found.
    for (const auto& root : _root->_children)
        CollectPreOrder(*root, list);
    SceneObject* found = nullptr;
    for (auto* o : list) {
        if (o->Name() == name && (includeInactive || o->ActiveInHierarchy())) {
            found = o;
            // Leaves the loop instead of returning, so that the list is released below.
            break;
        }
    }
    self.ReleaseScratch();
    return found;
}

std::vector<SceneObject*> SceneTree::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& r : _root->_children)
        roots.push_back(r.get());
    return roots;
}

void SceneTree::ChangeScene(std::function<void()> build) {
    // A second request in the same frame replaces the first.
    _pendingSceneChange = std::move(build);
    if (!_inFrame)
        ApplySceneChange();
}

void SceneTree::ApplySceneChange() {
    if (!_pendingSceneChange)
        return;
    auto build = std::move(_pendingSceneChange);
    // Emptied before anything runs, since a hook or build may request another change, which must
    // not be wiped. Made inside a frame, that request waits for the next LeaveFrame.
    _pendingSceneChange = nullptr;
    DestroyEverything(true);
    Build(build);
}

// ---- destruction ----------------------------------------------------------------------------

void SceneTree::Destroy(SceneObject& object) {
    if (&object == _root.get() || object._destroyQueued || object._dying)
        return;
    object._destroyQueued = true;
    // Held as a Ref because the object may be gone before the queue is worked off.
    _destroyQueue.emplace_back(&object);
}

void SceneTree::Destroy(SceneObject& object, float delaySeconds) {
    // Zero or negative delays join the ordinary queue. With a positive one, 2.5 asked for at time
    // 10 falls due at 12.5.
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    _timedDestroys.push_back({Time::Now() + static_cast<double>(delaySeconds), Ref(&object)});
}

void SceneTree::Destroy(Component& component) {
    if (component._destroyQueued || component._dying)
        return;
    component._destroyQueued = true;
    _componentDestroyQueue.emplace_back(&component);
}

void SceneTree::FireTimedDestroys() {
    // The margin absorbs rounding: an entry due at 12.5 fires when the clock reads 12.4999995.
    const double now = Time::Now() + 1e-6;
    for (auto& t : _timedDestroys)
        if (t.at <= now)
            if (auto* o = t.object.Get())
                Destroy(*o);
    // Drops entries that have fired and those whose object went earlier. Destroy above only
    // queues, so the list did not change during the walk.
    std::erase_if(_timedDestroys, [&](const TimedDestroy& t) { return t.at <= now || !t.object; });
}

void SceneTree::DestroyQueued() {
    // Hooks may ask for more destruction, so this repeats until both queues are empty and those
    // requests are met in the same pass.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Ref<SceneObject>> objects;
        objects.swap(_destroyQueue);
        std::vector<SceneObject*> roots;
        for (auto& ref : objects)
            if (auto* o = ref.Get())
                roots.push_back(o);
        DestroyBatch(roots);

        std::vector<Ref<Component>> components;
        components.swap(_componentDestroyQueue);
        for (auto& ref : components)
            if (auto* c = ref.Get())
                DestroyComponentNow(*c);
    }
}

void SceneTree::DestroyBatch(const std::vector<SceneObject*>& requested) {
    if (requested.empty())
        return;
    // Every object of the batch, children before parents; roots inside another root's
    // subtree are taken with it.
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> all;
    // The lambda is handed to itself because it cannot name itself for the recursion. The _dying
    // mark ensures an object is collected only once.
    auto collect = [&](auto& self, SceneObject& o) -> void {
        if (o._dying)
            return;
        o._dying = true;
        for (const auto& child : o._children)
            self(self, *child);
        all.push_back(&o);
    };
    for (auto* r : requested) {
        // With parent P and child C, the request P, C gives the single root P. The request C, P
        // gives both, and C is freed before P.
        if (r->_dying)
            continue;
        roots.push_back(r);
        collect(collect, *r);
    }
    // All are marked before the first hook, so that Refresh and Destroy ignore every one of them
    // from then on.
    for (auto* o : all)
        for (const auto& c : o->_components)
            c->_dying = true;
    for (auto* o : all)
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            if (!c._live)
                continue;
            c._live = false;
            CallHook(c, "OnDisable", [&] { c.OnDisable(); });
        }
    for (auto* o : all)
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& c = *o->_components[i];
            // A component that never had Awake gets no OnDestroy either.
            if (c._awoken)
                CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    // Hooks may have added children or components; take the subtrees as they are now.
    for (auto* r : roots) {
        // Components that hooks added late are unregistered without hooks of their own. Nested
        // roots are visited twice, which Unregister tolerates.
        all.clear();
        CollectPreOrder(*r, all);
        for (auto* o : all)
            for (const auto& c : o->_components)
                Unregister(*c);
    }
    for (auto* r : roots) {
        // The parent is read only now, so a root that a hook has moved is looked up where it
        // currently hangs.
        auto& siblings = r->_parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& p) { return p.get() == r; });
        if (it == siblings.end())
            continue;
        // Taken out and erased before it is freed, so the sibling list is consistent while
        // destructors run.
        std::unique_ptr<SceneObject> doomed = std::move(*it);
        siblings.erase(it);
        doomed.reset();
    }
}

void SceneTree::DestroyComponentNow(Component& c) {
    c._dying = true;
    if (c._live) {
        c._live = false;
        CallHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c._awoken)
        CallHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    Unregister(c);
    // Must come before the erase: the slot is compared with this component, and a successor is
    // sought in the same list.
    c._object->ForgetTag(c);
    auto& list = c._object->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Frees the component at the end of this block; c must not be used after that.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void SceneTree::Unregister(Component& c) {
    if (c._removed)
        return;
    c._removed = true;
    c._live = false;
    _routines.StopAll(c);
    _invokes.CancelAll(c);
    // Otherwise FlushAwake would later follow a pointer to freed memory.
    if (c._awakeQueued)
        std::erase(_pendingAwake, &c);
    if (c._index < _components.size() && _components[c._index] == &c) {
        // Nulled, not erased, because a walk by index may be under way and erasing would shift the
        // entries after it.
        _components[c._index] = nullptr;
        _componentsHaveHoles = true;
    }
}

void SceneTree::CompactComponents() {
    if (!_componentsHaveHoles)
        return;
    std::erase(_components, nullptr);
    // The entries have moved, and Unregister needs each _index to match its position.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->_index = i;
    _componentsHaveHoles = false;
}

void SceneTree::DestroyEverything(bool keepKept) {
    // Copied, because DestroyBatch removes entries from the list being read.
    std::vector<SceneObject*> roots;
    for (const auto& r : _root->_children)
        if (!(keepKept && r->_keepAcrossScenes))
            roots.push_back(r.get());
    DestroyBatch(roots);
    CompactComponents();
}

// ---- frame steps ------------------------------------------------------------------------------

void SceneTree::SendAppEvent(AppEvent event) {
    // The count is fixed at the start, so components attached by a hook do not get this event.
    // Entries are fetched by index, as the registry may reallocate meanwhile.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (!c || !c->_live)
            continue;
        switch (event) {
        case AppEvent::Pause:
            CallHook(*c, "OnApplicationPause", [&] { c->OnApplicationPause(true); });
            break;
        case AppEvent::Resume:
            CallHook(*c, "OnApplicationPause", [&] { c->OnApplicationPause(false); });
            break;
        case AppEvent::FocusGained:
            CallHook(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(true); });
            break;
        case AppEvent::FocusLost:
            CallHook(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(false); });
            break;
        case AppEvent::Quit:
            CallHook(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
            break;
        }
    }
    // Set after the walk, so OnApplicationQuit runs before the event raises the flag.
    if (event == AppEvent::Quit)
        _quitRequested = true;
}

void SceneTree::RunStarts() {
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // A component that is not live keeps its Start for the first frame that finds it enabled
        // on an active object.
        if (!c || !c->_live || c->_started)
            continue;
        c->_started = true;
        CallHook(*c, "Start", [&] { c->Start(); });
    }
}

void SceneTree::RunUpdates(void (Component::*hook)(), const char* name) {
    // Components added during the walk wait for the next frame (after their Start).
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // One that became live after RunStarts is passed over until it has had its Start.
        if (!c || !c->_live || !c->_started)
            continue;
        CallHook(*c, name, [&] { (c->*hook)(); });
    }
}

bool SceneTree::EnterFrame() {
    // Only a caller that got true may go on to LeaveFrame, which clears the flag.
    if (_inFrame)
        return false;
    _inFrame = true;
    return true;
}

void SceneTree::RunDueWork() {
    _routines.ResumeFrameWaits();
    _invokes.FireDue();
    FireTimedDestroys();
}

void SceneTree::LeaveFrame() {
    // End-of-frame routines come first, so that what they destroy goes in this frame and a scene
    // change they request is applied below.
    _routines.ResumeEndOfFrame();
    DestroyQueued();
    ApplySceneChange();
    CompactComponents();
    // Cleared last, so a scene change requested by the hooks above is stored instead of running in
    // the middle of these steps.
    _inFrame = false;
}

// ---- free functions -------------------------------------------------------------------------

namespace {

SceneTree& SceneFor(SceneObject* parent) {
    // The parent's own scene takes precedence over the current one, which may be another.
    if (parent)
        return parent->GetScene();
    if (auto* s = SceneTree::Current())
        return *s;
    throw std::logic_error("Instantiate: there is no scene");
}

} // namespace

SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    return SceneFor(parent).Instantiate(objectTemplate, parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    // The copy is made in the original's scene. With a null parent it becomes a root object, not a
    // sibling of the original.
    return original.GetScene().Clone(original, parent);
}

void Destroy(SceneObject& object) {
    object.GetScene().Destroy(object);
}
void Destroy(SceneObject& object, float delaySeconds) {
    object.GetScene().Destroy(object, delaySeconds);
}
void Destroy(Component& component) {
    component.GetScene().Destroy(component);
}

} // namespace Engine
