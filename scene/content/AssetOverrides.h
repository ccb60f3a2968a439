// Art and sound from an assets folder in place of the generated ones: "<dir>/<name>.png"
// replaces the sprite called name, "<dir>/<name>.wav" the clip. A file that is missing or does
// not load leaves the generated one in place (the loaders log why).
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Stackfall::Content {

class AssetOverrides {
public:
    // An empty folder name means no overrides.
    explicit AssetOverrides(std::string assetsDir);

    // The sprite called `name`. A replacement picture keeps the generated sprite's world
    // width, pivot and nine-slice border (scaled to the picture), so every view sizes it as
    // before; its own aspect ratio is kept.
    Engine::SpritePtr Sprite(const std::string& name, Engine::SpritePtr generated) const;
    Engine::SoundClipPtr Clip(const std::string& name, Engine::SoundClipPtr generated) const;

private:
    std::string PathOf(const std::string& name, const char* extension) const;

    std::string _dir;
};

} // namespace Stackfall::Content
