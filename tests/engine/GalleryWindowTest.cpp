// Runs the gallery through the SDL renderer, in a window of SDL's dummy video driver (or of the
// driver SDL_VIDEODRIVER names, x11 under Xvfb for example), and keeps its screenshot when
// STACKFALL_GALLERY_WINDOW_PNG names the file.
#include "GalleryScene.h"

#include "engine/render/ImageFile.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(GalleryWindow, DrawsTheGalleryInAnSdlWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine::SdlOptions options;
    options.audio = false;
    options.vsync = false;
    // The software renderer needs no GL driver (GL drivers' own leaks would fail ASan).
    options.softwareRenderer = true;
    std::string error;
    auto backend = Engine::SdlBackend::Create(options, error);
    if (!backend)
        GTEST_SKIP() << error;
    {
        Engine::Scene scene(*backend);
        scene.Build([&] { EngineTest::BuildGalleryScene(scene); });
        for (int i = 0; i < 30; ++i)
            scene.Frame();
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
                if (!(image->At(x, y) == first))
                    ++differing;
        EXPECT_GT(differing, 100);
        if (!named)
            std::filesystem::remove(path);
    }
}
