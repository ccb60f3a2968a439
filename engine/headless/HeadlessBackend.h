// The backend for tests and --headless runs: no window and no sound device. A virtual clock
// steps a fixed time per frame; input and application events are scripted (now, or for a
// given frame); the last frame's draw commands are kept for inspection and can be rasterised
// to PNG. While it exists it installs a RecordingAudioService and a font (TrueType when
// SDL2_ttf finds DejaVu Sans, so screenshots read like the real game; else the built-in one).
#pragma once

#include "engine/core/Backend.h"
#include "engine/core/ScriptedInput.h"
#include "engine/headless/RecordingAudioService.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/PresentGate.h"
#include "engine/render/StillLayer.h"
#include "engine/services/Services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FontService;

enum class HeadlessFont { PreferTrueType, Builtin };

struct HeadlessOptions {
    Vector2 screenSize{1080, 1920};
    double frameSeconds = 1.0 / 60.0;
    HeadlessFont font = HeadlessFont::PreferTrueType;
    // Screenshots draw the still layer into a picture of its own and the rest over it, as a
    // window does (StillLayer); off, every frame is drawn whole.
    bool stillLayer = true;
};

class HeadlessBackend : public Backend, public ScriptedInput {
public:
    explicit HeadlessBackend(HeadlessOptions options = {});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Backend
    void PumpEvents(std::vector<AppEvent>& events) override;
    double ClockSeconds() override { return _clock; }
    Vector2 ScreenSize() const override { return _options.screenSize; }
    void Present(const DrawList& frame) override;
    // Rasterises the last presented frame. Its textures must still be alive (call it
    // between frames, before the scene that drew them goes away).
    bool SaveScreenshot(const std::string& path) override;
    void WaitForNextFrame(int targetFrameRate) override;

    // Frames are numbered by PumpEvents calls: the first pump is frame 0. Scripted input for
    // a frame is applied during that frame's pump; "now" means the next pump.
    long long NextFrame() const { return _frame; }
    void PressKey(Key key, std::optional<long long> frame = {});
    void ReleaseKey(Key key, std::optional<long long> frame = {});
    // Down in one frame, up in the next.
    void TapKey(Key key, std::optional<long long> frame = {});
    // Touches in screen pixels, origin bottom-left (as Input reports them).
    void TouchBegin(int fingerId, Vector2 position, std::optional<long long> frame = {});
    void TouchMove(int fingerId, Vector2 position, std::optional<long long> frame = {});
    void TouchEnd(int fingerId, Vector2 position, std::optional<long long> frame = {});
    // The pointer (mouse) is touch 0.
    void PointerDown(Vector2 position, std::optional<long long> frame = {}) override;
    void PointerUp(Vector2 position, std::optional<long long> frame = {}) override;
    // The mouse moves to `position` without a press.
    void PointerMove(Vector2 position, std::optional<long long> frame = {});
    void SendAppEvent(AppEvent event, std::optional<long long> frame = {}) override;

    // Moves the virtual clock on without a frame (a long stall before the next one).
    void AdvanceClock(double seconds);
    void SetFrameSeconds(double seconds);
    void SetScreenSize(Vector2 size);

    const std::vector<DrawCommand>& LastFrame() const { return _lastFrame; }
    Color LastClearColor() const { return _lastClearColor; }
    long long PresentedFrames() const { return _presented; }
    // Presented frames that a window would have drawn: the others equalled the one on screen.
    long long DrawnFrames() const { return _drawn; }
    // How a window would draw the last presented frame, and its layer and the rest.
    StillLayer::Use LastLayerUse() const { return _layerUse; }
    const StillLayer& Layers() const { return _layers; }
    RecordingAudioService& Audio() { return _audio; }
    // The font service installed for this run ("built-in" or the TrueType font's name).
    const char* FontName() const;

private:
    enum class ActionKind { KeyDown, KeyUp, TouchBegin, TouchMove, TouchEnd, PointerMove, App };
    struct Action {
        long long frame;
        ActionKind kind;
        Key key = Key::None;
        int fingerId = 0;
        Vector2 position;
        AppEvent event = AppEvent::Pause;
    };
    void Schedule(Action action, std::optional<long long> frame);
    void Apply(const Action& action, std::vector<AppEvent>& events);

    HeadlessOptions _options;
    double _clock = 0;
    long long _frame = 0;
    long long _presented = 0;
    long long _drawn = 0;
    PresentGate _gate;
    StillLayer _layers;
    StillLayer::Use _layerUse = StillLayer::Use::None;
    std::vector<Action> _script;
    std::vector<Action> _due;
    std::vector<DrawCommand> _lastFrame;
    Color _lastClearColor = Color::Black();
    RecordingAudioService _audio;
    std::unique_ptr<FontService> _font;
    // Installs the two above for the backend's life.
    std::optional<Services::Installation> _services;
};

} // namespace Engine
