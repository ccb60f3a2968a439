// X11WindowManager: whether a window manager runs on the X11 display, as the desktop's
// conventions let a program tell: the root window names a window of the manager's own, which
// names itself back. A name left behind by a manager that has quit points to a window that is
// gone or names nothing, and counts as none.
#pragma once

#include <optional>

struct SDL_Window;

namespace Engine {

class X11WindowManager {
public:
    // On the display of `window`; none when the window is not on X11 or the build has no Xlib.
    static std::optional<bool> Running(SDL_Window* window);
    // On the display SDL's X11 driver opens ($DISPLAY), through a connection of its own, for
    // before there is a window; none when it cannot be reached.
    static std::optional<bool> RunningOnDefaultDisplay();
};

} // namespace Engine
