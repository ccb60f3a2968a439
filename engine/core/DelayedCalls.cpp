// Bookkeeping and firing of named delayed calls.
#include "engine/core/DelayedCalls.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {

// Keeps delayed calls in the order they were added and runs those that are due. Cancelling or
// firing only marks an entry as done, and queries skip marked entries at once. Marked entries are
// erased when the outermost firing pass ends, so its indices stay valid while callbacks add,
// cancel or clear calls.
constexpr double ClockTolerance = 1e-6;

} // namespace

void DelayedCalls::Add(Component& owner, std::string_view name, float seconds,
                       std::function<void()> call) {
    if (!call)
        return;
    // A negative delay counts as zero. The current frame is stored so that even a zero delay waits
    // for a later one.
    _calls.push_back(Call{&owner, std::string(name),
                          Time::Now() + static_cast<double>(std::max(0.0f, seconds)),
                          Time::FrameCount(), std::move(call), false});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : _calls)
        if (c.owner == &owner && c.name == name)
            c.done = true;
}

void DelayedCalls::CancelAll(const Component& owner) {
    for (auto& c : _calls)
        if (c.owner == &owner)
            c.done = true;
}

void DelayedCalls::Clear() {
    for (auto& c : _calls)
        c.done = true;
    // During a firing pass the entries must stay, because the pass still indexes them.
    if (_depth == 0)
        _calls.clear();
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& c) {
        return !c.done && c.owner == &owner && c.name == name;
    });
}

bool DelayedCalls::IsPending(const Component& owner) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return !c.done && c.owner == &owner; });
}

std::size_t DelayedCalls::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_calls.begin(), _calls.end(), [](const Call& c) { return !c.done; }));
}

bool DelayedCalls::IsDue(const Call& call) const {
    // With the tolerance, a call due at 2.0 fires at 1.9999995 instead of slipping a frame through
    // rounding.
    return !call.done && Time::FrameCount() > call.frame &&
           Time::Now() + ClockTolerance >= call.dueAt;
}

void DelayedCalls::FireDue() {
    ++_depth;
    const std::size_t count = _calls.size();
    for (;;) {
        // Earliest due call first; calls added while firing wait for a later frame.
        std::size_t next = count;
        // The search restarts after every call, so a callback can still cancel one that is due.
        // The strict comparison keeps ties in the order added: due times 3, 1, 1 fire as indices
        // 1, 2, 0.
        for (std::size_t i = 0; i < count; ++i)
            if (IsDue(_calls[i]) && (next == count || _calls[i].dueAt < _calls[next].dueAt))
                next = i;
        if (next == count)
            break;
        // Marked before it runs, so neither a nested pass nor a throw can fire it twice.
        _calls[next].done = true;
        // Moved out first, because a callback that adds a call may reallocate the vector and move
        // its entries.
        auto call = std::move(_calls[next].call);
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Delayed call {0} failed: {1}", _calls[next].name, e.what());
        }
    }
    --_depth;
    if (_depth == 0)
        std::erase_if(_calls, [](const Call& c) { return c.done; });
}

} // namespace Engine
