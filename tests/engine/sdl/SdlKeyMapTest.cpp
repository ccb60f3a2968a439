// Gamepad buttons: the key each plays as, and the menu key that A and B send besides, so that
// a dialog can tell A from the D-pad's Up and B from the keyboard's Space.
#include "engine/sdl/SdlKeyMap.h"

#include <gtest/gtest.h>

namespace {

using Engine::Key;
using Engine::SdlKeyMap;

// Checks the three lookups that SdlKeyMap makes from one controller button: the key it plays as,
// the extra menu key, and the pad's own key for bindings. Each is a separate table from button to
// key, with Key::None where a button has no entry, so a button may be missing from one and present
// in another.
TEST(SdlKeyMapTest, ControllerButtonsPlayAsKeysAndOnlyAAndBAddMenuKeys) {
    struct Case {
        const char* name;
        Uint8 button;
        Key plays, menu;
    };
    // A and D-pad up both play as Up, and only the menu key tells them apart. X has neither key
    // here, yet the pad lookup below gives it GamepadX.
    const Case cases[] = {
        {"A", SDL_CONTROLLER_BUTTON_A, Key::Up, Key::GamepadA},
        {"B", SDL_CONTROLLER_BUTTON_B, Key::Space, Key::GamepadB},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up, Key::None},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left, Key::None},
        {"start", SDL_CONTROLLER_BUTTON_START, Key::Escape, Key::None},
        {"x", SDL_CONTROLLER_BUTTON_X, Key::None, Key::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlKeyMap::FromControllerButton(c.button), c.plays) << c.name;
        EXPECT_EQ(SdlKeyMap::MenuKeyFromControllerButton(c.button), c.menu) << c.name;
    }
}

} // namespace

namespace {

TEST(SdlKeyMapTest, EveryUsedButtonAlsoSendsItselfForThePadsBindings) {
    struct Case {
        Uint8 button;
        Key pad;
    };
    // The guide button and the stick press stand for buttons that must stay Key::None.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::GamepadA},
        {SDL_CONTROLLER_BUTTON_B, Key::GamepadB},
        {SDL_CONTROLLER_BUTTON_X, Key::GamepadX},
        {SDL_CONTROLLER_BUTTON_Y, Key::GamepadY},
        {SDL_CONTROLLER_BUTTON_BACK, Key::GamepadBack},
        {SDL_CONTROLLER_BUTTON_START, Key::GamepadStart},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::GamepadLeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::GamepadRightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::GamepadDpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::GamepadDpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::GamepadDpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::GamepadDpadRight},
        {SDL_CONTROLLER_BUTTON_GUIDE, Key::None},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::None},
    };
    // The cast makes a failure print the button's number, since a Uint8 would be streamed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(SdlKeyMap::PadKeyFromControllerButton(c.button), c.pad) << int(c.button);
}

} // namespace
