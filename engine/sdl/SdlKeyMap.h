// SDL key codes and game controller buttons to the engine's keys.
#pragma once

#include "engine/input/Input.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

namespace Engine {

class SdlKeyMap {
public:
    // Key::None for keys the game does not use.
    static Key FromKeycode(SDL_Keycode keycode);
    // D-pad as arrows, A as Up, B as Space, Start as Escape.
    static Key FromControllerButton(Uint8 button);
    // The menu key a button sends as well: A as GamepadA, B as GamepadB; Key::None for others.
    static Key MenuKeyFromControllerButton(Uint8 button);
    // The button as itself (Key::GamepadX, Key::GamepadDpadLeft, ...), for the pad's bindings;
    // Key::None for buttons the game does not use.
    static Key PadKeyFromControllerButton(Uint8 button);
};

} // namespace Engine
