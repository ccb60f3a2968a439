// The headless backend: scripted input, virtual clock, recorded frames.
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/FontService.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/sdl/SdlFontService.h"

#include <algorithm>

namespace Engine {

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : _options(options) {
    // The options were copied as given; passing them through the setters puts the frame time and
    // screen size within their limits and tells Device the size.
    SetFrameSeconds(options.frameSeconds);
    SetScreenSize(options.screenSize);
    if (options.font == HeadlessFont::PreferTrueType)
        _font = SdlFontService::Create();
    // Comes after the font is created because the installation takes raw pointers to the font and
    // the audio service, both of which this object owns.
    _services.emplace(_font.get(), &_audio);
}

// Defined here because the header only forward-declares FontService, and unique_ptr needs the full
// type to delete it. Members go in reverse order of declaration, so _services ends before the font
// and audio it was given.
HeadlessBackend::~HeadlessBackend() = default;

const char* HeadlessBackend::FontName() const {
    return _font ? _font->Name() : FontService::Get().Name();
}

void HeadlessBackend::Schedule(Action action, std::optional<long long> frame) {
    // Callers fill the action's frame with 0 as a placeholder, and it is replaced here. Without a
    // frame the action gets _frame, the number of the next pump.
    action.frame = frame.value_or(_frame);
    _script.push_back(action);
}

void HeadlessBackend::PressKey(Key key, std::optional<long long> frame) {
    Schedule({0, ActionKind::KeyDown, key, 0, {}, {}}, frame);
}

void HeadlessBackend::ReleaseKey(Key key, std::optional<long long> frame) {
    Schedule({0, ActionKind::KeyUp, key, 0, {}, {}}, frame);
}

void HeadlessBackend::TapKey(Key key, std::optional<long long> frame) {
    // "Now" is resolved once so that both halves count from the same frame: with _frame at 5, the
    // key goes down in pump 5 and up in pump 6.
    const long long at = frame.value_or(_frame);
    PressKey(key, at);
    ReleaseKey(key, at + 1);
}

void HeadlessBackend::TouchBegin(int fingerId, Vector2 position, std::optional<long long> frame) {
    Schedule({0, ActionKind::TouchBegin, Key::None, fingerId, position, {}}, frame);
}

void HeadlessBackend::TouchMove(int fingerId, Vector2 position, std::optional<long long> frame) {
    Schedule({0, ActionKind::TouchMove, Key::None, fingerId, position, {}}, frame);
}

void HeadlessBackend::TouchEnd(int fingerId, Vector2 position, std::optional<long long> frame) {
    Schedule({0, ActionKind::TouchEnd, Key::None, fingerId, position, {}}, frame);
}

void HeadlessBackend::PointerDown(Vector2 position, std::optional<long long> frame) {
    TouchBegin(0, position, frame);
}

void HeadlessBackend::PointerUp(Vector2 position, std::optional<long long> frame) {
    TouchEnd(0, position, frame);
}

void HeadlessBackend::PointerMove(Vector2 position, std::optional<long long> frame) {
    Schedule({0, ActionKind::PointerMove, Key::None, 0, position, {}}, frame);
}

void HeadlessBackend::SendAppEvent(AppEvent event, std::optional<long long> frame) {
    Schedule({0, ActionKind::App, Key::None, 0, {}, event}, frame);
}

void HeadlessBackend::Apply(const Action& a, std::vector<AppEvent>& events) {
    switch (a.kind) {
    case ActionKind::KeyDown:
        Input::SetKey(a.key, true);
        break;
    case ActionKind::KeyUp:
        Input::SetKey(a.key, false);
        break;
    case ActionKind::TouchBegin:
        Input::TouchBegin(a.fingerId, a.position);
        break;
    case ActionKind::TouchMove:
        Input::TouchMove(a.fingerId, a.position);
        break;
    case ActionKind::TouchEnd:
        Input::TouchEnd(a.fingerId, a.position);
        break;
    case ActionKind::PointerMove:
        Input::SetPointerPosition(a.position);
        break;
    case ActionKind::App:
        // Device is updated before the event is passed on, so whoever reads the list finds the
        // focus and quit state already matching it. Other events are only passed on.
        if (a.event == AppEvent::FocusGained)
            Device::SetFocus(true);
        if (a.event == AppEvent::FocusLost)
            Device::SetFocus(false);
        if (a.event == AppEvent::Quit)
            Device::Quit();
        events.push_back(a.event);
        break;
    }
}

void HeadlessBackend::PumpEvents(std::vector<AppEvent>& events) {
    // Device is static and its Reset() returns the size to 1080 by 1920, so each pump writes this
    // backend's size again.
    Device::SetScreenSize(_options.screenSize);
    // In scheduling order; later frames stay queued.
    const auto due = std::stable_partition(_script.begin(), _script.end(),
                                           [&](const Action& a) { return a.frame <= _frame; });
    // Due means this frame or an earlier one, so an action scheduled for a past frame is delivered
    // late, not lost. In pump 3, a script with frames 3, 5, 2 applies 3, then 2, and keeps 5: the
    // order of scheduling wins over the frame number.
    _due.assign(_script.begin(), due); // reused: a steady frame does not allocate
    _script.erase(_script.begin(), due);
    for (const auto& action : _due)
        Apply(action, events);
    // Raised after the actions are applied, so input scheduled as "now" from here on belongs to
    // the next pump.
    ++_frame;
}

void HeadlessBackend::Present(const DrawList& frame) {
    // The commands are copied out, so LastFrame() and SaveScreenshot() do not depend on the
    // caller's list after this call.
    frame.CopyTo(_lastFrame);
    _lastClearColor = frame.clearColor;
    ++_presented;
    if (_gate.ShouldDraw(frame))
        ++_drawn;
    // With the option off, _layerUse keeps its initial None and SaveScreenshot draws the whole
    // frame from _lastFrame.
    if (_options.stillLayer)
        _layerUse = _layers.Split(frame, _options.screenSize);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    Texture image(int(_options.screenSize.x), int(_options.screenSize.y), "screenshot");
    if (_layerUse != StillLayer::Use::None) {
        // The layer's picture, copied as it is, and the rest over it.
        SoftwareRasterizer::Draw(_layers.Layer(), image);
        for (const auto& c : _layers.Over())
            SoftwareRasterizer::DrawQuad(c, image);
    } else {
        // Only the commands and the clear colour were kept, so a draw list is rebuilt from them.
        // Before the first Present this gives an empty list on black.
        DrawList list;
        list.clearColor = _lastClearColor;
        for (const auto& c : _lastFrame)
            list.Add(c);
        SoftwareRasterizer::Draw(list, image);
    }
    // A screenshot is opaque, like the window it stands for.
    for (auto& p : image.Pixels())
        p.a = 255;
    return ImageFile::SavePng(image, path);
}

void HeadlessBackend::WaitForNextFrame(int /*targetFrameRate*/) {
    // Returns at once without sleeping and ignores the rate asked for: at 1/60 s per frame, 60
    // calls move the clock one second however long they really take.
    _clock += _options.frameSeconds;
}

void HeadlessBackend::AdvanceClock(double seconds) {
    // A negative step counts as 0, so the virtual clock never runs backwards.
    _clock += std::max(0.0, seconds);
}

void HeadlessBackend::SetFrameSeconds(double seconds) {
    // Zero or less falls back to 1/60, since a zero step would leave the clock standing still from
    // frame to frame.
    _options.frameSeconds = seconds > 0 ? seconds : 1.0 / 60.0;
}

void HeadlessBackend::SetScreenSize(Vector2 size) {
    // At least 1 pixel each way, so the truncation to int in SaveScreenshot cannot produce an
    // empty image.
    _options.screenSize = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
    // The gate and the layers work from earlier frames, which were made for the old size.
    _gate.Invalidate();
    _layers.Invalidate();
    Device::SetScreenSize(_options.screenSize);
}

} // namespace Engine
