// PNG files: a round trip keeps every pixel; unreadable files give null and a warning.
#include "engine/render/ImageFile.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// Writes small PNG files to the temporary folder and loads them back, first intact and then
// damaged in chosen places. Each bad input goes through both LoadPng and DecodePng, and the
// captured log must name the path and the reason. File names gain a suffix from the test seed and
// the address of the name argument; it follows the extension, so loading has to go by the contents
// rather than by a ".png" ending.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(&name)));
}

TEST(ImageFile, PngRoundTripKeepsPixelsAndAlpha) {
    Texture original(3, 2);
    // Listed row by row: index 4 lands at x = 1, y = 1. The blue pixel with alpha 0 must keep its
    // colour, so a format that drops or premultiplies hidden colours would fail.
    const Rgba8 pixels[] = {{255, 0, 0, 255}, {0, 255, 0, 128},     {0, 0, 255, 0},
                            {12, 34, 56, 78}, {255, 255, 255, 255}, {0, 0, 0, 255}};
    for (int i = 0; i < 6; ++i)
        original.At(i % 3, i / 3) = pixels[i];
    const auto path = TempPath("roundtrip.png");
    ASSERT_TRUE(ImageFile::SavePng(original, path.string()));
    const TexturePtr loaded = ImageFile::LoadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), original.Pixels());
}

// Reads the whole file unchanged; one that cannot be opened gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ImageFile, UnreadableFilesGiveNullAndAWarning) {
    const auto png = TempPath("small.png");
    ASSERT_TRUE(ImageFile::SavePng(Texture(1, 1), png.string()));
    auto huge = Bytes(png);
    huge[18] = 0x4E; // the width, big-endian at bytes 16-19, becomes 0x4E20: 20000
    huge[19] = 0x20;
    auto overlong = Bytes(png);
    // The signature takes 8 bytes and the header chunk 25, so byte 33 is the high byte of the next
    // big-endian length, which becomes over two billion.
    overlong[33] = 0x7F; // the length of the chunk after the header: far past the end
    const auto bmp = TempPath("picture.bmp");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SaveBMP(surface, bmp.string().c_str()), 0);
    SDL_FreeSurface(surface);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::string text = "this is not a picture";
    // Twenty bytes stop right after the width, inside the header. Thirty-three keep the header
    // whole and leave out the altered length, so that case fails only for lack of an end.
    const Case cases[] = {
        {"text", {text.begin(), text.end()}, "not a PNG"},
        {"a picture of another format", Bytes(bmp), "not a PNG"},
        {"a header wider than the largest side", huge, "too large (20000 x 1)"},
        {"a cut header", {huge.begin(), huge.begin() + 20}, "no PNG header"},
        {"a chunk longer than the file", overlong, "a chunk runs past the end of the file"},
        {"no end", {overlong.begin(), overlong.begin() + 33}, "cut short before its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = TempPath("bad.png");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        // Without this, a warning from an earlier case could satisfy the check.
        Log::ClearCaptured();
        EXPECT_EQ(ImageFile::LoadPng(path.string()), nullptr);
        // The warning may join path and reason with a colon or with "is"; either wording passes.
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, path.string() + ": " + c.reason) ||
                    Log::Contains(LogLevel::Warning, path.string() + " is " + c.reason));
        EXPECT_EQ(ImageFile::DecodePng(c.bytes, "memory"), nullptr);
        std::filesystem::remove(path);
    }
    std::filesystem::remove(png);
    std::filesystem::remove(bmp);

    const auto missing = TempPath("missing.png");
    Log::ClearCaptured();
    EXPECT_EQ(ImageFile::LoadPng(missing.string()), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, missing.string()));
    EXPECT_FALSE(ImageFile::SavePng(Texture(1, 1), "/nonexistent-folder/x.png"));
}

} // namespace
