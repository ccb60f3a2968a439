// The headless backend: virtual clock, scripted input and events, recorded frames and sounds.
#include "engine/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/FontService.h"
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace Engine;

namespace {

// Runs a HeadlessBackend frame by frame and checks what the game side sees through Input, Time,
// Device, AudioService and FontService. Step pumps the events scripted for a frame, moves Time to
// the backend's virtual clock, presents an empty list and waits, so no real time matters. Those
// services are process-wide, so the fixture resets Input, Time and Device around each test, while
// the backend installs its audio and font itself and takes them out when destroyed.
class HeadlessBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Time::Reset();
        Device::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Time::Reset();
        Device::Reset();
    }

    // One frame as the scene's loop runs it, minus the scene.
    std::vector<AppEvent> Step(HeadlessBackend& backend) {
        std::vector<AppEvent> events;
        // Must come before the events are pumped: it ends the one-frame press and release states,
        // and run later it would wipe those just delivered.
        Input::BeginFrame();
        backend.PumpEvents(events);
        // Time takes the clock before this step moves it on, so the first step runs at time 0.
        Time::AdvanceTo(backend.ClockSeconds());
        backend.Present(DrawList{});
        backend.WaitForNextFrame(Time::TargetFrameRate());
        return events;
    }
};

TEST_F(HeadlessBackendTest, VirtualClockStepsOneFrameAtATime) {
    HeadlessBackend backend({{540, 960}, 1.0 / 60.0, HeadlessFont::Builtin});
    EXPECT_EQ(backend.ScreenSize(), (Vector2{540, 960}));
    EXPECT_EQ(Device::ScreenSize(), (Vector2{540, 960}));
    Step(backend);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.0);
    // Step n reads (n - 1) / 60 seconds, so these 60 steps after the first one end at exactly one
    // second.
    for (int i = 0; i < 60; ++i)
        Step(backend);
    EXPECT_NEAR(Time::Now(), 1.0, 1e-9);
    EXPECT_NEAR(Time::DeltaTime(), 1.0 / 60.0, 1e-6);
    backend.AdvanceClock(2.0); // a stall: the next frame's delta is capped
    Step(backend);
    // The clock stood at 61/60 after 61 steps; the stall adds 2, which gives 3 + 1/60. Only the
    // delta is capped, while Now() keeps the full jump.
    EXPECT_NEAR(Time::Now(), 3.0 + 1.0 / 60.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
    EXPECT_EQ(backend.PresentedFrames(), 62);
}

TEST_F(HeadlessBackendTest, ScriptedKeysArriveInTheirFrames) {
    HeadlessBackend backend({{1080, 1920}, 1.0 / 60.0, HeadlessFont::Builtin});
    // The last argument is the frame number, counted from 0, in which the event arrives.
    backend.PressKey(Key::Left, 2);
    backend.ReleaseKey(Key::Left, 4);
    backend.TapKey(Key::Space); // now: down in frame 0, up in frame 1
    struct Expect {
        bool leftDown, leftHeld, leftUp, spaceDown, spaceUp;
    };
    // One row per frame, 0 to 5. Left goes down in frame 2, is merely held in 3 and comes up in 4,
    // where it no longer counts as held.
    const Expect frames[] = {
        {false, false, false, true, false}, {false, false, false, false, true},
        {true, true, false, false, false},  {false, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, false, false},
    };
    for (const auto& e : frames) {
        // Taken before Step so that a failure message names the frame being checked, not the one
        // after it.
        const long long frame = backend.NextFrame();
        Step(backend);
        EXPECT_EQ(Input::KeyDown(Key::Left), e.leftDown) << "frame " << frame;
        EXPECT_EQ(Input::KeyHeld(Key::Left), e.leftHeld) << "frame " << frame;
        EXPECT_EQ(Input::KeyUp(Key::Left), e.leftUp) << "frame " << frame;
        EXPECT_EQ(Input::KeyDown(Key::Space), e.spaceDown) << "frame " << frame;
        EXPECT_EQ(Input::KeyUp(Key::Space), e.spaceUp) << "frame " << frame;
    }
}

TEST_F(HeadlessBackendTest, PointerIsTouchZeroWithPhases) {
    HeadlessBackend backend({{1080, 1920}, 1.0 / 60.0, HeadlessFont::Builtin});
    backend.PointerDown({100, 200});
    // Finger 0 is the pointer's own touch, so this moves the touch begun above instead of starting
    // a second one.
    backend.TouchMove(0, {150, 200}, 1);
    backend.PointerUp({150, 260}, 3);
    // Frame 2 has no scripted event, so the touch still down reports Stationary. An ended touch
    // stays listed for its last frame and is gone in the next.
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                 TouchPhase::Ended};
    for (const auto phase : phases) {
        Step(backend);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    // The release carries its own position: y is 260 here, although the last move left it at 200.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{150, 260}));
    Step(backend);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(HeadlessBackendTest, AppEventsReachTheLoopAndTheDevice) {
    HeadlessBackend backend({{1080, 1920}, 1.0 / 60.0, HeadlessFont::Builtin});
    backend.SendAppEvent(AppEvent::FocusLost);
    backend.SendAppEvent(AppEvent::Pause);
    // Events sent for the same frame come out in the order they were sent, so Resume precedes
    // FocusGained in frame 1.
    backend.SendAppEvent(AppEvent::Resume, 1);
    backend.SendAppEvent(AppEvent::FocusGained, 1);
    backend.SendAppEvent(AppEvent::Quit, 3);
    EXPECT_EQ(Step(backend), (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::Pause}));
    EXPECT_FALSE(Device::HasFocus());
    EXPECT_EQ(Step(backend), (std::vector<AppEvent>{AppEvent::Resume, AppEvent::FocusGained}));
    EXPECT_TRUE(Device::HasFocus());
    // Frame 2 has nothing scripted, and the Quit waiting for frame 3 must not show in Device
    // early.
    EXPECT_TRUE(Step(backend).empty());
    EXPECT_FALSE(Device::QuitRequested());
    EXPECT_EQ(Step(backend), (std::vector<AppEvent>{AppEvent::Quit}));
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(HeadlessBackendTest, KeepsTheLastFrameAndRasterisesItToPng) {
    HeadlessBackend backend({{40, 20}, 1.0 / 60.0, HeadlessFont::Builtin});
    DrawList frame;
    frame.clearColor = Color(0, 0, 1, 1);
    // Red covers the left 20 of 40 columns; the right half shows only the blue clear colour.
    frame.AddSolid({0, 0, 20, 20}, Color(1, 0, 0, 1));
    backend.Present(frame);
    frame.Clear(); // the backend kept its own copy
    ASSERT_EQ(backend.LastFrame().size(), 1u);
    EXPECT_EQ(backend.LastFrame()[0].dst, (RectF{0, 0, 20, 20}));

    // The process id keeps test processes running side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("stackfall-headless-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(backend.SaveScreenshot(path.string()));
    const TexturePtr shot = ImageFile::LoadPng(path.string());
    // Removed before the checks, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), 40);
    // Column 5 lies in the red square and column 30 outside it, which tests both the quad and the
    // clear colour.
    EXPECT_EQ(shot->At(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(shot->At(30, 5), (Rgba8{0, 0, 255, 255}));
}

TEST_F(HeadlessBackendTest, InstallsRecordingAudioAndAFontForItsLifetime) {
    const SoundClip drop("drop", {0, 100, 0});
    const SoundClip music("theme", {0, 1});
    {
        // Lives only in this inner block, so the checks after it see what its destructor puts
        // back.
        HeadlessBackend backend;
        EXPECT_EQ(&AudioService::Get(), &backend.Audio());
        // DejaVu Sans is one of the build's dependencies, so headless text uses it.
        EXPECT_STREQ(FontService::Get().Name(), "DejaVu Sans");
        Step(backend);
        AudioService::Get().PlayOneShot(drop, 0.5f);
        Step(backend);
        AudioService::Get().PlayOneShot(drop, 1.0f);
        AudioService::Get().PlayMusic(music, 0.8f);
        AudioService::Get().StopMusic();
        // A reference into the backend's audio service, valid only inside this block.
        const auto& events = backend.Audio().Events();
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(backend.Audio().OneShotCount("drop"), 2);
        EXPECT_EQ(events[0].kind, SoundEventKind::OneShot);
        EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
        // The second shot follows the second Step, whose frame time is 1/60.
        EXPECT_NEAR(events[1].time, 1.0 / 60.0, 1e-9);
        EXPECT_EQ(events[2].kind, SoundEventKind::MusicStart);
        EXPECT_EQ(events[2].clip, "theme");
        EXPECT_EQ(events[3].kind, SoundEventKind::MusicStop);
        EXPECT_FALSE(backend.Audio().MusicPlaying());
    }
    EXPECT_STREQ(FontService::Get().Name(), "built-in");
    // The cast gives null for any other kind of service, which shows that the recorder is no
    // longer installed.
    EXPECT_EQ(dynamic_cast<RecordingAudioService*>(&AudioService::Get()), nullptr);
}

} // namespace
