// Named delayed calls of one scene (Component::Invoke): each fires once, at the first later
// frame whose clock has reached its time, unless cancelled by name or by its owner's
// destruction. Deactivating the owner does not cancel a call.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class DelayedCalls {
public:
    void Add(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    void Clear();
    bool IsPending(const Component& owner, std::string_view name) const;
    bool IsPending(const Component& owner) const;
    std::size_t Count() const;

    // Frame step: fires every due call, earliest first.
    void FireDue();

private:
    struct Call {
        Component* owner = nullptr;
        std::string name;
        double dueAt = 0;
        long long frame = 0;
        std::function<void()> call;
        bool done = false;
    };
    bool IsDue(const Call& call) const;

    std::vector<Call> _calls;
    int _depth = 0;
};

} // namespace Engine
