// Testing::SceneDriver: runs a scene headless for tests, the way a player and the platform
// would drive it. It owns a HeadlessBackend (virtual 60 fps clock, recorded frames and sounds)
// and the scene, built by the caller's build function on a private data folder.
//
//     Engine::Testing::SceneDriver driver([](Engine::Scene& s) { BuildPlayScene(s); });
//     driver.Step();                        // first frame: Start runs
//     driver.TapKey(Engine::Key::Left);     // down in one frame, up in the next
//     driver.Click("PauseButton");          // press and release at its centre
//     driver.Restart();                     // a new program on the same data folder
//
// Keys, taps, clicks and application events are delivered through the backend's pump, so they
// reach the scene at the start of the frame that the driver steps next.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

struct SceneDriverOptions {
    Vector2 screenSize{1080, 1920};
    // Empty: a new temporary folder, removed with the driver.
    std::filesystem::path dataFolder;
    // The built-in font is quick and the same on every machine; screenshots may want TrueType.
    HeadlessFont font = HeadlessFont::Builtin;
    // Screenshots keep the still layer in a picture of its own, as a window does.
    bool stillLayer = true;
    std::optional<std::uint32_t> seed;
    bool consoleLog = false;
    // The network seen by the program until SetReachability: fixed, so a flow does not depend
    // on the machine the test runs on.
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

enum class RestartKind {
    AfterQuit, // the program was closed: OnApplicationQuit ran and preferences were flushed
    AfterKill, // the program died: nothing more ran and unflushed preferences are lost
};

class SceneDriver {
public:
    using BuildFunction = std::function<void(Scene&)>;

    explicit SceneDriver(BuildFunction build, SceneDriverOptions options = {});
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;
    ~SceneDriver();

    Scene& GetScene() { return *_scene; }
    HeadlessBackend& Backend() { return *_backend; }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    // Frames on the virtual clock.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds (checked after each frame); false if it never did.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // Keys: held from the next frame until released.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Down in the next frame, up in the one after; steps both frames.
    void TapKey(Key key);

    // Presses at the object's screen centre, steps a frame, releases, steps a frame: the real
    // pointer routing decides who gets it. False (and a warning) when no active object has
    // that name or nothing took the press.
    bool Click(std::string_view objectName);
    bool ClickAt(Vector2 screenPoint);
    // Screen centre (pixels, origin bottom-left) of an object: its rectangle's, else its
    // position through the camera.
    std::optional<Vector2> ScreenCentreOf(std::string_view objectName);

    SceneObject* Find(std::string_view name, bool includeInactive = false);
    template <typename T> T* Find(std::string_view name) {
        SceneObject* o = Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    void SetReachability(NetworkReachability reachability);
    // Input focus, as the window gaining or losing it: the device state and the event.
    void SetFocus(bool focused);
    // Application events, delivered in the next frame; each steps that frame.
    void Pause();
    void Resume();
    void Quit();

    // Ends this program and starts a new one on the same data folder: a fresh clock, input
    // and preference store, and the scene built again.
    void Restart(RestartKind kind = RestartKind::AfterQuit);

    // The log since the driver started (or was cleared).
    const std::vector<LogLine>& LogLines() const { return Log::Captured(); }
    bool LogContains(std::string_view fragment) const { return Log::Contains(fragment); }
    void ClearLog() { Log::ClearCaptured(); }

    // The last presented frame as PNG.
    bool Screenshot(const std::string& path) { return _backend->SaveScreenshot(path); }

private:
    void StartProgram();
    void EndProgram();
    void SendAndStep(AppEvent event);

    BuildFunction _build;
    SceneDriverOptions _options;
    NetworkReachability _reachability;
    std::filesystem::path _dataFolder;
    bool _ownsDataFolder = false;
    std::unique_ptr<HeadlessBackend> _backend;
    std::unique_ptr<Scene> _scene;
};

} // namespace Engine::Testing
