// A headless scene with one root canvas on a 1080 x 1920 screen, for the dialog tests: frames
// on a virtual clock, clicks on objects by where they are drawn, key taps, a clean preference
// store and device state.
#pragma once

#include "support/TemporaryStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Stackfall::Testing {

class DialogScene : public ::testing::Test {
protected:
    DialogScene() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Device::Reset();
        Engine::Log::ClearCaptured();
    }
    ~DialogScene() override { Engine::Device::Reset(); }

    TemporaryStorage storage;
    Engine::HeadlessBackend backend{MakeOptions()};
    Engine::Scene scene{backend};
    Engine::SceneObject& canvas = MakeCanvas(scene);

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            scene.Frame();
    }
    // Runs frames until `seconds` of the virtual clock have passed.
    void Seconds(double seconds) {
        const double end = Engine::Time::Now() + seconds;
        while (Engine::Time::Now() < end - 1e-9)
            scene.Frame();
    }
    // A press in one frame and the release in the next, at the object's centre on screen.
    void Click(const Engine::SceneObject& object) {
        const auto* rect = object.GetComponent<Engine::Ui::Rect>();
        ASSERT_NE(rect, nullptr) << object.Name();
        const Engine::RectF r = rect->ScreenRect();
        const Engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
        backend.PointerDown(centre);
        scene.Frame();
        backend.PointerUp(centre);
        scene.Frame();
    }
    // Down in one frame, up in the next; both frames run.
    void Tap(Engine::Key key) {
        backend.TapKey(key);
        Frames(2);
    }
    // Several keys down in the same frame (a gamepad button that sends two), up in the next.
    void TapTogether(const std::vector<Engine::Key>& keys) {
        for (Engine::Key k : keys)
            backend.PressKey(k);
        scene.Frame();
        for (Engine::Key k : keys)
            backend.ReleaseKey(k);
        scene.Frame();
    }

private:
    static Engine::HeadlessOptions MakeOptions() {
        Engine::HeadlessOptions options;
        options.font = Engine::HeadlessFont::Builtin;
        return options;
    }
    static Engine::SceneObject& MakeCanvas(Engine::Scene& scene) {
        auto& object = scene.CreateObject("Canvas");
        object.AddComponent<Engine::Ui::Canvas>();
        return object;
    }
};

} // namespace Stackfall::Testing
