// The four background pictures behind the play screen, painted in layers: "FOREST",
// "LAVA CAVE", "ICE TEMPLE" and "CYBER CITY". Portrait, half the 1080 x 1920 reference
// (Width x Height pixels at PixelsPerUnit, so each covers the camera's 10.8 x 19.2 units).
// Their contrast stays moderate and their busiest details keep to the edges, where the
// board does not cover them.
#pragma once

#include "engine/render/Sprite.h"

#include <array>
#include <string>

namespace Stackfall::Content {

class BackgroundArt {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    static constexpr float PixelsPerUnit = 50.0f;
    static constexpr int Count = 4;

    static const std::array<std::string, Count>& Names();
    // The picture at a menu position (0 to Count - 1), in the order of Names().
    static Engine::SpritePtr Picture(int index);

    // A dawn valley: hazy mountains, rows of pine hills, a low sun.
    static Engine::SpritePtr Forest();
    // Hanging rock over a glowing river of lava, with drifting embers.
    static Engine::SpritePtr LavaCave();
    // A pale hall of ice pillars under a frosted beam, with icicles and glints.
    static Engine::SpritePtr IceTemple();
    // A night skyline with lit windows, a striped sunset disc and a neon grid floor.
    static Engine::SpritePtr CyberCity();
};

} // namespace Stackfall::Content
