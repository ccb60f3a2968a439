// Ref<T>: a non-owning pointer to a scene object or component that reads as null once its
// target has been destroyed. Owners own (parents hold children and components); everyone else
// observes through a plain pointer that the scene keeps valid, or through a Ref when the target
// may be destroyed first.
#pragma once

#include <memory>

namespace Engine {

// Base of things a Ref can watch. The token is made on first use, so objects nobody watches
// pay nothing. Copies get their own token.
class Lifetime {
public:
    std::weak_ptr<const void> Token() const {
        if (!_token)
            _token = std::make_shared<char>('\0');
        return _token;
    }

protected:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    // A copy is a new object with a lifetime of its own: nothing is copied, so assigning to
    // itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

private:
    mutable std::shared_ptr<char> _token;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target) { // NOLINT(google-explicit-constructor): reads like a pointer
        if (target)
            _token = target->Token();
    }
    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

} // namespace Engine
