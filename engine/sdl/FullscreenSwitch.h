// FullscreenSwitch: who takes the window to full screen and back. SDL asks the window manager,
// which on X11 is the one that covers the display; where none runs (a bare X server, a kiosk)
// nobody would, while SDL already lays the game out for the display's size, so the backend moves
// and sizes the window itself. No SDL in here, so the choice can be tested without a display.
#pragma once

#include <optional>

namespace Engine {

class FullscreenSwitch {
public:
    enum class Holder { None, Sdl, Own }; // who keeps the window full screen now
    enum class Step { SdlEnter, SdlLeave, OwnEnter, OwnLeave };

    // Leaving goes the way entering went, whatever runs by then. Entering is the backend's own
    // only when an X11 desktop is known to have no window manager; `x11WindowManager` is none
    // under another video driver or when the check failed, and SDL's way is kept then.
    static Step Next(Holder now, std::optional<bool> x11WindowManager);
};

} // namespace Engine
