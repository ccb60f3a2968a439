// On-screen buttons pressed through the pointer routing of a canvas: the push at once, the
// hold notifications after the delay and then at the interval, and the press-only handler.
#include "Script/Shared/PushButton.h"
#include "../View/ViewScene.h"
#include "Script/Shared/PointerHandler.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using Engine::Vector2;
using Stackfall::Shared::PushButton;

namespace {

// The button covers the canvas's centre: screen point (540, 960) on the 1080 x 1920 screen.
constexpr Vector2 OnButton{540, 960};

struct ButtonScene {
    Stackfall::Testing::ViewScene v;
    Engine::SceneObject& object = v.AddRectObject("Left", {200, 200});
    PushButton& button = MakeButton();
    std::vector<double> pushes, holds;      // clock readings of each notification
    std::function<void(int frame)> onFrame; // touches fed while the frame's input is pumped

    explicit ButtonScene(double frameSeconds) {
        v.backend.step = frameSeconds;
        v.backend.onPump = [this] {
            if (onFrame)
                onFrame(static_cast<int>(Engine::Time::FrameCount()));
        };
        button.onPush.Add([this] { pushes.push_back(Engine::Time::Now()); });
        button.onPushAndHold.Add([this] { holds.push_back(Engine::Time::Now()); });
    }
    PushButton& MakeButton() {
        object.AddComponent<Engine::Ui::Image>();
        return object.AddComponent<PushButton>();
    }
    // Pressed in frame 0, released in frame `releaseFrame` (frame n starts at n steps).
    void HoldUntil(int releaseFrame, int frames) {
        onFrame = [releaseFrame](int frame) {
            if (frame == 0)
                Engine::Input::TouchBegin(0, OnButton);
            if (frame == releaseFrame)
                Engine::Input::TouchEnd(0, OnButton);
        };
        v.Frames(frames);
    }
};

} // namespace

TEST(PushButton, HoldRepeatsAfterTheDelayThenAtTheInterval) {
    struct Case {
        const char* name;
        double frameSeconds;
        int releaseFrame;
        bool repeat;
        std::vector<double> holds; // about when (within a frame per wait so far)
    };
    const Case cases[] = {
        {"released before the delay", 1.0 / 60, 10, true, {}},
        // A quick tap while frames come slowly: pressed and released between two frames.
        {"pressed and released within one frame", 1.0 / 20, 0, true, {}},
        {"held half a second, fine clock", 0.001, 500, true, {0.18, 0.25, 0.32, 0.39, 0.46}},
        // At 60 fps each wait ends at the next frame: frames 11, 16, 21 and 26.
        {"held half a second at 60 fps",
         1.0 / 60,
         30,
         true,
         {11 / 60.0, 16 / 60.0, 21 / 60.0, 26 / 60.0}},
        {"no repeat", 0.001, 500, false, {0.18}},
    };
    for (const auto& c : cases) {
        ButtonScene s(c.frameSeconds);
        s.button.repeatPushAndHold = c.repeat;
        s.HoldUntil(c.releaseFrame, c.releaseFrame + 60);
        EXPECT_EQ(s.pushes, std::vector<double>{0.0}) << c.name;
        ASSERT_EQ(s.holds.size(), c.holds.size()) << c.name;
        for (std::size_t i = 0; i < c.holds.size(); ++i) {
            const double slack = c.frameSeconds * static_cast<double>(i + 1) + 1e-6;
            EXPECT_GE(s.holds[i], c.holds[i] - 1e-6) << c.name << " hold " << i;
            EXPECT_LE(s.holds[i], c.holds[i] + slack) << c.name << " hold " << i;
        }
    }
}

TEST(PushButton, HidingTheButtonStopsTheHold) {
    ButtonScene s(1.0 / 60);
    s.onFrame = [&s](int frame) {
        if (frame == 0)
            Engine::Input::TouchBegin(0, OnButton);
        if (frame == 12)
            s.object.SetActive(false);
    };
    s.v.Frames(40);
    EXPECT_EQ(s.holds.size(), 1u);
}

TEST(PushButton, TwoPressesRunTwoSequencesUntilTheFirstRelease) {
    ButtonScene s(0.001);
    const Engine::Ui::PointerEvent first{OnButton, 0}, second{OnButton, 1};
    s.button.OnPointerDown(first);
    s.button.OnPointerDown(second);
    s.v.Frames(200); // holds of both at about 0.18
    EXPECT_EQ(s.pushes.size(), 2u);
    EXPECT_EQ(s.holds.size(), 2u);
    s.button.OnPointerUp(first);
    s.v.Frames(200);
    EXPECT_EQ(s.holds.size(), 2u) << "the first release stops both";
}

TEST(PointerHandler, NotifiesOnThePressEvenWithoutAClick) {
    Stackfall::Testing::ViewScene v;
    auto& object = v.AddRectObject("Accept", {200, 200});
    object.AddComponent<Engine::Ui::Image>();
    auto& button = object.AddComponent<Engine::Ui::Button>();
    auto& handler = object.AddComponent<Stackfall::Shared::PointerHandler>();
    int downs = 0, clicks = 0;
    handler.onPointerDown.Add([&] { ++downs; });
    button.onClick.Add([&] { ++clicks; });
    v.backend.onPump = [] {
        const auto frame = Engine::Time::FrameCount();
        if (frame == 0)
            Engine::Input::TouchBegin(0, OnButton);
        if (frame == 2)
            Engine::Input::TouchMove(0, {50, 50});
        if (frame == 3)
            Engine::Input::TouchEnd(0, {50, 50});
    };
    v.Frames(1);
    EXPECT_EQ(downs, 1) << "in the frame of the press";
    v.Frames(4);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0) << "dragged away: no click";
}
