// SceneObject: tree edits and the transform; lifecycle bookkeeping is the SceneTree's.
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

#include <algorithm>

namespace Engine {

// Edits a tree of owned nodes and works out world placement by walking up the parent links. A
// hidden root held by the scene is the parent of the top-level objects; Parent() reports it as
// null, so the transform walks stop below it. World values are computed anew on each call, so they
// must be read before a link changes. Edits that can alter activity call the scene's
// OnActivityChanged last, because hooks may run there and should find links and placement final.
SceneObject::SceneObject(SceneTree& scene, std::string name)
    : _scene(&scene), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    _scene->OnActivityChanged(*this);
}

SceneObject* SceneObject::Parent() const {
    return _parent == _scene->_root.get() ? nullptr : _parent;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return _scene->CreateObject(std::move(name), this);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._object = this;
    auto& slot = _tagged[static_cast<std::size_t>(c._tag)];
    // The first component of a tag holds the slot; a later one gets it only through ForgetTag.
    if (c._tag != ComponentTag::None && !slot)
        slot = &c;
    // Stored before the scene is told, because OnComponentAttached may run Awake at once and that
    // hook may look up its own component.
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(c);
}

void SceneObject::ForgetTag(const Component& component) {
    const auto index = static_cast<std::size_t>(component._tag);
    if (component._tag == ComponentTag::None || _tagged[index] != &component)
        return;
    _tagged[index] = nullptr;
    for (const auto& c : _components) // another of the kind takes the slot
        if (c.get() != &component && c->_tag == component._tag && !c->_removed) {
            _tagged[index] = c.get();
            break;
        }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor)
            return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    SceneObject* target = parent ? parent : _scene->_root.get();
    // A null _parent marks the hidden root, which cannot be moved.
    if (target == _parent || _parent == nullptr)
        return;
    // A cycle would leave the subtree owning itself, cut off from the root.
    if (target == this || target->IsChildOf(*this)) {
        Log::Error("{0} cannot become a child of {1}, which lies inside it", _name, target->_name);
        return;
    }
    // Read while the old links stand. Scale is the product up the chain: local 2 under parents of
    // 3 and 0.5 gives 3.
    const Vector3 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    Vector3 worldScale = localScale;
    for (const SceneObject* o = Parent(); o; o = o->Parent())
        worldScale = Vector3::Scale(worldScale, o->localScale);

    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == this; });
    // Ownership is taken out first; erasing a filled entry would delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    _parent = target;
    target->_children.push_back(std::move(self));

    if (keepWorldPlacement) {
        SetWorldPosition(worldPosition);
        const SceneObject* p = Parent();
        // World rotation 90 under a parent at 30 becomes local 60.
        localRotation = worldRotation - (p ? p->WorldRotation() : 0.0f);
        Vector3 parentScale = Vector3::One();
        for (; p; p = p->Parent())
            parentScale = Vector3::Scale(parentScale, p->localScale);
        // World scale 6 under a parent scale of 3 becomes 2; under 0 it stays 6 instead of
        // dividing by zero.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
    }
    _scene->OnActivityChanged(*this);
}

std::size_t SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const std::size_t from = SiblingIndex();
    // This object is itself in the list, so size() - 1 cannot wrap.
    const std::size_t to = std::min(index, siblings.size() - 1);
    // Moving A in A B C D to 2 gives B C A D; moving D to 1 gives A D B C. The others keep their
    // order.
    if (from < to)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

void SceneObject::SetAsLastSibling() {
    if (_parent)
        SetSiblingIndex(_parent->_children.size() - 1);
}

void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name)
            return child.get();
    return nullptr;
}

SceneObject* SceneObject::FindInDescendants(std::string_view name) {
    if (_name == name)
        return this;
    for (const auto& child : _children)
        if (auto* found = child->FindInDescendants(name))
            return found;
    return nullptr;
}

void SceneObject::KeepAcrossScenes() {
    // A scene change checks the flag on top-level objects only, so a nested one would go with its
    // ancestor.
    if (Parent()) {
        Log::Warning("{0} is kept across scenes and becomes a root object", _name);
        SetParent(nullptr, true);
    }
    _keepAcrossScenes = true;
}

Affine SceneObject::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Ancestors multiply from the left, so the local matrix acts on a point first.
    for (const SceneObject* o = Parent(); o; o = o->Parent())
        m = o->LocalMatrix() * m;
    return m;
}

Vector3 SceneObject::WorldPosition() const {
    const Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void SceneObject::SetWorldPosition(Vector3 position) {
    const SceneObject* p = Parent();
    localPosition = p ? p->InverseTransformPoint(position) : position;
}

float SceneObject::WorldRotation() const {
    // Angles are summed without wrapping: 200 under 200 gives 400.
    float rotation = 0;
    for (const SceneObject* o = this; o; o = o->Parent())
        rotation += o->localRotation;
    return rotation;
}

} // namespace Engine
