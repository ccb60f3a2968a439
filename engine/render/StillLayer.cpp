// Splitting a frame: its unchanged bottom, then the still commands that can be drawn earlier
// without changing a pixel.
#include "engine/render/StillLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Split sorts a frame's commands into _layer and _over, taking each command's bounds from PixelsOf
// and testing them with Blocked against those already left out. It then compares the layer with
// the previous call's and with the one the picture holds, to choose Keep, Redraw or None. The
// remembered lists persist between calls, so each frame is judged against the one before.
double CoveredPixels(const StillLayer::PixelBox& b, Vector2 screen) {
    const double w = std::min<double>(b.x1, screen.x) - std::max(b.x0, 0);
    const double h = std::min<double>(b.y1, screen.y) - std::max(b.y0, 0);
    return w > 0 && h > 0 ? w * h : 0.0;
}

} // namespace

StillLayer::PixelBox StillLayer::PixelsOf(const DrawCommand& c) {
    float halfW = c.dst.w * 0.5f, halfH = c.dst.h * 0.5f;
    const float cx = c.dst.x + halfW, cy = c.dst.y + halfH;
    if (c.rotationDegrees != 0) {
        const float radians = c.rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cosA = std::abs(std::cos(radians)), sinA = std::abs(std::sin(radians));
        // Both extents come from the old half sizes, so neither may be overwritten yet; 2 and 1 at
        // 90 degrees become about 1 and 2.
        const float extentX = halfW * cosA + halfH * sinA;
        const float extentY = halfW * sinA + halfH * cosA;
        halfW = extentX;
        halfH = extentY;
    }
    // One pixel more on every side: rounding in a renderer never reaches further.
    return {int(std::floor(cx - halfW)) - 1, int(std::floor(cy - halfH)) - 1,
            int(std::ceil(cx + halfW)) + 1, int(std::ceil(cy + halfH)) + 1};
}

bool StillLayer::Blocked(const PixelBox& box) const {
    return std::any_of(_overBoxes.begin(), _overBoxes.end(),
                       [&box](const PixelBox& o) { return o.Overlaps(box); });
}

StillLayer::Use StillLayer::Split(const DrawList& frame, Vector2 screen) {
    const auto& commands = frame.Commands();
    std::size_t bottom = 0;
    if (frame.clearColor == _lastClear && screen == _lastScreen)
        while (bottom < commands.size() && bottom < _lastFrame.size() &&
               _lastFrame[bottom].Draws(commands[bottom]))
            ++bottom;
    // Only after counting `bottom`, which compares against the previous frame's list.
    SeenCommand::Remember(_lastFrame, commands);

    _layer.Clear();
    _layer.clearColor = frame.clearColor;
    _over.clear();
    _overBoxes.clear();
    double layerPixels = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        const PixelBox box = PixelsOf(c);
        // The unchanged bottom needs no overlap test: it comes first, while _overBoxes is still
        // empty.
        if (i < bottom || (c.still && !Blocked(box))) {
            _layer.Add(c);
            layerPixels += CoveredPixels(box, screen);
        } else {
            _over.push_back(c);
            _overBoxes.push_back(box);
        }
    }

    // Must be worked out before the _last fields below are overwritten, or every layer would look
    // settled.
    const bool settled = frame.clearColor == _lastClear && screen == _lastScreen &&
                         SeenCommand::SameList(_lastLayer, _layer.Commands());
    SeenCommand::Remember(_lastLayer, _layer.Commands());
    _lastClear = frame.clearColor;
    _lastScreen = screen;

    // A matching picture is reused at once, without waiting for `settled` or counting pixels.
    if (_pictureValid && frame.clearColor == _pictureClear && screen == _pictureScreen &&
        SeenCommand::SameList(_pictureLayer, _layer.Commands()))
        return Use::Keep;
    // Overlaps count repeatedly: two boxes of 6000 pixels pass on a 100 by 100 screen, even in the
    // same place.
    if (!settled || layerPixels < double(screen.x) * double(screen.y))
        return Use::None; // the picture keeps what it holds: the layer may come back to it
    SeenCommand::Remember(_pictureLayer, _layer.Commands());
    _pictureClear = frame.clearColor;
    _pictureScreen = screen;
    _pictureValid = true;
    return Use::Redraw;
}

} // namespace Engine
