// WindowPlacement: a remembered window is trusted only as far as today's displays hold it.
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

bool ScreenRect::Contains(const ScreenRect& other) const {
    // In 64 bits: a remembered place or size may be anything an int holds, and its far edge
    // would overflow.
    const auto right = [](const ScreenRect& r) { return std::int64_t{r.x} + r.w; };
    const auto bottom = [](const ScreenRect& r) { return std::int64_t{r.y} + r.h; };
    return other.x >= x && other.y >= y && right(other) <= right(*this) &&
           bottom(other) <= bottom(*this);
}

bool WindowPlacement::SizeFits(std::span<const ScreenRect> displays) const {
    if (width < MinSide || height < MinSide)
        return false;
    return std::any_of(displays.begin(), displays.end(), [this](const ScreenRect& display) {
        return width <= display.w && height <= display.h;
    });
}

bool WindowPlacement::PositionFits(std::span<const ScreenRect> displays) const {
    if (!x || !y)
        return false;
    const ScreenRect window{*x, *y, width, height};
    return std::any_of(displays.begin(), displays.end(),
                       [&window](const ScreenRect& display) { return display.Contains(window); });
}

WindowPlacement WindowPlacement::Choose(const std::optional<WindowPlacement>& remembered,
                                        const Request& request, int defaultWidth, int defaultHeight,
                                        std::span<const ScreenRect> displays) {
    WindowPlacement chosen{defaultWidth, defaultHeight, std::nullopt, std::nullopt, false};
    if (remembered && remembered->SizeFits(displays)) {
        chosen = *remembered;
        if (!chosen.PositionFits(displays))
            chosen.x = chosen.y = std::nullopt;
    }
    // Full screen takes the display's own size, so it holds whatever the window's size was.
    chosen.fullscreen = remembered && remembered->fullscreen;
    chosen.maximized = remembered && remembered->maximized;
    if (request.width && request.height) {
        chosen.width = *request.width;
        chosen.height = *request.height;
        chosen.fullscreen = chosen.maximized = false;
        if (!chosen.PositionFits(displays))
            chosen.x = chosen.y = std::nullopt;
    }
    if (request.fullscreen)
        chosen.fullscreen = true;
    return chosen;
}

} // namespace Engine
