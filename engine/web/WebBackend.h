// The browser backend: the SDL backend on the page's canvas, with what a page has and a desktop
// window has not. The canvas fills its place on the page at the device's pixel ratio, capped
// (a phone's 3 costs a frame's time in fill for little the eye sees), and follows resizes and
// turns; the CSS safe-area insets become the safe area; vibration goes to navigator.vibrate;
// the network is navigator.onLine. Hiding the page is a pause and showing it a resume, and a
// page hide (the tab closed, another address) a pause as well: a hidden page gets no frames,
// so these reach the handler at once, from the page's own event, not at the next frame. The
// page paces the frames (animation frames), so WaitForNextFrame waits for nothing. The first
// frame drawn sets the performance mark "stackfall-first-frame".
#pragma once

#include "engine/core/Backend.h"
#include "engine/render/ResolutionScale.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SdlBackend;

struct WebOptions {
    // The canvas has at most this many pixels per CSS pixel, and at least this many while
    // the device has them, lowered by this step at a time when the frames come slowly.
    float maxPixelRatio = 2.0f;
    float minPixelRatio = 1.0f;
    float pixelRatioStep = 0.25f;
    // The element id of the canvas the page gives the program.
    std::string canvas = "#canvas";
};

class WebBackend : public Backend {
public:
    // The backend, or null with `error` set.
    static std::unique_ptr<WebBackend> Create(const WebOptions& options, std::string& error);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void PumpEvents(std::vector<AppEvent>& events) override;
    double ClockSeconds() override;
    Vector2 ScreenSize() const override;
    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const std::string& path) override;
    void WaitForNextFrame(int targetFrameRate) override;

    // Receives the page's pause and resume as they happen; without one they wait for the
    // next frame's PumpEvents.
    void SetPageEventHandler(std::function<void(AppEvent)> handler);
    // Called by the page's event listeners.
    void OnPageEvent(AppEvent event);

private:
    explicit WebBackend(const WebOptions& options);
    // Sizes the canvas to its CSS box at the capped ratio; true when it changed.
    bool FitCanvas();
    void UpdateSafeArea();

    WebOptions _options;
    std::unique_ptr<SdlBackend> _sdl;
    std::function<void(AppEvent)> _pageHandler;
    std::vector<AppEvent> _pending;
    bool _hidden = false;
    ResolutionScale _scale;
    double _lastFrameAt = -1;
    bool _presented = false; // the first frame has been drawn (performance mark)
};

} // namespace Engine
