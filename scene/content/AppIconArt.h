// The program's icon, painted from the board's own blocks: a T piece about to drop into the
// one gap of a stack and complete its row, on a dark rounded tile. The desktop icons and the
// window's icon are both drawn here, each at its own size, so small icons stay crisp.
#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace Stackfall::Content {

class AppIconArt {
public:
    // The sizes installed for the desktop, in pixels.
    static constexpr std::array<int, 4> DesktopSizes = {64, 128, 256, 512};

    // The icon `size` pixels square (at least 16), straight alpha, clear around the tile.
    static Engine::TexturePtr Draw(int size);
    // The icon for launchers that cut their own shape out of it: the board on the tile's
    // colours up to every edge, the blocks kept inside the circle every such shape contains.
    static Engine::TexturePtr DrawMaskable(int size);
};

} // namespace Stackfall::Content
