// PNG files: a round trip keeps every pixel; unreadable files give null and a warning.
#include "engine/render/ImageFile.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Engine;

namespace {

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(&name)));
}

TEST(ImageFile, PngRoundTripKeepsPixelsAndAlpha) {
    Texture original(3, 2);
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

TEST(ImageFile, UnreadableFilesGiveNullAndAWarning) {
    const auto garbage = TempPath("garbage.png");
    std::ofstream(garbage) << "this is not a picture";
    const auto missing = TempPath("missing.png");
    for (const auto& path : {garbage, missing}) {
        Log::ClearCaptured();
        EXPECT_EQ(ImageFile::LoadPng(path.string()), nullptr) << path;
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, path.string())) << path;
    }
    std::filesystem::remove(garbage);
    EXPECT_FALSE(ImageFile::SavePng(Texture(1, 1), "/nonexistent-folder/x.png"));
}

} // namespace
