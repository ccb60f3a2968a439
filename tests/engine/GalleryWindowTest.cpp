// Runs the gallery in a real SDL window when a display is there (for example under Xvfb) and
// keeps its screenshot (STACKFALL_GALLERY_WINDOW_PNG names the file); skipped without a display.
#include "GalleryScene.h"

#include "engine/core/Scene.h"
#include "engine/render/ImageFile.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(GalleryWindow, DrawsTheGalleryInAnSdlWindow) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    Engine::SdlOptions options;
    options.audio = false;
    options.vsync = false;
    std::string error;
    auto backend = Engine::SdlBackend::Create(options, error);
    if (!backend) GTEST_SKIP() << error;
    {
        Engine::Scene scene(*backend);
        scene.Build([&] { EngineTest::BuildGalleryScene(scene); });
        for (int i = 0; i < 30; ++i) scene.Frame();
        const char* named = std::getenv("STACKFALL_GALLERY_WINDOW_PNG");
        const std::filesystem::path path =
            named ? std::filesystem::path(named)
                  : std::filesystem::temp_directory_path() / "stackfall-gallery-window.png";
        ASSERT_TRUE(backend->SaveScreenshot(path.string()));
        auto image = Engine::ImageFile::LoadPng(path.string());
        ASSERT_NE(image, nullptr);
        // The window's drawable holds the whole gallery: not a blank frame.
        const auto first = image->At(0, 0);
        int differing = 0;
        for (int y = 0; y < image->Height(); y += 16)
            for (int x = 0; x < image->Width(); x += 16)
                if (!(image->At(x, y) == first)) ++differing;
        EXPECT_GT(differing, 100);
        if (!named) std::filesystem::remove(path);
    }
}
