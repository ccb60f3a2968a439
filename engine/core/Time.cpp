/*
 * Keeps one process-wide frame clock: AdvanceTo turns a clock reading into the time, delta and
 * frame number that the getters return unchanged until the next advance.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

struct Clock {
    double now = 0.0;
    float delta = 0.0f;
    long long frames = 0;
    int targetFrameRate = 60;
};

Clock& State() {
    static Clock clock;
    return clock;
}

} // namespace

double Time::Now() {
    return State().now;
}
float Time::DeltaTime() {
    return State().delta;
}
long long Time::FrameCount() {
    return State().frames;
}

void Time::AdvanceTo(double now) {
    auto& c = State();
    // A reading behind the clock gives delta 0 and leaves the clock where it was, but still counts
    // a frame. From 2.0, a reading of 5.0 gives delta 1/3 and clock 5.0.
    const double raw = std::max(0.0, now - c.now);
    c.delta = static_cast<float>(std::min(raw, static_cast<double>(MaxDeltaTime)));
    c.now = std::max(now, c.now);
    ++c.frames;
}

void Time::Advance(double delta) {
    AdvanceTo(State().now + std::max(0.0, delta));
}

void Time::Reset() {
    auto& c = State();
    const int fps = c.targetFrameRate;
    c = Clock{};
    c.targetFrameRate = fps;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

} // namespace Engine
