// Runs the routines of one scene: starts them (up to their first wait), resumes them from the
// frame when their wait is over, and destroys them when they end or are stopped. A routine
// that is stopped while it runs (it deactivates its own object, say) is destroyed as soon as
// it next suspends.
#pragma once

#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopEverything(); }

    RoutineHandle Start(Component& owner, Routine routine);
    // Stops one routine if `owner` started it and it is still running.
    void Stop(const Component& owner, RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t CountFor(const Component& owner) const;
    std::size_t Count() const;

    // Frame step: waits for seconds, the next frame or a condition.
    void ResumeFrameWaits();
    // Frame step after drawing: waits for the end of the frame.
    void ResumeEndOfFrame();

private:
    struct Entry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };
    bool IsReady(Entry& entry);
    void Resume(std::size_t index);
    void Finish(std::size_t index);
    void Kill(std::size_t index);
    void CompactWhenIdle();

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 0;
    int _depth = 0; // nesting of passes and resumes; entries are compacted only at 0
};

} // namespace Engine
