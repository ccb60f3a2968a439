// Work handed off to another thread where the platform has threads: StartWork(fn) runs fn on a
// worker of its own and returns its future. Where the platform has no threads (the browser's
// single-threaded build), a std::launch::async task would never run and its get() would wait
// for ever, so the future is deferred and fn runs on the thread that first asks for the result.
// Callers write the same code for both.
#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace Engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch WorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch WorkerLaunch = std::launch::async;
#endif

inline constexpr bool WorkThreads = WorkerLaunch == std::launch::async;

template <class Fn, class... Args>
std::future<std::invoke_result_t<std::decay_t<Fn>, std::decay_t<Args>...>>
StartWork(Fn&& fn, Args&&... args) {
    return std::async(WorkerLaunch, std::forward<Fn>(fn), std::forward<Args>(args)...);
}

} // namespace Engine
