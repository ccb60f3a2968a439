// A backend for unit tests: a clock the test sets, application events it queues, and the last
// presented frame kept for inspection.
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

class FakeBackend : public Engine::Backend {
public:
    FakeBackend() {
        Engine::Time::Reset();
        Engine::Input::Reset();
    }

    double clock = 0;         // what ClockSeconds reports
    double step = 1.0 / 60.0; // added to the clock by every WaitForNextFrame
    Engine::Vector2 screen{1080, 1920};
    std::vector<Engine::AppEvent> queued;
    std::function<void()> onPump; // feeds Input for the frame being pumped
    Engine::DrawList presented;
    int presentCount = 0;

    void PumpEvents(std::vector<Engine::AppEvent>& events) override {
        if (onPump)
            onPump();
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
    double ClockSeconds() override { return clock; }
    Engine::Vector2 ScreenSize() const override { return screen; }
    void Present(const Engine::DrawList& frame) override {
        presented = frame;
        ++presentCount;
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    void WaitForNextFrame(int) override { clock += step; }
};

} // namespace EngineTest
