// Event<Args...>: a list of handlers with connection handles. Raising is safe while a handler
// adds or removes handlers: handlers added during a raise are not called by it, handlers
// removed during a raise are not called after their removal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one handler of one event; returned by Add, taken back by Remove.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::uint64_t id) : _id(id) {}
    std::uint64_t Id() const { return _id; }
    bool Valid() const { return _id != 0; }

private:
    std::uint64_t _id = 0;
};

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *_self = false; }

    EventConnection Add(Handler handler) {
        const auto id = ++_nextId;
        _handlers.push_back(Entry{id, std::make_shared<Handler>(std::move(handler))});
        // The outermost raise's copy has its room from here, so that even the first raise
        // allocates nothing (not while a raise walks it).
        if (!_raising)
            _snapshot.reserve(_handlers.size());
        return EventConnection(id);
    }

    // Takes a handler back. Removing twice, or after the event is gone, does nothing.
    void Remove(const EventConnection& connection) { RemoveId(connection.Id()); }

    void RemoveAll() { _handlers.clear(); }

    std::size_t Count() const { return _handlers.size(); }

    void Raise(Args... args) {
        // Walk a copy so handlers may add or remove entries meanwhile. The outermost raise
        // reuses one buffer (events raised every frame allocate nothing); a raise of the same
        // event from inside a handler makes its own.
        std::vector<Entry> nested;
        const bool outermost = !_raising;
        std::vector<Entry>& snapshot = outermost ? _snapshot : nested;
        snapshot.assign(_handlers.begin(), _handlers.end());
        const RaiseScope scope(*this, outermost);
        for (const auto& entry : snapshot) {
            if (!Contains(entry.id))
                continue;
            (*entry.handler)(args...); // the copy keeps the handler alive through the call
        }
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    // Marks the outermost raise and lets go of its copy when it ends, by a throw too.
    struct RaiseScope {
        Event& event;
        bool outermost;
        RaiseScope(Event& e, bool outer) : event(e), outermost(outer) {
            if (outermost)
                event._raising = true;
        }
        ~RaiseScope() {
            if (!outermost)
                return;
            event._raising = false;
            event._snapshot.clear();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };
    bool Contains(std::uint64_t id) const {
        for (const auto& e : _handlers)
            if (e.id == id)
                return true;
        return false;
    }
    void RemoveId(std::uint64_t id) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (it->id == id) {
                _handlers.erase(it);
                return;
            }
        }
    }

    std::vector<Entry> _handlers;
    std::vector<Entry> _snapshot; // the outermost raise's copy; empty between raises
    bool _raising = false;
    std::uint64_t _nextId = 0;
    std::shared_ptr<bool> _self = std::make_shared<bool>(true);

public:
    // Used by ScopedConnection to disconnect only while this event still exists.
    std::weak_ptr<bool> AliveToken() const { return _self; }
    void RemoveById(std::uint64_t id) { RemoveId(id); }
};

// Disconnects its handler when it goes out of scope, unless the event is already gone.
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <typename... Args>
    ScopedConnection(Event<Args...>& event, EventConnection connection)
        : _alive(event.AliveToken()), _id(connection.Id()),
          _remove([&event](std::uint64_t id) { event.RemoveById(id); }) {}
    ScopedConnection(ScopedConnection&& other) noexcept { *this = std::move(other); }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _alive = std::move(other._alive);
            _id = other._id;
            _remove = std::move(other._remove);
            other._id = 0;
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (_id != 0 && !_alive.expired() && *_alive.lock() && _remove)
            _remove(_id);
        _id = 0;
    }
    bool Connected() const { return _id != 0 && !_alive.expired(); }

private:
    std::weak_ptr<bool> _alive;
    std::uint64_t _id = 0;
    std::function<void(std::uint64_t)> _remove;
};

} // namespace Engine
