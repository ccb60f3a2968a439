// Renders the gallery headless to PNG (STACKFALL_GALLERY_PNG names the file; a temporary one
// otherwise) and checks that it has the widgets where they were put.
#include "GalleryScene.h"

#include "engine/render/ImageFile.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;

TEST(Gallery, RendersEveryWidgetToPng) {
    Testing::SceneDriverOptions options;
    options.screenSize = {540, 960};
    options.font = HeadlessFont::PreferTrueType;
    options.seed = 3;
    Testing::SceneDriver driver(EngineTest::BuildGalleryScene, options);
    driver.Step(40);
    EXPECT_TRUE(driver.Click("Summer")); // the group moves its one "on" to Summer
    auto* summer = driver.Find<Ui::Toggle>("Summer");
    auto* autumn = driver.Find<Ui::Toggle>("Autumn");
    ASSERT_NE(summer, nullptr);
    EXPECT_TRUE(summer->IsOn());
    EXPECT_FALSE(autumn->IsOn());

    const char* named = std::getenv("STACKFALL_GALLERY_PNG");
    const std::filesystem::path path =
        named ? std::filesystem::path(named)
              : std::filesystem::temp_directory_path() / "stackfall-gallery-test.png";
    ASSERT_TRUE(driver.Screenshot(path.string()));
    auto image = ImageFile::LoadPng(path.string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 540);
    // The solid red image of the image row sits left of the centre, 260 reference px down.
    const auto at = [&](float referenceX, float referenceY) {
        return image->At(static_cast<int>(referenceX * 0.5f), static_cast<int>(referenceY * 0.5f));
    };
    const Rgba8 red = at(540 - 330, 260);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    if (!named)
        std::filesystem::remove(path);
}
