// The desktop backend on SDL2: a resizable, high-DPI aware window, the SDL renderer (vsync,
// software fallback) presenting draw lists, keyboard, mouse-as-touch, touch and game
// controllers fed to Input, window and application events, frame pacing and screenshots.
// While it exists it installs the TrueType font and the SDL audio service.
//
// The window opens where WindowPlacement::Choose puts it, and Placement() tells where it is,
// so that the program can remember it for the next run. On a high-density display the
// renderer's output has more pixels than the window has points: everything is drawn in output
// pixels, and pointer positions are mapped to them (PointToPixels). Full screen is asked of the
// window manager through SDL; on X11 with none running, the backend covers the display with the
// window itself and gives it back its size and place after (FullscreenSwitch).
#pragma once

#include "engine/core/Backend.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/OcclusionCuller.h"
#include "engine/render/PresentGate.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"
#include "engine/sdl/FullscreenSwitch.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/services/Services.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

namespace Engine {

class FontService;
class SdlAudioService;

struct SdlOptions {
    int width = 540; // the window's size in screen points when nothing else decides it
    int height = 960;
    WindowPlacement::Request request;          // the command line's size and full screen
    std::optional<WindowPlacement> remembered; // the window as the last run left it
    bool vsync = true;
    bool softwareRenderer = false; // skip the accelerated renderer
    // Keep the still layer of frames in a picture of the renderer's (StillLayer); off, every
    // frame is drawn whole.
    bool stillLayer = true;
    bool audio = true;
    const char* title = "Stackfall";
    // The desktop entry's id, given to the desktop as the X11 window class and the Wayland app
    // id so that it shows the entry's name and icon for the window; empty: SDL's default.
    std::string appId;
    // The window's own icon (title bar, task switcher); null: the desktop's default.
    std::shared_ptr<const Texture> icon;
};

class SdlBackend : public Backend {
public:
    // The backend, or null with `error` set ("no display; try --headless" and SDL's reason).
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PumpEvents(std::vector<AppEvent>& events) override;
    double ClockSeconds() override;
    Vector2 ScreenSize() const override;
    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const std::string& path) override;
    void WaitForNextFrame(int targetFrameRate) override;

    void ToggleFullscreen();
    bool IsFullscreen() const;
    // The window as it is now, to open it alike next time: its size and position out of full
    // screen (the last ones it had, while full screen or maximised), and whether it is full
    // screen and maximised.
    WindowPlacement Placement() const;
    // A point in window coordinates (screen points, y down) as output pixels from the
    // bottom-left corner, as Input takes them.
    static Vector2 PointToPixels(Vector2 point, Vector2 windowPoints, Vector2 outputPixels);
    const char* RendererName() const;
    std::size_t CachedTextures() const { return _textures.size(); }
    // Frames drawn and presented; a frame equal to the one on screen is not.
    long long DrawnFrames() const { return _frames; }
    // How the last drawn frame used the still layer's picture.
    StillLayer::Use LastLayerUse() const { return _layerUse; }
    int OpenControllers() const { return static_cast<int>(_controllers.size()); }
    SdlAudioService* Audio() { return _audio.get(); }
    // The window as SDL sees it (for tests that post events at it).
    std::uint32_t WindowId() const;

private:
    SdlBackend() = default;
    bool Open(const SdlOptions& options, std::string& error);

    void HandleEvent(const SDL_Event& event, std::vector<AppEvent>& events);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event, std::vector<AppEvent>& events);
    // Keeps the window's size and position while it is an ordinary window.
    void RecordWindowedPlacement();
    FullscreenSwitch::Holder Holder() const;
    // Full screen by moving and sizing the window, where no window manager does it on request.
    void EnterOwnFullscreen();
    void LeaveOwnFullscreen();
    void HandleController(const SDL_Event& event);
    void HandleStick(int axis, int value);
    void SetPause(bool paused, std::vector<AppEvent>& events);
    // A key is held while any of its sources (keyboard, pad buttons, stick) holds it.
    void SetKeySource(Key key, int source, bool down);
    void ReleaseSource(int sources);
    Vector2 FromWindowPoint(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int TouchIdFor(std::int64_t fingerId, bool create);
    void Rumble();

    // The frame as the still layer's use says (None: whole).
    void Draw(const DrawList& frame, StillLayer::Use use);
    void DrawCommands(const std::vector<DrawCommand>& commands, Color clear);
    void DrawQuad(const DrawCommand& command);
    // The still layer's picture, at the size of the window's output; null where the renderer
    // cannot draw into a texture.
    SDL_Texture* LayerPicture();
    SDL_Texture* TextureFor(const Texture& texture);
    void EvictUnusedTextures();

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0, height = 0;
        bool smooth = true;
        long long lastUsed = 0;
    };

    bool _sdlStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _white = nullptr;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    std::vector<DrawCommand> _lastFrame;
    Color _lastClearColor = Color::Black();
    PresentGate _gate;
    bool _stillLayer = false;
    StillLayer _layers;
    StillLayer::Use _layerUse = StillLayer::Use::None;
    SDL_Texture* _layerPicture = nullptr;
    int _pictureWidth = 0, _pictureHeight = 0;
    OcclusionCuller _culler;    // quads that later opaque ones hide are not drawn
    DrawList _drawn;            // what of the frame is drawn (reused)
    bool _snapToPixels = false; // the renderer truncates fractional rectangles itself
    long long _frames = 0;

    std::vector<_SDL_GameController*> _controllers;
    std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> _keySources{};
    std::array<int, 2> _stick{}; // -1, 0 or 1 per axis of the left stick
    bool _mouseDown = false;
    std::map<std::int64_t, int> _fingers;
    int _nextTouchId = 1; // 0 is the mouse
    bool _paused = false;
    WindowPlacement _windowed;   // the last size and position out of full screen, not maximised
    bool _ownFullscreen = false; // the window covers the display by our own move and resize
    bool _framePlacedAtPosition = false; // a new window's frame goes where it is asked (X11)

    std::uint64_t _clockStart = 0;
    double _nextFrameAt = -1;
    double _lastWaitEnd = 0;
    bool _vsync = false; // the present waits for the display (as far as we know)
    bool _drewLastFrame = false;
    int _earlyFrames = 0; // drawn frames in a row that came before their period

    std::unique_ptr<FontService> _font;
    std::unique_ptr<SdlAudioService> _audio;
    // Installs the two above once the window is open.
    std::optional<Services::Installation> _services;
};

} // namespace Engine
