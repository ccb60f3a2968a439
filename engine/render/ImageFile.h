// PNG files to and from textures (through libpng): screenshots and optional art.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// What a set of pictures may take together, in pixels: a picture larger than what is left is
// refused from its header, before it is decoded, and each picture loaded takes its pixels.
struct PixelBudget {
    long long total = 0;
    long long left = 0;
    explicit PixelBudget(long long pixels) : total(pixels), left(pixels) {}
};

class ImageFile {
public:
    // The picture as RGBA8, or null (and a warning) when the file is missing, too large (for
    // `budget` too, when one is given), not a PNG or not readable. Only PNG is read.
    static TexturePtr LoadPng(const std::string& path, PixelBudget* budget = nullptr);
    // The same for the bytes of a PNG already in memory; `name` names the texture and the log
    // lines.
    static TexturePtr DecodePng(std::span<const std::uint8_t> bytes, const std::string& name);
    // Writes the texture as PNG; false (and a warning) on failure.
    static bool SavePng(const Texture& texture, const std::string& path);

    static constexpr long long MaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int MaxSide = 16384;
    // 64 MiB as RGBA8; art for a phone screen is a small part of this.
    static constexpr long long MaxPixels = 4096LL * 4096;

private:
    static TexturePtr Decode(std::span<const std::uint8_t> bytes, const std::string& label,
                             std::string textureName, PixelBudget* budget);
};

} // namespace Engine
