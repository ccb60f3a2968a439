// Waits of a Routine: each records in the promise what the scheduler must see before resuming.
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

#include <exception>
#include <stdexcept>

namespace Engine {
namespace {

// The frame number lets the runner hold a wait until a later frame, so one begun during a pass
// cannot end in that same pass.
void BeginWait(Routine::promise_type& p, RoutineWait wait) {
    p.wait = wait;
    p.suspendedFrame = Time::FrameCount();
}

} // namespace

// Runs while the exception is being handled, so a bare throw can recover its type. The coroutine
// then counts as done, and the runner logs the text.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
    if (error.empty())
        error = "exception";
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds s) {
    BeginWait(*this, RoutineWait::Seconds);
    // At clock 10.0, a wait of 0.25 is due at 10.25. Zero or a negative value still waits for the
    // next frame.
    resumeAt = Time::Now() + static_cast<double>(s.value);
    return Awaiter{this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    BeginWait(*this, RoutineWait::NextFrame);
    return Awaiter{this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    BeginWait(*this, RoutineWait::EndOfFrame);
    return Awaiter{this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Until u) {
    BeginWait(*this, RoutineWait::Until);
    until = std::move(u.condition);
    return Awaiter{this};
}

} // namespace Engine
