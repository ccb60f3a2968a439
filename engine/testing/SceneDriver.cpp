// SceneDriver: program start and end around the scene, and scripted input.
#include "engine/testing/SceneDriver.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <atomic>
#include <cmath>
#include <system_error>
#include <unistd.h>

namespace Engine::Testing {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    // The process id separates test programs running at once, the counter the drivers within one.
    static std::atomic<unsigned> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("stackfall-driver-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++));
        std::error_code error;
        // A folder that already exists makes this return false without an error, so the loop tries
        // the next number; a real error throws below.
        if (std::filesystem::create_directory(candidate, error))
            return candidate;
        if (error)
            throw std::filesystem::filesystem_error("SceneDriver data folder", candidate, error);
    }
}

} // namespace

SceneDriver::SceneDriver(BuildFunction build, SceneDriverOptions options)
    : _build(std::move(build)), _options(std::move(options)), _reachability(_options.reachability) {
    // Cleared here and not in StartProgram, which a restart also runs and which keeps the earlier
    // lines.
    Log::ClearCaptured();
    if (_options.dataFolder.empty()) {
        _dataFolder = MakeTemporaryFolder();
        _ownsDataFolder = true;
    } else {
        _dataFolder = _options.dataFolder;
    }
    StartProgram();
}

// The scene and backend go first, then the services start anew with other settings, and the folder
// is removed last. A folder passed in by the caller stays.
SceneDriver::~SceneDriver() {
    EndProgram();
    // Nothing of this program's is left in place for the next one but its log lines.
    ServicesStart after;
    after.clearCapturedLog = false;
    Services::Start(after);
    if (_ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(_dataFolder, ignored);
    }
}

void SceneDriver::StartProgram() {
    ServicesStart start;
    start.dataFolder = _dataFolder;
    start.preferencesOnDisk = true;
    // The stored value and not the option, so a restart keeps what SetReachability last set; the
    // seed comes from the options and is the same each time.
    start.reachability = _reachability;
    start.seed = _options.seed;
    start.consoleLog = _options.consoleLog;
    // What a restarted program writes to the log is read together with what came before.
    start.clearCapturedLog = false;
    Services::Start(start);
    HeadlessOptions headless;
    headless.screenSize = _options.screenSize;
    headless.font = _options.font;
    headless.stillLayer = _options.stillLayer;
    _backend = std::make_unique<HeadlessBackend>(headless);
    _scene = std::make_unique<Scene>(*_backend);
    _scene->Build([this] {
        if (_build)
            _build(*_scene);
    });
}

void SceneDriver::EndProgram() {
    // The scene goes before the backend, since it was constructed on a reference to it.
    _scene.reset();
    _backend.reset();
}

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _scene->Frame();
}

void SceneDriver::StepSeconds(double seconds) {
    // Rounds up to whole frames: at 60 fps, 0.51 s is 30.6 and becomes 31. The small subtraction
    // keeps a product such as 33.000000000000004 from costing a 34th frame.
    const int frames = static_cast<int>(std::ceil(seconds * Time::TargetFrameRate() - 1e-9));
    Step(frames);
}

bool SceneDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // A frame runs before the first check, even when the condition already holds; with
        // maxFrames 0 it is not checked at all.
        Step();
        if (condition())
            return true;
    }
    return false;
}

void SceneDriver::PressKey(Key key) {
    _backend->PressKey(key);
}

void SceneDriver::ReleaseKey(Key key) {
    _backend->ReleaseKey(key);
}

void SceneDriver::TapKey(Key key) {
    PressKey(key);
    Step();
    ReleaseKey(key);
    Step();
}

SceneObject* SceneDriver::Find(std::string_view name, bool includeInactive) {
    return _scene->Find(name, includeInactive);
}

std::optional<Vector2> SceneDriver::ScreenCentreOf(std::string_view objectName) {
    SceneObject* object = Find(objectName);
    if (!object)
        return std::nullopt;
    // Lays the canvases out now, so that the rectangle reflects changes made since the last frame.
    Ui::Canvas::UpdateAll(*_scene);
    if (auto* rect = object->GetComponent<Ui::Rect>()) {
        const RectF r = rect->ScreenRect();
        return Vector2{r.x + r.w / 2, r.y + r.h / 2};
    }
    return Camera::ViewOf(*_scene).WorldToScreenPoint(object->WorldPosition());
}

bool SceneDriver::Click(std::string_view objectName) {
    const auto centre = ScreenCentreOf(objectName);
    if (!centre) {
        Log::Warning("SceneDriver: no active object named {0} to click", objectName);
        return false;
    }
    return ClickAt(*centre);
}

bool SceneDriver::ClickAt(Vector2 screenPoint) {
    _backend->PointerDown(screenPoint);
    Step();
    // Read while the pointer is still down. It tells that something took the press, not that it
    // was the object named in Click or that it reacted: a Button that is not interactable raises
    // nothing.
    const bool taken = _scene->Pointer().Pressed() != nullptr;
    _backend->PointerUp(screenPoint);
    Step();
    if (!taken)
        Log::Warning("SceneDriver: nothing took the press at ({0}, {1})", screenPoint.x,
                     screenPoint.y);
    return taken;
}

void SceneDriver::SetReachability(NetworkReachability reachability) {
    _reachability = reachability;
    Device::OverrideReachability(reachability);
}

void SceneDriver::SetFocus(bool focused) {
    // Set before the event goes out, so that its handlers already read the new state.
    Device::SetFocus(focused);
    SendAndStep(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void SceneDriver::SendAndStep(AppEvent event) {
    _backend->SendAppEvent(event);
    Step();
}

void SceneDriver::Pause() {
    SendAndStep(AppEvent::Pause);
}
void SceneDriver::Resume() {
    SendAndStep(AppEvent::Resume);
}
void SceneDriver::Quit() {
    SendAndStep(AppEvent::Quit);
}

void SceneDriver::Restart(RestartKind kind) {
    if (kind == RestartKind::AfterQuit) {
        // A scene with a quit already requested is not sent another. The flush follows the quit
        // frame, so that preferences set during it are included; AfterKill skips both steps.
        if (!_scene->QuitRequested())
            Quit();
        Storage::Preferences::Flush();
    }
    EndProgram();
    StartProgram(); // the network stays as the test set it; focus and quit start afresh
}

} // namespace Engine::Testing
