// The congratulation words of a celebration: thick capitals with a colour gradient, a gloss
// band, a dark outline and a drop shadow. The capitals' band of every word sprite is one world
// unit high, so the floating word reads the same whatever its length; an accent adds to the
// picture above that band.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace Stackfall::Content {

class WordArt {
public:
    static constexpr float CapHeight = 100.0f;

    static Engine::SpritePtr Word(std::string_view text, Engine::Color top, Engine::Color bottom,
                                  const std::string& name);
};

} // namespace Stackfall::Content
