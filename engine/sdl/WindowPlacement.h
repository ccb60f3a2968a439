// WindowPlacement: where the window opens and how large, in the desktop's screen points, and
// whether it covers the screen. Choose() settles it from the state remembered from the last run,
// what the command line asks and the displays there are now; no SDL in here, so the rules can be
// tested without a window.
#pragma once

#include <optional>
#include <span>

namespace Engine {

// A rectangle in the desktop's screen points, origin at the top-left, y down.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(const ScreenRect& other) const;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct WindowPlacement {
    // Windows smaller than this cannot show the game and are not remembered.
    static constexpr int MinSide = 160;

    int width = 0, height = 0;
    std::optional<int> x, y; // none: centred on the first display
    bool fullscreen = false;
    bool maximized = false; // width, height, x and y are then the size and place to restore
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

    // What the command line asks; a size or full screen given there wins over the memory.
    struct Request {
        std::optional<int> width, height; // --size
        bool fullscreen = false;          // --fullscreen
    };

    // The remembered window when it still fits a display, else a centred window of
    // `defaultWidth` x `defaultHeight`; the remembered full screen and maximising either way. A
    // size asked on the command line replaces the remembered one (and opens a window unless full
    // screen is asked too); the remembered position is kept only while the window then lies wholly
    // on one display.
    static WindowPlacement Choose(const std::optional<WindowPlacement>& remembered,
                                  const Request& request, int defaultWidth, int defaultHeight,
                                  std::span<const ScreenRect> displays);

private:
    bool SizeFits(std::span<const ScreenRect> displays) const;
    bool PositionFits(std::span<const ScreenRect> displays) const;
};

} // namespace Engine
