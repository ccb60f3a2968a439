// Routine: a timed sequence written as a C++20 coroutine. A component starts it with
// StartRoutine; the scene resumes it from its frame, on the main thread, when its wait is over:
//
//     Engine::Routine Blink(Engine::SceneObject* target, int times) {   // parameters by value
//         for (int i = 0; i < times; ++i) {
//             target->SetActive(!target->ActiveSelf());
//             co_await Engine::Seconds{0.25f};
//         }
//     }
//
// The routine belongs to the component that started it. Stopping it, deactivating the
// component's object or destroying it destroys the coroutine frame and its locals at once; the
// body never runs again. Only the waits below can be awaited. Lambdas that capture must not be
// coroutines (their captures die before the frame does), and parameters must not be references.
#pragma once

#include "engine/core/Recycler.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

// Resumes at the first frame whose clock has reached now + value.
struct Seconds {
    float value = 0;
};
// Resumes in the next frame.
struct NextFrame {};
// Resumes at the end of this frame, after drawing (or of the next, when already there).
struct EndOfFrame {};
// Resumes at the first later frame in which the condition holds (tested once per frame).
struct Until {
    std::function<bool()> condition;
};

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame, Until };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;          // clock reading (Seconds)
        long long suspendedFrame = 0; // frame in which the wait began
        std::function<bool()> until;
        std::string error; // what an escaped exception said

        // Frames are recycled: a routine started again and again allocates nothing.
        static void* operator new(std::size_t bytes) { return Recycler::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            Recycler::Give(frame, bytes);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {
                promise->wait = RoutineWait::None;
                promise->until = nullptr;
            }
        };
        Awaiter await_transform(Seconds s);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(Until u);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

// Names a started routine, for StopRoutine. Zero is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
