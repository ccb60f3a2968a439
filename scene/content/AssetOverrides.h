// Art and sound from an assets folder in place of the generated ones: "<dir>/<name>.png"
// replaces the sprite called name, "<dir>/<name>.wav" the clip. A file that is missing or does
// not load leaves the generated one in place (the loaders log why). The pictures share one
// budget of pixels: one that would take more than is left is refused, so that many large
// pictures cannot exhaust the memory or the start-up time.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Stackfall::Content {

class AssetOverrides {
public:
    // RGBA8, 192 MiB: the four backgrounds at twice a large phone's size and every other
    // picture besides, or three pictures of the largest size one may have.
    static constexpr long long MaxTotalPixels = 3 * Engine::ImageFile::MaxPixels;

    // An empty folder name means no overrides.
    explicit AssetOverrides(std::string assetsDir, long long pixelBudget = MaxTotalPixels);

    // The sprite called `name`. A replacement picture keeps the generated sprite's world
    // width, pivot and nine-slice border (scaled to the picture), so every view sizes it as
    // before; its own aspect ratio is kept. The picture's pixels are taken from the budget.
    Engine::SpritePtr Sprite(const std::string& name, Engine::SpritePtr generated);
    Engine::SoundClipPtr Clip(const std::string& name, Engine::SoundClipPtr generated) const;

private:
    std::string PathOf(const std::string& name, const char* extension) const;

    std::string _dir;
    Engine::PixelBudget _budget;
};

} // namespace Stackfall::Content
