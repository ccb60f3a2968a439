// PNG reading and writing with libpng's simplified interface, in RGBA byte order.
#include "engine/render/ImageFile.h"

#include "engine/core/Log.h"
#include "engine/storage/TextFile.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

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

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
           std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

bool IsChunk(std::span<const std::uint8_t> bytes, std::size_t at, const char (&type)[5]) {
    return std::memcmp(&bytes[at + 4], type, 4) == 0;
}

// Why the bytes may not go to the decoder, or empty. The decoder believes every chunk length
// and reads on past the end of the data (and then keeps reading stale bytes, for ever), so
// every chunk must lie inside the bytes, up to IEND; and the picture's size is taken from the
// header before the decoder allocates it.
std::string PngProblem(std::span<const std::uint8_t> bytes, std::uint64_t& pixels) {
    constexpr std::uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::size_t ChunkFrame = 12; // length, type and CRC around the data
    constexpr std::size_t HeaderLength = 13;
    if (bytes.size() < sizeof Signature || std::memcmp(bytes.data(), Signature, 8) != 0)
        return "not a PNG";
    std::size_t at = sizeof Signature;
    if (bytes.size() < at + ChunkFrame + HeaderLength || BigEndian32(bytes, at) != HeaderLength ||
        !IsChunk(bytes, at, "IHDR"))
        return "no PNG header";
    const std::uint32_t width = BigEndian32(bytes, at + 8), height = BigEndian32(bytes, at + 12);
    if (width > std::uint32_t(ImageFile::MaxSide) || height > std::uint32_t(ImageFile::MaxSide) ||
        std::uint64_t(width) * height > std::uint64_t(ImageFile::MaxPixels))
        return fmt::format("too large ({} x {})", width, height);
    pixels = std::uint64_t(width) * height;
    while (at + ChunkFrame <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, at);
        if (length > bytes.size() - at - ChunkFrame)
            return "a chunk runs past the end of the file";
        if (IsChunk(bytes, at, "IEND"))
            return {};
        at += ChunkFrame + length;
    }
    return "cut short before its end";
}

} // namespace

TexturePtr ImageFile::LoadPng(const std::string& path, PixelBudget* budget) {
    if (!SizeAcceptable(path))
        return nullptr;
    // The storage layer's bounded read, of the caller's path (made absolute, so that it is not
    // taken for one in the data folder).
    const auto read = Storage::ReadAllText(std::filesystem::absolute(path),
                                           static_cast<std::size_t>(MaxFileBytes));
    if (!read.Ok()) {
        Log::Warning("Cannot read image {}: {}", path, read.error);
        return nullptr;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(read.text.data()),
                          read.text.size());
    return Decode(bytes, path, std::filesystem::path(path).filename().string(), budget);
}

TexturePtr ImageFile::DecodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() > static_cast<std::size_t>(MaxFileBytes)) {
        Log::Warning("Image {} is too large ({} bytes)", name, bytes.size());
        return nullptr;
    }
    return Decode(bytes, name, name, nullptr);
}

TexturePtr ImageFile::Decode(std::span<const std::uint8_t> bytes, const std::string& label,
                             std::string textureName, PixelBudget* budget) {
    std::uint64_t pixels = 0;
    if (const std::string problem = PngProblem(bytes, pixels); !problem.empty()) {
        if (problem.starts_with("too large"))
            Log::Warning("Image {} is {}", label, problem);
        else
            Log::Warning("Cannot read image {}: {}", label, problem);
        return nullptr;
    }
    if (budget && pixels > std::uint64_t(std::max(budget->left, 0LL))) {
        Log::Warning("Image {} is refused: its {} pixels are more than the {} left of the {} "
                     "that the pictures may take together",
                     label, pixels, std::max(budget->left, 0LL), budget->total);
        return nullptr;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        Log::Warning("Cannot read image {}: {}", label, image.message);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(Rgba8) == 4);
    auto texture =
        std::make_shared<Texture>(int(image.width), int(image.height), std::move(textureName));
    if (png_image_finish_read(&image, nullptr, texture->Pixels().data(), 0, nullptr) == 0) {
        Log::Warning("Cannot read image {}: {}", label, image.message);
        png_image_free(&image);
        return nullptr;
    }
    if (texture && budget)
        budget->left -= static_cast<long long>(texture->Width()) * texture->Height();
    return texture;
}

bool ImageFile::SavePng(const Texture& texture, const std::string& path) {
    static_assert(sizeof(Rgba8) == 4);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(texture.Width());
    image.height = png_uint_32(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    const bool saved =
        png_image_write_to_file(&image, path.c_str(), 0, texture.Pixels().data(), 0, nullptr) != 0;
    if (!saved)
        Log::Warning("Cannot save image {}: {}", path, image.message);
    return saved;
}

} // namespace Engine
