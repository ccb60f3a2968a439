// The frame's clock: the same values for the whole frame, advanced once per frame by the
// backend (real clock) or by a test (virtual clock).
#pragma once

namespace Engine {

class Time {
public:
    static constexpr float MaxDeltaTime = 1.0f / 3.0f;

    // Seconds since the clock started, as of the start of this frame.
    static double Now();
    // Elapsed seconds of this frame, capped at MaxDeltaTime.
    static float DeltaTime();
    // Number of frames advanced so far.
    static long long FrameCount();

    // Starts a new frame at the given clock reading (seconds). The delta is the difference to
    // the previous reading, capped; the clock itself follows the reading.
    static void AdvanceTo(double now);
    // Starts a new frame `delta` seconds after the previous one.
    static void Advance(double delta);
    // Back to zero: clock 0, delta 0, no frames.
    static void Reset();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};

} // namespace Engine
