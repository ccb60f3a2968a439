// What a backend that takes its input from the program itself (the headless one, of tests and
// of --headless) offers the code above the backends, which asks the scene's backend for it
// with dynamic_cast: the pointer pressed and let go, and application events, each delivered
// by a frame's pump as a window's own are ("now": the next pump).
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace Engine {

class ScriptedInput {
public:
    virtual ~ScriptedInput() = default;
    // Screen pixels, origin bottom-left; the pointer is touch 0.
    virtual void PointerDown(Vector2 position, std::optional<long long> frame = {}) = 0;
    virtual void PointerUp(Vector2 position, std::optional<long long> frame = {}) = 0;
    virtual void SendAppEvent(AppEvent event, std::optional<long long> frame = {}) = 0;
};

} // namespace Engine
