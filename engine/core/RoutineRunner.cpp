// Scheduling of routines: readiness of each wait, resuming, and safe destruction.
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {

// Clock readings come from sums of frame times; a wait that is due "now" must not slip a frame
// because of rounding.
constexpr double ClockTolerance = 1e-6;

} // namespace

// The body runs up to its first wait before this returns, so the handle may name a routine that
// has already ended. An empty routine gives the "none" handle.
RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.Valid())
        return {};
    Entry entry;
    entry.id = ++_nextId;
    entry.owner = &owner;
    entry.handle = routine.Release();
    _entries.push_back(entry);
    const RoutineHandle result{entry.id};
    ++_depth;
    Resume(_entries.size() - 1);
    --_depth;
    CompactWhenIdle();
    return result;
}

// A handle that is unknown, finished or started by another component is ignored.
void RoutineRunner::Stop(const Component& owner, RoutineHandle handle) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].id == handle.id && _entries[i].owner == &owner && _entries[i].handle) {
            Kill(i);
            break;
        }
    }
    CompactWhenIdle();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].owner == &owner && _entries[i].handle)
            Kill(i);
    CompactWhenIdle();
}

void RoutineRunner::StopEverything() {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].handle)
            Kill(i);
    CompactWhenIdle();
}

// A routine told to stop while its body is still running already counts as stopped, though its
// frame still exists.
bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.id == handle.id && e.handle && !e.stopRequested;
    });
}

std::size_t RoutineRunner::CountFor(const Component& owner) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
            return e.owner == &owner && e.handle && !e.stopRequested;
        }));
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(),
                      [](const Entry& e) { return e.handle && !e.stopRequested; }));
}

bool RoutineRunner::IsReady(Entry& entry) {
    auto& p = entry.handle.promise();
    const bool laterFrame = Time::FrameCount() > p.suspendedFrame;
    switch (p.wait) {
    case RoutineWait::Seconds:
        // With a wait due at 10.25, a clock of 10.2499995 is ready: the tolerance lifts it to
        // 10.2500005.
        return laterFrame && Time::Now() + ClockTolerance >= p.resumeAt;
    case RoutineWait::NextFrame:
        return laterFrame;
    case RoutineWait::Until:
        if (!laterFrame)
            return false;
        // Calling an empty std::function would throw, so a missing condition counts as met.
        if (!p.until)
            return true;
        try {
            return p.until();
        } catch (const std::exception& e) {
            p.error = e.what();
            // The frame cannot be destroyed here, since the caller still holds the entry; the mark
            // makes ResumeFrameWaits finish it, which logs the error.
            entry.stopRequested = true;
            return false;
        }
    // End-of-frame waits belong to ResumeEndOfFrame and are never ready in this pass.
    case RoutineWait::EndOfFrame:
    case RoutineWait::None:
        return false;
    }
    return false;
}

void RoutineRunner::ResumeFrameWaits() {
    ++_depth;
    // Routines started during the pass are appended past this count. They have already run to
    // their first wait, so they are left for a later pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_entries[i].handle || _entries[i].running)
            continue;
        if (IsReady(_entries[i]))
            Resume(i);
        else if (_entries[i].stopRequested)
            Finish(i);
    }
    --_depth;
    CompactWhenIdle();
}

// No frame number is compared, so a wait begun earlier in this frame ends in it. A routine that
// waits for the end of the frame again has had its turn in the loop and stays until the next pass.
void RoutineRunner::ResumeEndOfFrame() {
    ++_depth;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = _entries[i];
        if (e.handle && !e.running && e.handle.promise().wait == RoutineWait::EndOfFrame)
            Resume(i);
    }
    --_depth;
    CompactWhenIdle();
}

void RoutineRunner::Resume(std::size_t index) {
    ++_depth;
    _entries[index].running = true;
    // Copied out because the body may start routines, and growth of the vector would leave a
    // reference to the entry dangling.
    const auto handle = _entries[index].handle;
    handle.resume();
    // The vector may have grown while the body ran; look the entry up again by index.
    _entries[index].running = false;
    // A stop requested from inside the body was only marked by Kill; now that the coroutine is
    // suspended it can be carried out.
    if (handle.done() || _entries[index].stopRequested)
        Finish(index);
    --_depth;
}

// Expects a suspended routine with its running flag cleared, or Kill would only mark it. The error
// text lives in the coroutine frame, so it is logged before the frame is destroyed.
void RoutineRunner::Finish(std::size_t index) {
    auto& entry = _entries[index];
    const auto& error = entry.handle.promise().error;
    if (!error.empty()) {
        const auto* owner = entry.owner;
        Log::Error("Routine of {0} stopped by an error: {1}",
                   owner ? owner->Object().Name() : std::string("?"), error);
    }
    Kill(index);
}

void RoutineRunner::Kill(std::size_t index) {
    auto& entry = _entries[index];
    // A coroutine may be destroyed only while suspended, so one whose body is on the call stack is
    // marked instead.
    if (entry.running) {
        entry.stopRequested = true; // destroyed when it next suspends
        return;
    }
    // Clear the slot first: destroying the frame runs the locals' destructors, which may
    // start or stop routines themselves.
    const auto handle = std::exchange(entry.handle, nullptr);
    if (handle)
        handle.destroy();
}

// Passes and Resume hold indexes into the entries, and erasing would shift them. Nested calls
// therefore leave emptied slots behind, and the outermost call removes them once the depth is back
// to 0.
void RoutineRunner::CompactWhenIdle() {
    if (_depth != 0)
        return;
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

} // namespace Engine
