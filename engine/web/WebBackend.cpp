// The browser backend.
#include "engine/web/WebBackend.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr int VibrationMilliseconds = 150;

// Page event codes, shared with the listeners below.
constexpr int PageHidden = 0; // else shown

// The page calls a plain C function that carries no object, so this pointer tells it which backend
// to notify. Create sets it and the destructor clears it; while it is null, page events are
// dropped.
WebBackend* listening = nullptr;

// C linkage and the keepalive attribute keep this function exported under a fixed name, which the
// JavaScript below looks up with a leading underscore. Renaming it here means renaming it there
// too.
extern "C" EMSCRIPTEN_KEEPALIVE void stackfall_page_event(int code) {
    if (listening != nullptr)
        listening->OnPageEvent(code == PageHidden ? AppEvent::Pause : AppEvent::Resume);
}

// The bodies below are JavaScript, which clang-format would mangle.
// clang-format off
// A hidden page and one being left (closed, reloaded, another address) both count as hidden;
// pagehide also covers the browsers that leave a page without a visibility change.
EM_JS(void, ListenToThePage, (), {
    var send = function(code) {
        Module["_stackfall_page_event"](code);
    };
    document.addEventListener("visibilitychange", function() { send(document.hidden ? 0 : 1); });
    window.addEventListener("pagehide", function() { send(0); });
    window.addEventListener("pageshow", function(e) { if (e.persisted) send(1); });
});

// Browsers refuse (and complain) before the player has touched the page.
EM_JS(void, Vibrate, (int milliseconds), {
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched)
        navigator.vibrate(milliseconds);
});

// The browser's flag tells only whether there is some network connection, not whether a given
// server can be reached.
EM_JS(int, IsOnline, (), { return navigator.onLine ? 1 : 0; });

// The part of the canvas clear of notches and bars, from the page's element whose edges are
// the CSS safe-area insets (#safe-area), in CSS pixels from the canvas's top-left corner.
EM_JS(void, SafeAreaOf, (const char* canvasId, double* area), {
    var canvas = document.querySelector(UTF8ToString(canvasId));
    var probe = document.getElementById("safe-area");
    var c = canvas.getBoundingClientRect();
    var p = probe ? probe.getBoundingClientRect() : c;
    var left = Math.max(p.left, c.left), top = Math.max(p.top, c.top);
    var right = Math.min(p.right, c.right), bottom = Math.min(p.bottom, c.bottom);
    var i = area >> 3;
    HEAPF64[i] = left - c.left;
    HEAPF64[i + 1] = top - c.top;
    HEAPF64[i + 2] = Math.max(0, right - left);
    HEAPF64[i + 3] = Math.max(0, bottom - top);
});

// For measuring: the moment the page first shows the game.
EM_JS(void, MarkFirstFrame, (), {
    if (self.performance && performance.mark)
        performance.mark("stackfall-first-frame");
});

// clang-format on

SDL_Window* WindowOf(const SdlBackend& sdl) {
    return SDL_GetWindowFromID(sdl.WindowId());
}

} // namespace

// Both limits are cut to the device's own ratio, so the canvas is not drawn finer than the screen.
// With the default options a device ratio of 3 gives a range of 2 down to 1, and a ratio of 1
// gives 1 for both.
WebBackend::WebBackend(const WebOptions& options)
    : _options(options),
      _scale(std::min(float(emscripten_get_device_pixel_ratio()), options.maxPixelRatio),
             std::min(float(emscripten_get_device_pixel_ratio()), options.minPixelRatio),
             options.pixelRatioStep) {}

std::unique_ptr<WebBackend> WebBackend::Create(const WebOptions& options, std::string& error) {
    // The constructor is private, which std::make_unique could not call, hence the plain new.
    std::unique_ptr<WebBackend> backend(new WebBackend(options));
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(options.canvas.c_str(), &cssWidth, &cssHeight);
    SdlOptions window;
    // The lower bound of 1 keeps the requested window from having a zero side when the canvas has
    // no CSS size yet.
    window.request.width = std::max(1, int(std::lround(cssWidth)));
    window.request.height = std::max(1, int(std::lround(cssHeight)));
    backend->_sdl = SdlBackend::Create(window, error);
    if (!backend->_sdl)
        return nullptr;
    // The canvas is sized first because the safe area is scaled by ScreenSize.
    backend->FitCanvas();
    backend->UpdateSafeArea();
    Device::SetVibrationHandler([] { Vibrate(VibrationMilliseconds); });
    Device::SetReachabilityProbe([] {
        // The page does not say what kind of network it is on, so being online is always reported
        // as the local area kind.
        return IsOnline() != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                               : NetworkReachability::NotReachable;
    });
    // Set before the listeners are attached, and only once SDL has started, since OnPageEvent
    // needs a backend to go to.
    listening = backend.get();
    ListenToThePage();
    Log::Info("Canvas {} x {} pixels for {} x {} CSS pixels", int(backend->ScreenSize().x),
              int(backend->ScreenSize().y), cssWidth, cssHeight);
    return backend;
}

WebBackend::~WebBackend() {
    // The page's listeners are never removed, so a later event still calls in; the null pointer
    // makes it do nothing.
    listening = nullptr;
    Device::SetReachabilityProbe(nullptr);
}

bool WebBackend::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_options.canvas.c_str(), &cssWidth, &cssHeight);
    const double deviceRatio = emscripten_get_device_pixel_ratio();
    // The device's ratio is read again on each call, as browser zoom or a move to another screen
    // can change it, and it caps the scale here too. For a CSS width of 400, a device ratio of 3
    // and a scale of 2, the window becomes 267 wide, which SDL turns into about 801 pixels.
    const double ratio = std::min(deviceRatio, double(_scale.Ratio()));
    // SDL makes the canvas its window's size times the device's ratio.
    const int width = std::max(1, int(std::lround(cssWidth * ratio / deviceRatio)));
    const int height = std::max(1, int(std::lround(cssHeight * ratio / deviceRatio)));
    SDL_Window* window = WindowOf(*_sdl);
    int nowWidth = 0, nowHeight = 0;
    SDL_GetWindowSize(window, &nowWidth, &nowHeight);
    // This runs every frame, and resizing a canvas clears it, so an unchanged size must leave the
    // window alone. The false result also spares PumpEvents a safe area update.
    if (nowWidth == width && nowHeight == height)
        return false;
    SDL_SetWindowSize(window, width, height);
    return true;
}

void WebBackend::UpdateSafeArea() {
    std::array<double, 4> area{};
    SafeAreaOf(_options.canvas.c_str(), area.data());
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(_options.canvas.c_str(), &cssWidth, &cssHeight);
    const Vector2 screen = ScreenSize();
    // Converts CSS pixels to screen pixels; the floor of 1 avoids dividing by zero when the canvas
    // has no size.
    const float sx = float(screen.x / std::max(1.0, cssWidth));
    const float sy = float(screen.y / std::max(1.0, cssHeight));
    const float top = float(area[1]) * sy, height = float(area[3]) * sy;
    // The page measures down from the top while this rectangle's y counts up from the bottom. On a
    // screen 1600 high, a top of 120 and a height of 1400 give a y of 80.
    Device::SetSafeArea(
        RectF{float(area[0]) * sx, screen.y - top - height, float(area[2]) * sx, height});
}

void WebBackend::PumpEvents(std::vector<AppEvent>& events) {
    const double now = ClockSeconds();
    // The first call has no earlier frame to measure from, which the starting value of -1 marks.
    // When OnFrame reports a change, the FitCanvas call below applies the new ratio in this same
    // frame.
    if (_lastFrameAt >= 0 && _scale.OnFrame(now - _lastFrameAt))
        Log::Info("Frames come slowly: drawing {} pixels per CSS pixel", _scale.Ratio());
    _lastFrameAt = now;
    if (FitCanvas())
        UpdateSafeArea();
    _sdl->PumpEvents(events);
    // Page events that came while no handler was set follow SDL's own events, in the order they
    // arrived.
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

void WebBackend::OnPageEvent(AppEvent event) {
    const bool hidden = event == AppEvent::Pause;
    // Leaving a page can raise both visibilitychange and pagehide; the second is dropped here, so
    // one hiding gives one pause. A resume with no pause before it is dropped as well.
    if (hidden == _hidden)
        return;
    _hidden = hidden;
    if (_pageHandler)
        _pageHandler(event);
    else
        _pending.push_back(event);
}

// Events already queued are not replayed to the new handler but still go out with the next
// PumpEvents. An empty handler brings the queueing back.
void WebBackend::SetPageEventHandler(std::function<void(AppEvent)> handler) {
    _pageHandler = std::move(handler);
}

double WebBackend::ClockSeconds() {
    return _sdl->ClockSeconds();
}

Vector2 WebBackend::ScreenSize() const {
    return _sdl->ScreenSize();
}

void WebBackend::Present(const DrawList& frame) {
    _sdl->Present(frame);
    // The mark waits until SDL counts a drawn frame, as a Present call alone does not prove one,
    // and the flag keeps it to a single mark.
    if (!_presented && _sdl->DrawnFrames() > 0) {
        _presented = true;
        MarkFirstFrame();
    }
}

bool WebBackend::SaveScreenshot(const std::string& path) {
    return _sdl->SaveScreenshot(path);
}

void WebBackend::WaitForNextFrame(int /*targetFrameRate*/) {}

} // namespace Engine
