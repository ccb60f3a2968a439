// Work handed off to another thread where the platform has threads: StartWork(fn) runs fn on a
// worker of its own and returns its future; in a build without threads (the browser's
// single-threaded one) the future is deferred and fn runs on the thread that first asks for
// the result. Callers write the same code for both.
#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace Engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool WorkThreads = false;
#else
inline constexpr bool WorkThreads = true;
#endif

template <class Fn, class... Args>
std::future<std::invoke_result_t<std::decay_t<Fn>, std::decay_t<Args>...>>
StartWork(Fn&& fn, Args&&... args) {
    return std::async(WorkThreads ? std::launch::async : std::launch::deferred,
                      std::forward<Fn>(fn), std::forward<Args>(args)...);
}

// Whether the future's result can be taken without waiting: made, or (without threads) to be
// made on the spot.
template <class T> bool WorkDone(const T& future) {
    if (!future.valid())
        return false;
    const auto status = future.wait_for(std::chrono::seconds(0));
    return status != std::future_status::timeout;
}

} // namespace Engine
