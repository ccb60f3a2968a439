// What a platform backend gives the frame loop: events and input, a clock, a window size,
// presenting a frame, screenshots and frame pacing. SDL2 for the program, headless for tests.
#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace Engine {

class DrawList;

enum class AppEvent { Pause, Resume, FocusGained, FocusLost, Quit };

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds this frame's keys and touches into Input (after Input::BeginFrame) and appends the
    // application events that happened since the last call.
    virtual void PumpEvents(std::vector<AppEvent>& events) = 0;
    // Seconds on this backend's clock (real or virtual).
    virtual double ClockSeconds() = 0;
    // Drawable size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    virtual void Present(const DrawList& frame) = 0;
    // Writes the last presented frame as PNG; false (and a log line) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Sleeps as needed to hold the target frame rate (a virtual clock just steps).
    virtual void WaitForNextFrame(int targetFrameRate) = 0;
};

} // namespace Engine
