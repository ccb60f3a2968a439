// PNG reading and writing via SDL surfaces in RGBA byte order.
#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

void EnsurePngSupport() {
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!ready)
        Log::Warning("PNG support unavailable: {}", IMG_GetError());
}

bool SizeAcceptable(const std::string& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) {
        Log::Warning("Cannot read image {}: {}", path, error.message());
        return false;
    }
    if (bytes > static_cast<std::uintmax_t>(ImageFile::MaxFileBytes)) {
        Log::Warning("Image {} is too large ({} bytes)", path, bytes);
        return false;
    }
    return true;
}

// The width and height in the PNG header (the IHDR chunk, right after the signature), so that
// a small file cannot make the decoder allocate a picture of gigabytes.
bool HeaderSizeAcceptable(SDL_RWops* source, const std::string& label) {
    constexpr Sint64 SizeOffset = 16; // signature (8), chunk length (4), chunk type (4)
    std::uint8_t size[8] = {};
    const Sint64 start = SDL_RWtell(source);
    const bool read = SDL_RWseek(source, start + SizeOffset, RW_SEEK_SET) >= 0 &&
                      SDL_RWread(source, size, 1, sizeof size) == sizeof size;
    SDL_RWseek(source, start, RW_SEEK_SET);
    if (!read) {
        Log::Warning("Cannot read image {}: no PNG header", label);
        return false;
    }
    const auto BigEndian = [&](int at) {
        return std::uint32_t(size[at]) << 24 | std::uint32_t(size[at + 1]) << 16 |
               std::uint32_t(size[at + 2]) << 8 | std::uint32_t(size[at + 3]);
    };
    const std::uint32_t width = BigEndian(0), height = BigEndian(4);
    if (width > std::uint32_t(ImageFile::MaxSide) || height > std::uint32_t(ImageFile::MaxSide)) {
        Log::Warning("Image {} is too large ({} x {})", label, width, height);
        return false;
    }
    return true;
}

TexturePtr ToTexture(SDL_Surface* loaded, const std::string& label, std::string textureName) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning("Cannot convert image {}: {}", label, SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(textureName));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&texture->At(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Rgba8));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

// Reads and closes `source`; `label` names the picture in the log.
TexturePtr Read(SDL_RWops* source, const std::string& label, std::string textureName) {
    if (source == nullptr) {
        Log::Warning("Cannot read image {}: {}", label, SDL_GetError());
        return nullptr;
    }
    SDL_Surface* loaded = nullptr;
    if (!IMG_isPNG(source))
        Log::Warning("Cannot read image {}: not a PNG", label);
    else if (HeaderSizeAcceptable(source, label) &&
             (loaded = IMG_LoadPNG_RW(source)) == nullptr)
        Log::Warning("Cannot read image {}: {}", label, IMG_GetError());
    SDL_RWclose(source);
    return loaded ? ToTexture(loaded, label, std::move(textureName)) : nullptr;
}

} // namespace

TexturePtr ImageFile::LoadPng(const std::string& path) {
    EnsurePngSupport();
    if (!SizeAcceptable(path))
        return nullptr;
    return Read(SDL_RWFromFile(path.c_str(), "rb"), path,
                std::filesystem::path(path).filename().string());
}

TexturePtr ImageFile::DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
    EnsurePngSupport();
    if (bytes.size() > static_cast<std::size_t>(MaxFileBytes)) {
        Log::Warning("Image {} is too large ({} bytes)", name, bytes.size());
        return nullptr;
    }
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, name);
}

bool ImageFile::SavePng(const Texture& texture, const std::string& path) {
    EnsurePngSupport();
    static_assert(sizeof(Rgba8) == 4);
    // SDL only reads through this pointer while saving.
    void* pixels = const_cast<Rgba8*>(texture.Pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, texture.Width(), texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning("Cannot save image {}: {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        Log::Warning("Cannot save image {}: {}", path, IMG_GetError());
    return saved;
}

} // namespace Engine
