// GameObjectPool<T>: a fixed number of scene objects made up front from one template, for views
// that must not create or destroy objects while the game runs. T is a component carried by the
// template's object; the instances are children of the given parent and live as long as it
// does. Handing out never fails while there is a slot: when every item is in use, one whose
// particle effect has finished is restarted, or else the item of slot 0 is taken back.
#pragma once

#include "Script/Shared/ArgumentOutOfRangeError.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Stackfall::Shared {

template <typename T> class GameObjectPool {
public:
    // Throws ArgumentOutOfRangeError for a negative size.
    GameObjectPool(const Engine::ObjectTemplate& prefab, std::int32_t size,
                   Engine::SceneObject* parent);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // One slot per instance, in creation order; null where the instance lacks a T.
    const std::vector<T*>& Items() const { return _items; }
    // The items whose own active flag is on, in slot order, filtered while iterated.
    class ActiveRange;
    ActiveRange ActiveItems() const { return ActiveRange(_items); }

    // Shows a free item and returns it, or restarts one that is in use; null only for a pool
    // without slots.
    T* GetAndActivate();
    void DeactivateAll();

private:
    static bool IsFree(const T* item) { return item && !item->Object().ActiveInHierarchy(); }
    static bool IsInUse(const T* item) { return item && item->Object().ActiveSelf(); }
    static bool HasFinishedEffect(const T* item);
    static T* Restart(T* item);
    T* FindRecyclable() const;
    static std::string SimpleTypeName();

    std::vector<T*> _items;
};

// A forward range over the slots that skips those not in use. (Written out rather than a
// std::views::filter, which clang 14 cannot compile with this standard library.)
template <typename T> class GameObjectPool<T>::ActiveRange {
public:
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const std::vector<T*>* items, std::size_t index) : _items(items), _index(index) {
            SkipUnused();
        }
        T* operator*() const { return (*_items)[_index]; }
        Iterator& operator++() {
            ++_index;
            SkipUnused();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void SkipUnused() {
            while (_index < _items->size() && !IsInUse((*_items)[_index]))
                ++_index;
        }
        const std::vector<T*>* _items = nullptr;
        std::size_t _index = 0;
    };

    explicit ActiveRange(const std::vector<T*>& items) : _items(&items) {}
    Iterator begin() const { return Iterator(_items, 0); }
    Iterator end() const { return Iterator(_items, _items->size()); }

private:
    const std::vector<T*>* _items;
};

template <typename T>
GameObjectPool<T>::GameObjectPool(const Engine::ObjectTemplate& prefab, std::int32_t size,
                                  Engine::SceneObject* parent) {
    if (size < 0)
        throw ArgumentOutOfRangeError("size", size);
    _items.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
        Engine::SceneObject& instance = Engine::Instantiate(prefab, parent);
        T* item = instance.GetComponent<T>();
        if (!item)
            Engine::Log::Error("Prefab {0} no tiene componente {1}", prefab.name, SimpleTypeName());
        // An instance without a T stays in the scene, hidden, so that it never shows.
        instance.SetActive(false);
        _items.push_back(item);
    }
}

template <typename T> T* GameObjectPool<T>::GetAndActivate() {
    for (T* item : _items) {
        if (IsFree(item)) {
            item->Object().SetActive(true);
            return item;
        }
    }
    if (T* item = FindRecyclable())
        return Restart(item);
    if (_items.empty())
        Engine::Log::Warning("No hay instancias libres de {0}", SimpleTypeName());
    return nullptr;
}

template <typename T> void GameObjectPool<T>::DeactivateAll() {
    for (T* item : _items)
        if (item)
            item->Object().SetActive(false);
}

template <typename T> T* GameObjectPool<T>::FindRecyclable() const {
    for (T* item : _items)
        if (HasFinishedEffect(item))
            return item;
    return _items.empty() ? nullptr : _items.front();
}

template <typename T> bool GameObjectPool<T>::HasFinishedEffect(const T* item) {
    if (!item)
        return false;
    const auto* effect = item->Object().template GetComponent<Engine::ParticleEffect>();
    return effect && !effect->IsAlive();
}

// Off and on again, so that everything that happens when the object is shown happens anew.
template <typename T> T* GameObjectPool<T>::Restart(T* item) {
    item->Object().SetActive(false);
    item->Object().SetActive(true);
    return item;
}

template <typename T> std::string GameObjectPool<T>::SimpleTypeName() {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto qualifier = name.rfind("::");
    return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

} // namespace Stackfall::Shared
