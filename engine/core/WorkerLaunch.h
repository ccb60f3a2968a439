// The launch policy for std::async work meant for a thread of its own. Where the platform has
// no threads (the browser build), a std::launch::async task would never run and its get()
// would wait for ever, so the work runs on the calling thread when its result is asked for.
#pragma once

#include <future>

namespace Engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch WorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch WorkerLaunch = std::launch::async;
#endif

} // namespace Engine
