// PNG files to and from textures (through SDL2_image): screenshots and optional art.
#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace Engine {

class ImageFile {
public:
    // The picture as RGBA8, or null (and a warning) when the file is missing, too large or
    // not a readable image.
    static TexturePtr LoadPng(const std::string& path);
    // Writes the texture as PNG; false (and a warning) on failure.
    static bool SavePng(const Texture& texture, const std::string& path);

    static constexpr long long MaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int MaxSide = 16384;
};

} // namespace Engine
