// The SDL2 backend.
//
// Sections: opening and closing; events (keys, pointer and touch, window, controllers);
// clock and pacing; drawing (texture cache, quads); screenshots.
#include "engine/sdl/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/FontService.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OcclusionCuller.h"
#include "engine/sdl/SdlAudioService.h"
#include "engine/sdl/SdlFontService.h"
#include "engine/sdl/SdlKeyMap.h"
#include "engine/sdl/X11WindowManager.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>

namespace Engine {
namespace {

enum KeySource : int { Keyboard = 1, PadButton = 2, Stick = 4 };

// Stick hysteresis: a direction is pressed past 50% and released below 35%.
constexpr int StickPress = 16384;
constexpr int StickRelease = 11468;
// Textures not drawn for this many frames are dropped from the GPU cache.
constexpr long long TextureIdleFrames = 600;
// A presented frame waits at most this much short of a full period, so a vsync that blocks
// in the present is never made to miss the next refresh by our own sleep.
constexpr double VsyncSlackSeconds = 0.002;
// A present that asks for vsync but comes back at once (a virtual display, a driver that
// ignores the swap interval) lets every frame come early by the slack, 63 a second instead of
// 60: after this many drawn frames in a row that came early, the schedule alone holds the rate.
constexpr int EarlyFramesWithoutVsync = 60;
constexpr Uint16 RumbleStrength = 0xC000;
constexpr Uint32 RumbleMilliseconds = 150;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Read by SDL when it starts the video driver and makes the window, so set before both. SDL
// 2.26 reads the class and app id from the environment only; a value already there wins.
void NameTheApplication(const SdlOptions& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title);
    if (options.appId.empty())
        return;
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
}

void SetWindowIcon(SDL_Window* window, const Texture* icon) {
    if (icon == nullptr)
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon->Width(), icon->Height(), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return;
    for (int y = 0; y < icon->Height(); ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, &icon->At(0, y),
                    static_cast<std::size_t>(icon->Width()) * sizeof(Rgba8));
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// The displays' bounds in the desktop's screen points.
std::vector<ScreenRect> Displays() {
    std::vector<ScreenRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

} // namespace

// ---- opening and closing ----

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Open(options, error))
        return nullptr;
    return backend;
}

bool SdlBackend::Open(const SdlOptions& options, std::string& error) {
    // SIGINT and SIGTERM arrive as SDL_QUIT, so the game saves as on a window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    NameTheApplication(options);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("no display; try --headless (") + SDL_GetError() + ")";
        return false;
    }
    _sdlStarted = true;
    // Without a display SDL falls back to its invisible drivers; a player would see nothing,
    // so that counts as no display unless asked for by name (tests, screenshots).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error = "no display; try --headless";
        return false;
    }
    _clockStart = SDL_GetPerformanceCounter();
    _framePlacedAtPosition = driver == "x11";
    _windowed = WindowPlacement::Choose(options.remembered, options.request, options.width,
                                        options.height, Displays());
    // With no window manager to undo it, SDL's full screen could not be left: the window opens
    // as a window, out of sight, and covers the display on its own.
    const bool ownFullscreen =
        _windowed.fullscreen && driver == "x11" &&
        FullscreenSwitch::Next(FullscreenSwitch::Holder::None,
                               X11WindowManager::RunningOnDefaultDisplay()) ==
            FullscreenSwitch::Step::OwnEnter;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (ownFullscreen)
        flags |= SDL_WINDOW_HIDDEN;
    else if (_windowed.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (_windowed.maximized)
        flags |= SDL_WINDOW_MAXIMIZED;
    _window = SDL_CreateWindow(options.title, _windowed.x.value_or(SDL_WINDOWPOS_CENTERED),
                               _windowed.y.value_or(SDL_WINDOWPOS_CENTERED), _windowed.width,
                               _windowed.height, flags);
    if (_window == nullptr) {
        error = std::string("no display; try --headless (") + SDL_GetError() + ")";
        return false;
    }
    RecordWindowedPlacement(); // a centred window learns where it is
    SetWindowIcon(_window, options.icon.get());
    if (!options.softwareRenderer) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
        if (options.vsync)
            rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
        _vsync = _renderer != nullptr && options.vsync;
        if (_renderer == nullptr)
            Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    if (_renderer == nullptr)
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return false;
    }
    // After the renderer, which may make the window anew at its first place (OpenGL).
    if (ownFullscreen) {
        EnterOwnFullscreen();
        SDL_ShowWindow(_window);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // SDL's own software renderer reads only inside a texture's rectangle when it scales (a
    // picture cut in pieces would seam) and cuts each edge of a rectangle down to a whole
    // pixel by itself (side by side quads would leave gaps).
    const bool software = std::string_view(RendererName()) == "software";
    _culler.cutHoles = !software;
    _snapToPixels = software;
    _stillLayer = options.stillLayer;

    _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint8 white[4] = {255, 255, 255, 255};
    SDL_UpdateTexture(_white, nullptr, white, 4);
    SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);

    _font = SdlFontService::Create();
    if (options.audio)
        _audio = std::make_unique<SdlAudioService>();
    _services.emplace(_font.get(), _audio.get());
    Device::SetVibrationHandler([this] { Rumble(); });
    Device::SetScreenSize(ScreenSize());
    Device::SetDesktopWindow(true);
    Log::Info("SDL window {} x {}{} ({} renderer)", _windowed.width, _windowed.height,
              _windowed.fullscreen ? ", full screen" : "", RendererName());
    return true;
}

SdlBackend::~SdlBackend() {
    Device::SetVibrationHandler(nullptr);
    Device::SetDesktopWindow(false);
    _services.reset();
    _audio.reset();
    _font.reset();
    for (auto* pad : _controllers)
        SDL_GameControllerClose(pad);
    for (auto& [id, cached] : _textures)
        SDL_DestroyTexture(cached.texture);
    if (_white != nullptr)
        SDL_DestroyTexture(_white);
    if (_layerPicture != nullptr)
        SDL_DestroyTexture(_layerPicture);
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

const char* SdlBackend::RendererName() const {
    SDL_RendererInfo info{};
    if (_renderer == nullptr || SDL_GetRendererInfo(_renderer, &info) != 0)
        return "no";
    return info.name;
}

std::uint32_t SdlBackend::WindowId() const {
    return SDL_GetWindowID(_window);
}

bool SdlBackend::IsFullscreen() const {
    return Holder() != FullscreenSwitch::Holder::None;
}

FullscreenSwitch::Holder SdlBackend::Holder() const {
    if (_ownFullscreen)
        return FullscreenSwitch::Holder::Own;
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return FullscreenSwitch::Holder::Sdl;
    return FullscreenSwitch::Holder::None;
}

void SdlBackend::ToggleFullscreen() {
    const FullscreenSwitch::Holder holder = Holder();
    const std::optional<bool> windowManager = holder == FullscreenSwitch::Holder::None
                                                  ? X11WindowManager::Running(_window)
                                                  : std::nullopt;
    switch (FullscreenSwitch::Next(holder, windowManager)) {
    case FullscreenSwitch::Step::SdlEnter:
        // the window manager may forget it under full screen
        _windowed.maximized = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED) != 0;
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    case FullscreenSwitch::Step::SdlLeave:
        SDL_SetWindowFullscreen(_window, 0);
        // The window manager gives back the size from before full screen, not the maximised
        // state: a maximised window would come back as a plain one of the display's size.
        if (_windowed.maximized)
            SDL_MaximizeWindow(_window);
        break;
    case FullscreenSwitch::Step::OwnEnter:
        EnterOwnFullscreen();
        break;
    case FullscreenSwitch::Step::OwnLeave:
        LeaveOwnFullscreen();
        break;
    }
}

// The X server gives the window the display's bounds and tells SDL (ConfigureNotify), so the
// size SDL reports is the size the player sees. _windowed keeps the rect to come back to.
void SdlBackend::EnterOwnFullscreen() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &bounds) != 0)
        return;
    _ownFullscreen = true;
    SDL_SetWindowPosition(_window, bounds.x, bounds.y);
    SDL_SetWindowSize(_window, bounds.w, bounds.h);
    SDL_RaiseWindow(_window);
}

void SdlBackend::LeaveOwnFullscreen() {
    _ownFullscreen = false;
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    SDL_SetWindowPosition(_window, _windowed.x.value_or(SDL_WINDOWPOS_CENTERED),
                          _windowed.y.value_or(SDL_WINDOWPOS_CENTERED));
}

WindowPlacement SdlBackend::Placement() const {
    WindowPlacement placement = _windowed;
    placement.fullscreen = IsFullscreen();
    if (!placement.fullscreen)
        placement.maximized = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED) != 0;
    return placement;
}

void SdlBackend::RecordWindowedPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(_window);
    if (_ownFullscreen ||
        (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    // SDL tells where the window's inside is, while a window manager on X11 puts a new
    // window's frame, title bar included, where it is asked: remembering the frame's corner
    // keeps the window from creeping down by a title bar every run.
    int top = 0, left = 0;
    if (_framePlacedAtPosition &&
        SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) == 0) {
        x -= left;
        y -= top;
    }
    SDL_GetWindowSize(_window, &_windowed.width, &_windowed.height);
    _windowed.x = x;
    _windowed.y = y;
}

// ---- events ----

void SdlBackend::PumpEvents(std::vector<AppEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        HandleEvent(event, events);
    Device::SetScreenSize(ScreenSize());
}

void SdlBackend::HandleEvent(const SDL_Event& e, std::vector<AppEvent>& events) {
    switch (e.type) {
    case SDL_QUIT:
        Device::Quit();
        events.push_back(AppEvent::Quit);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPause(true, events);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPause(false, events);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(e, events);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        _gate.Invalidate();
        _layers.Invalidate(); // what the picture held is lost
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            _mouseDown = true;
            Input::TouchBegin(0, FromWindowPoint(float(e.button.x), float(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        Input::SetPointerPosition(FromWindowPoint(float(e.motion.x), float(e.motion.y)));
        if (_mouseDown)
            Input::TouchMove(0, FromWindowPoint(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            _mouseDown) {
            _mouseDown = false;
            Input::TouchEnd(0, FromWindowPoint(float(e.button.x), float(e.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
        Input::TouchBegin(TouchIdFor(e.tfinger.fingerId, true),
                          FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (const int id = TouchIdFor(e.tfinger.fingerId, false); id > 0)
            Input::TouchMove(id, FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (const int id = TouchIdFor(e.tfinger.fingerId, false); id > 0) {
            Input::TouchEnd(id, FromNormalized(e.tfinger.x, e.tfinger.y));
            _fingers.erase(e.tfinger.fingerId);
        }
        break;
    default:
        HandleController(e);
        break;
    }
}

void SdlBackend::HandleKey(const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode code = e.key.keysym.sym;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    // Window commands stay with the window.
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (down && e.key.repeat == 0)
            ToggleFullscreen();
        return;
    }
    if (e.key.repeat != 0)
        return;
    SetKeySource(SdlKeyMap::FromKeycode(code), Keyboard, down);
}

void SdlBackend::HandleWindow(const SDL_Event& e, std::vector<AppEvent>& events) {
    switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPause(true, events);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        _gate.Invalidate();
        SetPause(false, events);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _gate.Invalidate(); // the window's picture is gone or the wrong size
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _gate.Invalidate();
        RecordWindowedPlacement();
        break;
    case SDL_WINDOWEVENT_MOVED:
        RecordWindowedPlacement();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Input::SetPointerPosition(std::nullopt);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Device::SetFocus(true);
        events.push_back(AppEvent::FocusGained);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys released while another window has the focus would otherwise stay held.
        ReleaseSource(Keyboard);
        Device::SetFocus(false);
        events.push_back(AppEvent::FocusLost);
        break;
    default:
        break;
    }
}

void SdlBackend::SetPause(bool paused, std::vector<AppEvent>& events) {
    if (paused == _paused)
        return;
    _paused = paused;
    events.push_back(paused ? AppEvent::Pause : AppEvent::Resume);
}

void SdlBackend::HandleController(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            _controllers.push_back(pad);
            Log::Info("Game controller connected: {}", SDL_GameControllerName(pad));
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != e.cdevice.which)
                continue;
            SDL_GameControllerClose(*it);
            _controllers.erase(it);
            ReleaseSource(PadButton | Stick);
            _stick = {};
            break;
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        SetKeySource(SdlKeyMap::FromControllerButton(e.cbutton.button), PadButton, down);
        SetKeySource(SdlKeyMap::MenuKeyFromControllerButton(e.cbutton.button), PadButton, down);
        SetKeySource(SdlKeyMap::PadKeyFromControllerButton(e.cbutton.button), PadButton, down);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        HandleStick(e.caxis.axis, e.caxis.value);
        break;
    default:
        break;
    }
}

void SdlBackend::HandleStick(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
    const std::size_t i = axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
    int direction = _stick[i];
    if (std::abs(value) >= StickPress)
        direction = value < 0 ? -1 : 1;
    else if (std::abs(value) < StickRelease)
        direction = 0;
    if (direction == _stick[i])
        return;
    _stick[i] = direction;
    const Key negative = i == 0 ? Key::Left : Key::Up; // the stick's y grows downward
    const Key positive = i == 0 ? Key::Right : Key::Down;
    SetKeySource(negative, Stick, direction < 0);
    SetKeySource(positive, Stick, direction > 0);
    // The stick also plays as the D-pad's own buttons, so that the pad's bindings follow it.
    const Key padNegative = i == 0 ? Key::GamepadDpadLeft : Key::GamepadDpadUp;
    const Key padPositive = i == 0 ? Key::GamepadDpadRight : Key::GamepadDpadDown;
    SetKeySource(padNegative, Stick, direction < 0);
    SetKeySource(padPositive, Stick, direction > 0);
}

void SdlBackend::SetKeySource(Key key, int source, bool down) {
    if (key == Key::None || key == Key::Count)
        return;
    auto& sources = _keySources[static_cast<std::size_t>(key)];
    sources = static_cast<std::uint8_t>(down ? (sources | source) : (sources & ~source));
    Input::SetKey(key, (sources & Keyboard) != 0, KeyDevice::Keyboard);
    Input::SetKey(key, (sources & (PadButton | Stick)) != 0, KeyDevice::Gamepad);
}

void SdlBackend::ReleaseSource(int sources) {
    for (std::size_t k = 0; k < _keySources.size(); ++k)
        if ((_keySources[k] & sources) != 0)
            SetKeySource(static_cast<Key>(k), sources, false);
}

Vector2 SdlBackend::PointToPixels(Vector2 point, Vector2 windowPoints, Vector2 outputPixels) {
    const float px = point.x * outputPixels.x / std::max(1.0f, windowPoints.x);
    const float py = point.y * outputPixels.y / std::max(1.0f, windowPoints.y);
    return {px, outputPixels.y - py}; // Input's origin is the bottom-left corner
}

Vector2 SdlBackend::FromWindowPoint(float x, float y) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    return PointToPixels({x, y}, {float(windowW), float(windowH)}, ScreenSize());
}

Vector2 SdlBackend::FromNormalized(float x, float y) const {
    const Vector2 drawable = ScreenSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

int SdlBackend::TouchIdFor(std::int64_t fingerId, bool create) {
    const auto it = _fingers.find(fingerId);
    if (it != _fingers.end())
        return it->second;
    if (!create)
        return 0;
    const int id = _nextTouchId++;
    _fingers.emplace(fingerId, id);
    return id;
}

void SdlBackend::Rumble() {
    for (auto* pad : _controllers)
        if (SDL_GameControllerHasRumble(pad))
            SDL_GameControllerRumble(pad, RumbleStrength, RumbleStrength, RumbleMilliseconds);
}

// ---- clock and pacing ----

double SdlBackend::ClockSeconds() {
    return double(SDL_GetPerformanceCounter() - _clockStart) /
           double(SDL_GetPerformanceFrequency());
}

void SdlBackend::WaitForNextFrame(int targetFrameRate) {
    const double period = 1.0 / double(std::max(1, targetFrameRate));
    const double now = ClockSeconds();
    // A frame that ran late starts a new schedule instead of rushing to catch up.
    if (_nextFrameAt < 0 || now - _nextFrameAt > period)
        _nextFrameAt = now;
    _nextFrameAt += period;
    double until = _nextFrameAt;
    // A present under vsync has already waited for the display; the sleep only holds the rate
    // where the driver returns at once, and stays clear of the next refresh.
    if (_vsync && _drewLastFrame) {
        until = std::min(until, _lastWaitEnd + period - VsyncSlackSeconds);
        _nextFrameAt = std::max(now, until);
    }
    if (until > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(until - now));
    const double waitEnd = ClockSeconds();
    if (_vsync && _drewLastFrame) {
        const bool early = waitEnd - _lastWaitEnd < period - VsyncSlackSeconds / 4;
        _earlyFrames = early ? _earlyFrames + 1 : 0;
        if (_earlyFrames >= EarlyFramesWithoutVsync) {
            _vsync = false;
            Log::Info("The present does not wait for the display; frames are paced by the clock");
        }
    }
    _lastWaitEnd = waitEnd;
    _drewLastFrame = false;
}

// ---- drawing ----

Vector2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    if (_renderer == nullptr || SDL_GetRendererOutputSize(_renderer, &w, &h) != 0)
        SDL_GetWindowSize(_window, &w, &h);
    return {float(std::max(1, w)), float(std::max(1, h))};
}

SDL_Texture* SdlBackend::TextureFor(const Texture& t) {
    CachedTexture& cached = _textures[t.Id()];
    cached.lastUsed = _frames;
    if (cached.texture != nullptr && cached.width == t.Width() && cached.height == t.Height()) {
        if (cached.version != t.Version()) {
            SDL_UpdateTexture(cached.texture, nullptr, t.Pixels().data(), t.Width() * 4);
            cached.version = t.Version();
        }
    } else {
        if (cached.texture != nullptr)
            SDL_DestroyTexture(cached.texture);
        cached.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
        if (cached.texture == nullptr) {
            Log::Warning("Cannot upload texture {}: {}", t.Name(), SDL_GetError());
            _textures.erase(t.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(cached.texture, nullptr, t.Pixels().data(), t.Width() * 4);
        cached.width = t.Width();
        cached.height = t.Height();
        cached.version = t.Version();
        cached.smooth = !t.smooth; // forces the scale mode below
    }
    if (cached.smooth != t.smooth) {
        SDL_SetTextureScaleMode(cached.texture,
                                t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        cached.smooth = t.smooth;
    }
    return cached.texture;
}

void SdlBackend::EvictUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frames - it->second.lastUsed > TextureIdleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::DrawQuad(const DrawCommand& c) {
    if (c.dst.w <= 0 || c.dst.h <= 0 || c.color.a <= 0)
        return;
    SDL_Texture* texture = c.texture != nullptr ? TextureFor(*c.texture) : _white;
    if (texture == nullptr)
        return;
    // An opaque quad is copied, not blended: on a software GL that is much the cheaper.
    SDL_SetTextureBlendMode(texture, OcclusionCuller::IsOpaque(c) ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.color.a));
    const SDL_Rect src{int(std::lround(c.src.x)), int(std::lround(c.src.y)),
                       int(std::lround(c.src.w)), int(std::lround(c.src.h))};
    SDL_FRect dst{c.dst.x, c.dst.y, c.dst.w, c.dst.h};
    if (_snapToPixels && c.rotationDegrees == 0) {
        // Edges to the nearest pixel edge: the pixels whose centres the quad covers, as GL
        // draws them, so that the parts of a nine-slice meet without a gap.
        const float left = std::round(dst.x), top = std::round(dst.y);
        dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    }
    int flip = SDL_FLIP_NONE;
    if (c.flipX)
        flip |= SDL_FLIP_HORIZONTAL;
    if (c.flipY)
        flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(_renderer, texture, c.texture != nullptr ? &src : nullptr, &dst,
                      double(c.rotationDegrees), nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::DrawCommands(const std::vector<DrawCommand>& commands, Color clear) {
    _culler.Cull(commands, _drawn);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);      // of the target being drawn
    if (!_culler.Covers({0, 0, float(w), float(h)})) { // else the picture behind it all covers it
        SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        SDL_RenderClear(_renderer);
    }
    for (const auto& command : _drawn.Commands())
        DrawQuad(command);
}

SDL_Texture* SdlBackend::LayerPicture() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (_layerPicture != nullptr && w == _pictureWidth && h == _pictureHeight)
        return _layerPicture;
    if (_layerPicture != nullptr)
        SDL_DestroyTexture(_layerPicture);
    _layers.Invalidate();
    _layerPicture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      std::max(1, w), std::max(1, h));
    if (_layerPicture == nullptr) {
        Log::Warning("No picture for the still layer ({}); drawing every frame whole",
                     SDL_GetError());
        _stillLayer = false;
        return nullptr;
    }
    _pictureWidth = w;
    _pictureHeight = h;
    // Copied as it is, at one texel a pixel: the very pixels the layer drew.
    SDL_SetTextureBlendMode(_layerPicture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_layerPicture, SDL_ScaleModeNearest);
    return _layerPicture;
}

void SdlBackend::Draw(const DrawList& frame, StillLayer::Use use) {
    if (use == StillLayer::Use::None) {
        DrawCommands(frame.Commands(), frame.clearColor);
        return;
    }
    if (use == StillLayer::Use::Redraw) {
        SDL_SetRenderTarget(_renderer, _layerPicture);
        DrawCommands(_layers.Layer().Commands(), frame.clearColor);
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    SDL_RenderCopy(_renderer, _layerPicture, nullptr, nullptr);
    _culler.Cull(_layers.Over(), _drawn);
    for (const auto& command : _drawn.Commands())
        DrawQuad(command);
}

void SdlBackend::Present(const DrawList& frame) {
    if (!_gate.ShouldDraw(frame))
        return; // the window still shows this very frame
    ++_frames;
    _drewLastFrame = true;
    _layerUse = StillLayer::Use::None;
    if (_stillLayer && LayerPicture() != nullptr)
        _layerUse = _layers.Split(frame, ScreenSize());
    Draw(frame, _layerUse);
    SDL_RenderPresent(_renderer);
    frame.CopyTo(_lastFrame);
    _lastClearColor = frame.clearColor;
    if (_frames % TextureIdleFrames == 0)
        EvictUnusedTextures();
}

// ---- screenshots ----

bool SdlBackend::SaveScreenshot(const std::string& path) {
    // The back buffer is undefined after presenting, so the kept frame is drawn again
    // (its textures must still be alive) and read before anything else draws.
    DrawList frame;
    frame.clearColor = _lastClearColor;
    for (const auto& c : _lastFrame)
        frame.Add(c);
    // The picture still holds the layer of the frame on screen.
    Draw(frame, _layerUse == StillLayer::Use::None ? _layerUse : StillLayer::Use::Keep);
    const Vector2 size = ScreenSize();
    Texture image(int(size.x), int(size.y), "screenshot");
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                             image.Width() * 4) != 0) {
        Log::Warning("Cannot read the frame for {}: {}", path, SDL_GetError());
        return false;
    }
    for (auto& p : image.Pixels())
        p.a = 255;
    return ImageFile::SavePng(image, path);
}

} // namespace Engine
