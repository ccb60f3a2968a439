// The program's icon, painted from the board's own blocks: a T piece about to drop into the
// one gap of a stack and complete its row, on a dark rounded tile. The desktop icons and the
// window's icon are both drawn here, each at its own size, so small icons stay crisp; the
// scalable icon is the same drawing in SVG.
#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <string>

namespace Stackfall::Content {

class AppIconArt {
public:
    // The sizes installed for the desktop, in pixels.
    static constexpr std::array<int, 9> DesktopSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    // The icon `size` pixels square (at least 16), straight alpha, clear around the tile.
    static Engine::TexturePtr Draw(int size);
    // The icon for launchers that cut their own shape out of it: the board on the tile's
    // colours up to every edge, the blocks kept inside the circle every such shape contains.
    static Engine::TexturePtr DrawMaskable(int size);
    // The same icon as an SVG document, 512 units square: the tile, its rim and shading, and
    // each block with its rim, bevels, shaded face and gloss in the block's own colours.
    static std::string Svg();
};

} // namespace Stackfall::Content
