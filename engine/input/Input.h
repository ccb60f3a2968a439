// Keyboard and touch polling for the current frame. A backend (or a test) feeds the state:
// BeginFrame() at the start of each frame, then SetKey()/touch updates from its events.
// Touch positions are screen pixels with the origin at the bottom-left, y growing upward.
#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

enum class Key : std::uint16_t {
    None = 0,
    Left,
    Right,
    Up,
    Down,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftAlt,
    RightAlt,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    // A gamepad's A and B buttons, sent alongside the keys they play as (Up, Space) so that a
    // menu can tell "confirm" and "back" from the D-pad's Up and the keyboard's Space.
    GamepadA,
    GamepadB,
    // The other gamepad buttons as themselves, for bindings; the left stick sends the D-pad's.
    GamepadX,
    GamepadY,
    GamepadBack,
    GamepadStart,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    GamepadDpadUp,
    GamepadDpadDown,
    GamepadDpadLeft,
    GamepadDpadRight,
    Count
};

// Which device holds a key. A gamepad also plays as keyboard keys (its D-pad as the arrows) for
// the menus; the game's keyboard bindings read only what the keyboard itself pressed.
enum class KeyDevice : std::uint8_t { Keyboard = 0, Gamepad = 1 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    // Began in this frame, even when it has ended again since (a quick tap between frames).
    bool began = true;
};

class Input {
public:
    // Polling, valid for the whole frame.
    static bool KeyDown(Key key); // went down this frame
    static bool KeyUp(Key key);   // went up this frame
    static bool KeyHeld(Key key); // is down now
    // The same for one device: down or up from that device this frame, whatever the other does.
    static bool KeyDown(Key key, KeyDevice device);
    static bool KeyUp(Key key, KeyDevice device);
    static int TouchCount();
    static const std::vector<Touch>& Touches();
    static Touch GetTouch(int index); // index must be < TouchCount()
    // Where the mouse is over the window (screen pixels, origin bottom-left), pressed or not;
    // none without a mouse or once it has left the window. PointerMoved: it moved this frame.
    static std::optional<Vector2> PointerPosition();
    static bool PointerMoved();

    // Feeding, by the backend or a test.
    static void BeginFrame(); // clears this frame's downs/ups, advances touch phases
    // A key is held while any device holds it.
    static void SetKey(Key key, bool down, KeyDevice device = KeyDevice::Keyboard);
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position, bool canceled = false);
    static void SetPointerPosition(std::optional<Vector2> position);
    // Consumes a key for the rest of the frame so that later readers see no down/up
    // (a dialog that handles a key keeps it from the falling piece).
    static void ConsumeKey(Key key);
    static void Reset();
};

} // namespace Engine
