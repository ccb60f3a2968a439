// Key tables for the SDL backend.
#include "engine/sdl/SdlKeyMap.h"

#include <utility>

namespace Engine {
namespace {

// Searched in order by FromKeycode for keys outside its three ranges. Both Enter keys give
// Key::Return, so they cannot be told apart afterwards.
constexpr std::pair<SDL_Keycode, Key> Named[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
};

// Relies on Key listing A to Z, Num0 to Num9 and F1 to F12 without gaps and in SDL's order; a key
// inserted within a run would shift those after it.
Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

} // namespace

// SDL's letter codes are the lowercase ones whatever Shift does. SDLK_c is 2 past SDLK_a and gives
// the key 2 past Key::A.
Key SdlKeyMap::FromKeycode(SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return Offset(Key::A, keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return Offset(Key::Num0, keycode - SDLK_0);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return Offset(Key::F1, keycode - SDLK_F1);
    for (const auto& [code, key] : Named)
        if (code == keycode)
            return key;
    return Key::None;
}

// D-pad up and A both give Key::Up, so the result does not tell which was pressed. X, Y, Back and
// the shoulder buttons give Key::None here.
Key SdlKeyMap::FromControllerButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::Space;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::Escape;
    default:
        return Key::None;
    }
}

// Uses the same input as FromControllerButton but answers differently: B is Space there and
// GamepadB here.
Key SdlKeyMap::MenuKeyFromControllerButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::GamepadA;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::GamepadB;
    default:
        return Key::None;
    }
}

// Each button listed has a key of its own, so unlike in FromControllerButton, A stays distinct
// from D-pad up and Start from the Escape key.
Key SdlKeyMap::PadKeyFromControllerButton(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::GamepadA;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::GamepadB;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y:
        return Key::GamepadY;
    case SDL_CONTROLLER_BUTTON_BACK:
        return Key::GamepadBack;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::GamepadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Key::GamepadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Key::GamepadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::GamepadDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::GamepadDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::GamepadDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::GamepadDpadRight;
    default:
        return Key::None;
    }
}

} // namespace Engine
