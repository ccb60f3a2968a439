#include "engine/input/Input.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using Engine::Input;
using Engine::Key;

TEST(Input, KeyDownAndUpLastOneFrame) {
    Input::Reset();
    Input::BeginFrame();
    Input::SetKey(Key::Left, true);
    EXPECT_TRUE(Input::KeyDown(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyDown(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
    Input::SetKey(Key::Left, true); // key repeat from the OS is not a new press
    EXPECT_FALSE(Input::KeyDown(Key::Left));
    Input::SetKey(Key::Left, false);
    EXPECT_TRUE(Input::KeyUp(Key::Left));
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyUp(Key::Left));
    Input::Reset();
}

// The keyboard and the pad hold a key apart: it is held while either holds it, and each
// device's own press and release are seen whatever the other does.
TEST(Input, EachDeviceHoldsAKeyOfItsOwn) {
    using Engine::KeyDevice;
    Input::Reset();
    Input::BeginFrame();
    Input::SetKey(Key::Left, true, KeyDevice::Gamepad);
    EXPECT_TRUE(Input::KeyDown(Key::Left));
    EXPECT_TRUE(Input::KeyDown(Key::Left, KeyDevice::Gamepad));
    EXPECT_FALSE(Input::KeyDown(Key::Left, KeyDevice::Keyboard));
    Input::BeginFrame();
    Input::SetKey(Key::Left, true, KeyDevice::Keyboard);
    EXPECT_FALSE(Input::KeyDown(Key::Left)); // already held by the pad
    EXPECT_TRUE(Input::KeyDown(Key::Left, KeyDevice::Keyboard));
    Input::BeginFrame();
    Input::SetKey(Key::Left, false, KeyDevice::Gamepad);
    EXPECT_FALSE(Input::KeyUp(Key::Left)); // the keyboard still holds it
    EXPECT_TRUE(Input::KeyUp(Key::Left, KeyDevice::Gamepad));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
    Input::BeginFrame();
    Input::SetKey(Key::Left, false, KeyDevice::Keyboard);
    EXPECT_TRUE(Input::KeyUp(Key::Left));
    EXPECT_TRUE(Input::KeyUp(Key::Left, KeyDevice::Keyboard));
    Input::ConsumeKey(Key::Left);
    EXPECT_FALSE(Input::KeyUp(Key::Left, KeyDevice::Keyboard));
    Input::Reset();
}

TEST(Time, DeltaIsCappedAndClockFollows) {
    Engine::Time::Reset();
    Engine::Time::Advance(0.5);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Engine::Time::MaxDeltaTime);
    EXPECT_DOUBLE_EQ(Engine::Time::Now(), 0.5);
    Engine::Time::Advance(1.0 / 60.0);
    EXPECT_NEAR(Engine::Time::DeltaTime(), 1.0 / 60.0, 1e-6);
    Engine::Time::Reset();
}
