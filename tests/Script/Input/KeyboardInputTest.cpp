// Keyboard actions and the repeat schedule at 60 frames per second, asked once or twice per
// frame as the controller and the game do.
#include "Script/Input/KeyboardInput.h"
#include "Script/Input/UniversalInput.h"
#include "Script/Model/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Engine::Key;
using Stackfall::InputSystem::KeyboardInput;
using Stackfall::InputSystem::UniversalInput;
using Stackfall::Model::PlayerAction;
using Stackfall::Model::Settings;

namespace {

constexpr PlayerAction L = PlayerAction::MoveLeft;
constexpr PlayerAction R = PlayerAction::MoveRight;
constexpr PlayerAction D = PlayerAction::MoveDown;
constexpr PlayerAction Rot = PlayerAction::Rotate;
constexpr PlayerAction F = PlayerAction::Fall;

// A single change of a key's state. The key stays down until a later event with down false, so a
// row holding only a press describes a key held to the end of the run.
struct KeyEvent {
    int frame;
    Key key;
    bool down;
};

struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    // Frames in which Cancel is called, after that frame's key events and before its first Update.
    std::vector<int> cancelFrames;
    int callsPerFrame;
    // The run covers frames 0 to frames - 1, so a repeat due at frame 26 needs at least 27 here.
    int frames;
    // frame -> actions returned in that frame, in call order
    std::map<int, std::vector<PlayerAction>> expected;
};

// Plays one row against a fresh KeyboardInput and records what it answers. A frame gets an entry
// only when an action came back, so comparing the whole map with the expected one also checks that
// every other frame stayed silent. Clock and key state are static and outlive the call, hence the
// resets at both ends.
std::map<int, std::vector<PlayerAction>> RunFrames(const Case& c) {
    Engine::Time::Reset();
    Engine::Input::Reset();
    KeyboardInput keyboard;
    std::map<int, std::vector<PlayerAction>> seen;
    for (int frame = 0; frame < c.frames; ++frame) {
        // The time is computed from the frame number instead of being summed up, so rounding
        // errors cannot build up and shift a repeat by a frame.
        Engine::Time::AdvanceTo(frame / 60.0);
        Engine::Input::BeginFrame();
        // The frame is opened first and its keys are set afterwards, in list order. When left and
        // right go down together, left is set first.
        for (const auto& e : c.events)
            if (e.frame == frame)
                Engine::Input::SetKey(e.key, e.down);
        for (int f : c.cancelFrames)
            if (f == frame)
                keyboard.Cancel();
        // Every call is an Update followed by a query. With two calls, a press shows up as two
        // equal entries in the frame's list and a repeat as one.
        for (int call = 0; call < c.callsPerFrame; ++call) {
            keyboard.Update();
            if (const auto action = keyboard.GetPlayerAction())
                seen[frame].push_back(*action);
        }
    }
    Engine::Input::Reset();
    Engine::Time::Reset();
    return seen;
}

} // namespace

// The default delay of 0.18 s is 10.8 frames, so the first repeat comes in frame 11. The interval
// of 0.07 s is 4.2 frames and counts from the frame that fired, not from the ideal due time: 11
// gives 15.2 and so 16, then 21 and 26. A repeat pushed from 11 to 12 by a rotation therefore
// moves the next one to 17. A takeover restarts the delay: right pressed in frame 3 repeats at 14,
// 19 and 24, and its release in frame 26 comes before the next one at 29.
TEST(KeyboardInput, ActionsAndRepeatTiming) {
    const Case cases[] = {
        {"held left repeats after 11 frames, then every 5",
         {{0, Key::Left, true}},
         {},
         1,
         27,
         {{0, {L}}, {11, {L}}, {16, {L}}, {21, {L}}, {26, {L}}}},
        {"release ends the repeat",
         {{0, Key::Down, true}, {13, Key::Down, false}},
         {},
         1,
         30,
         {{0, {D}}, {11, {D}}}},
        {"left and right together: left wins and repeats",
         {{0, Key::Left, true}, {0, Key::Right, true}},
         {},
         1,
         12,
         {{0, {L}}, {11, {L}}}},
        {"up and space do not repeat",
         {{0, Key::Up, true}, {2, Key::Space, true}},
         {},
         1,
         40,
         {{0, {Rot}}, {2, {F}}}},
        {"a rotation in the frame a repeat falls due delays it one frame",
         {{0, Key::Left, true}, {11, Key::Up, true}},
         {},
         1,
         18,
         {{0, {L}}, {11, {Rot}}, {12, {L}}, {17, {L}}}},
        {"a second movement key takes over; only its release ends the repeat",
         {{0, Key::Left, true},
          {3, Key::Right, true},
          {20, Key::Left, false},
          {26, Key::Right, false}},
         {},
         1,
         40,
         {{0, {L}}, {3, {R}}, {14, {R}}, {19, {R}}, {24, {R}}}},
        {"cancel stops the repeat until the key is pressed again",
         {{0, Key::Left, true}, {20, Key::Left, false}, {25, Key::Left, true}},
         {5},
         1,
         37,
         {{0, {L}}, {25, {L}}, {36, {L}}}},
        {"keys outside the table do nothing",
         {{0, Key::Left, true}, {4, Key::A, true}, {6, Key::A, false}, {8, Key::Return, true}},
         {},
         1,
         12,
         {{0, {L}}, {11, {L}}}},
        {"two calls per frame: a press reaches both, a repeat only the first",
         {{0, Key::Left, true}, {20, Key::Space, true}},
         {},
         2,
         22,
         {{0, {L, L}}, {11, {L}}, {16, {L}}, {20, {F, F}}, {21, {L}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunFrames(c), c.expected) << c.name;
}

// With a null source the three calls must do nothing and yield no action. With a keyboard behind
// it, the wrapper must pass on both the query and the cancel.
TEST(UniversalInput, ForwardsToItsSourceOrYieldsNothing) {
    UniversalInput none(nullptr);
    none.Update();
    none.Cancel();
    EXPECT_FALSE(none.GetPlayerAction().has_value());

    Engine::Input::Reset();
    Engine::Time::Reset();
    // Declared before the wrapper that holds its address, so it is also destroyed after it.
    KeyboardInput keyboard;
    UniversalInput forwarding(&keyboard);
    Engine::Input::BeginFrame();
    Engine::Input::SetKey(Key::Left, true);
    forwarding.Update();
    EXPECT_EQ(forwarding.GetPlayerAction(), PlayerAction::MoveLeft);
    forwarding.Cancel();
    // One second is far beyond the 0.18 s delay, so the key still held would repeat here had
    // Cancel not reached the keyboard.
    Engine::Time::Advance(1.0);
    Engine::Input::BeginFrame();
    EXPECT_FALSE(forwarding.GetPlayerAction().has_value()); // the repeat was cancelled
    Engine::Input::Reset();
    Engine::Time::Reset();
}

// The handling steps from the settings, at 60 frames per second: the frame of the first repeat
// after the press and the frames between later ones, for a sideways key and the down key.
TEST(KeyboardInput, RepeatTimingAtTheHandlingStepsIsExactToTheFrame) {
    struct Case {
        int delayMs, intervalMs;
        bool fastSoftDrop;
        // Each time is rounded up to whole frames: 300 ms is exactly 18, while 120 ms is 7.2 and
        // becomes 8. The down key follows the same numbers unless fastSoftDrop is set; then it
        // repeats at 3 and every 2, whatever the two times are.
        int firstRepeat, repeatEvery;         // left arrow
        int downFirstRepeat, downRepeatEvery; // down arrow
    };
    const Case cases[] = {
        {180, 70, false, 11, 5, 11, 5}, // the defaults: 0.18 s and 0.07 s
        {80, 30, false, 5, 2, 5, 2},     {100, 50, false, 6, 3, 6, 3},
        {200, 100, false, 12, 6, 12, 6}, {300, 120, false, 18, 8, 18, 8},
        {140, 40, false, 9, 3, 9, 3},    {180, 70, true, 11, 5, 3, 2},
        {80, 120, true, 5, 8, 3, 2},
    };
    constexpr int Frames = 60;
    for (const Case& c : cases) {
        for (const Key key : {Key::Left, Key::Down}) {
            // Settings outlast a single run, so each key and row gets its own storage, created
            // before the setters write to it.
            Stackfall::Testing::TemporaryStorage storage;
            Settings::SetKeyRepeatDelayMs(c.delayMs);
            Settings::SetKeyRepeatIntervalMs(c.intervalMs);
            Settings::SetFastSoftDrop(c.fastSoftDrop);
            Engine::Time::Reset();
            Engine::Input::Reset();
            KeyboardInput keyboard;
            // Comes after the three setters, so that the schedule tested is the one from this row.
            keyboard.ApplySettings();
            // Holds a frame number once per action returned, so a repeat answered to both calls
            // would appear twice and fail the comparison. Update is not called in this test; the
            // queries alone keep the schedule going.
            std::vector<int> fired;
            for (int frame = 0; frame < Frames; ++frame) {
                Engine::Time::AdvanceTo(frame / 60.0);
                Engine::Input::BeginFrame();
                if (frame == 0)
                    Engine::Input::SetKey(key, true);
                // Twice, as the controller and the game ask: the press reaches both, a repeat
                // only the first.
                for (int call = 0; call < 2; ++call)
                    if (keyboard.GetPlayerAction())
                        fired.push_back(frame);
            }
            const bool down = key == Key::Down;
            const int first = down ? c.downFirstRepeat : c.firstRepeat;
            const int every = down ? c.downRepeatEvery : c.repeatEvery;
            // The two zeros are the press, answered to both calls. For 180 and 70 ms the list goes
            // on with 11, 16, 21 and so on to 56.
            std::vector<int> expected = {0, 0};
            for (int frame = first; frame < Frames; frame += every)
                expected.push_back(frame);
            EXPECT_EQ(fired, expected)
                << c.delayMs << " ms, " << c.intervalMs << " ms, "
                << (c.fastSoftDrop ? "fast " : "") << (down ? "down" : "left");
        }
    }
    Engine::Input::Reset();
    Engine::Time::Reset();
}

// Binding A to MoveLeft takes the left arrow out of use but leaves right and up working. The
// device given with a key matters too: the right arrow acts when it comes from the keyboard and
// not when it comes from the pad.
TEST(KeyboardInput, BoundKeysActAndThePadsKeyboardPartDoesNot) {
    Stackfall::Testing::TemporaryStorage storage;
    Stackfall::InputSystem::InputBindings::Bind(
        Stackfall::InputSystem::InputBindings::Device::Keyboard,
        Stackfall::InputSystem::InputBindings::Action::MoveLeft, Key::A);
    Engine::Time::Reset();
    Engine::Input::Reset();
    KeyboardInput keyboard;
    keyboard.ApplySettings();
    struct Press {
        Key key;
        Engine::KeyDevice device;
        std::optional<PlayerAction> action;
    };
    const Press presses[] = {
        {Key::A, Engine::KeyDevice::Keyboard, L},
        {Key::Left, Engine::KeyDevice::Keyboard, std::nullopt}, // no longer bound
        {Key::Right, Engine::KeyDevice::Keyboard, R},
        // The pad's D-pad arrives both as the arrows (for menus) and as itself.
        {Key::Right, Engine::KeyDevice::Gamepad, std::nullopt},
        {Key::GamepadDpadLeft, Engine::KeyDevice::Gamepad, L},
        {Key::GamepadA, Engine::KeyDevice::Gamepad, Rot},
        {Key::GamepadB, Engine::KeyDevice::Gamepad, F},
        {Key::Up, Engine::KeyDevice::Keyboard, Rot},
    };
    // Each row uses two frames, one for the press and one for the release. No key is held long
    // enough to reach its first repeat, so any action seen comes from the press itself.
    int frame = 0;
    for (const Press& p : presses) {
        Engine::Time::AdvanceTo(frame++ / 60.0);
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(p.key, true, p.device);
        EXPECT_EQ(keyboard.GetPlayerAction(), p.action) << Engine::KeyNames::Name(p.key);
        Engine::Time::AdvanceTo(frame++ / 60.0);
        Engine::Input::BeginFrame();
        Engine::Input::SetKey(p.key, false, p.device);
        // The answer is dropped; the query lets the keyboard handle the release frame before the
        // next row presses its key.
        keyboard.GetPlayerAction();
    }
    Engine::Input::Reset();
    Engine::Time::Reset();
}
