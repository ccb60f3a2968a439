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

} // namespace

TexturePtr ImageFile::LoadPng(const std::string& path) {
    EnsurePngSupport();
    if (!SizeAcceptable(path))
        return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Warning("Cannot read image {}: {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning("Cannot convert image {}: {}", path, SDL_GetError());
        return nullptr;
    }
    if (rgba->w > MaxSide || rgba->h > MaxSide) {
        Log::Warning("Image {} is too large ({} x {})", path, rgba->w, rgba->h);
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h,
                                             std::filesystem::path(path).filename().string());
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
