// ObjectTemplate: a named recipe for a scene object (what other engines call a prefab). The
// build function receives the new, already named and parented object and adds its components
// and children; Awake runs for all of them after it returns.
#pragma once

#include <functional>
#include <string>

namespace Engine {

class SceneObject;

struct ObjectTemplate {
    std::string name;
    std::function<void(SceneObject&)> build;

    // An unset template (no build function) stands for "no template configured".
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace Engine
