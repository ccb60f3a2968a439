// X11WindowManager: two property reads on the X server; without Xlib in the build, unknown.
#include "engine/sdl/X11WindowManager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(STACKFALL_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#define STACKFALL_CHECKS_X11 1
#endif

namespace Engine {

#ifdef STACKFALL_CHECKS_X11
namespace {

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// The window that `window`'s check property names, or None.
Window NamedWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        std::memcpy(&named, data, sizeof(named)); // 32-bit items come as longs
    if (data != nullptr)
        XFree(data);
    return named;
}

bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    // A stale id gives BadWindow, which Xlib's default handler would end the program for.
    XSync(display, False);
    const auto previous = XSetErrorHandler(IgnoreError);
    const Window named = NamedWindow(display, DefaultRootWindow(display), check);
    const bool running = named != None && NamedWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    return running;
}

} // namespace

std::optional<bool> X11WindowManager::Running(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return HasWindowManager(info.info.x11.display);
}

std::optional<bool> X11WindowManager::RunningOnDefaultDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return std::nullopt;
    const bool running = HasWindowManager(display);
    XCloseDisplay(display);
    return running;
}

#else

std::optional<bool> X11WindowManager::Running(SDL_Window*) {
    return std::nullopt;
}

std::optional<bool> X11WindowManager::RunningOnDefaultDisplay() {
    return std::nullopt;
}

#endif

} // namespace Engine
