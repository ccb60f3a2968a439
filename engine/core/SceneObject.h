// SceneObject: a node of the scene's transform tree. It owns its children and its components
// (std::unique_ptr); everything else refers to it by plain pointer or Ref. Objects are made by
// SceneTree::CreateObject, CreateChild or Instantiate and removed by Destroy at the end of a frame.
//
// Space: local position, scale and rotation (degrees, counter-clockwise) relative to the
// parent; world units are y-up. localPosition.z is the depth: among siblings, greater depth is
// drawn first (further back).
#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneTree;

class SceneObject : public Lifetime {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    SceneTree& GetScene() const { return *_scene; }

    // Own flag, and whether it and all its ancestors are active.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    // Null for a root object.
    SceneObject* Parent() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const { return *_children.at(index); }
    SceneObject& CreateChild(std::string name);
    // Moves this object under `parent` (null: the scene root), as its last child. With
    // keepWorldPlacement the object stays where it is in the world; otherwise its local
    // placement is kept. Refused (with an error line) when `parent` lies inside this object.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    SceneObject* FindChild(std::string_view name) const;
    // Depth first, this object included; inactive objects too.
    SceneObject* FindInDescendants(std::string_view name);
    bool IsChildOf(const SceneObject& ancestor) const;

    // Root objects only: moved to the root first.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return _keepAcrossScenes; }
    // Destroy has been called on it (it is removed at the end of the frame).
    bool DestroyQueued() const { return _destroyQueued; }

    // Components.
    template <typename T, typename... Args> T& AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> void GetComponents(std::vector<T*>& out) const;
    // This object first, then its descendants depth first; inactive objects only on request.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The first component with this tag, or null (see ComponentTag).
    Component* Tagged(ComponentTag tag) const { return _tagged[static_cast<std::size_t>(tag)]; }

    // Transform.
    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    float localRotation = 0.0f;
    // What this object's own components draw seldom changes (a backdrop, a frame, a fixed
    // label): a window may keep it in a picture of its own and draw it anew only when it does.
    // Its children say so for themselves.
    bool drawsStill = false;

    Affine LocalMatrix() const { return Affine::FromTrs(localPosition, localRotation, localScale); }
    Affine WorldMatrix() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    float WorldRotation() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldMatrix().Inverse().Apply(world);
    }

private:
    friend class SceneTree;
    SceneObject(SceneTree& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // Drops a component's tag slot before it is removed.
    void ForgetTag(const Component& component);

    SceneTree* _scene;
    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Component* _tagged[static_cast<std::size_t>(ComponentTag::Count)] = {};
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _keepAcrossScenes = false;
    bool _destroyQueued = false;
    bool _dying = false;
};

template <typename T, typename... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (std::is_copy_constructible_v<T>)
        component->_clone = &Component::CloneAs<T>;
    AttachComponent(std::move(component));
    return result;
}

template <typename T> T* SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (!c->_removed)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <typename T> void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
        if (!c->_removed)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
}

template <typename T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (const auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy)
        return;
    GetComponents<T>(out);
    for (const auto& child : _children)
        child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (auto* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

} // namespace Engine
