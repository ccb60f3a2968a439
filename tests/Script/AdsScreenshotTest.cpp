// Screenshots of what advertising puts on screen, rasterised headless with the TrueType font:
// the loading overlay over the game, and the house advertisement card, rewarded in a portrait
// window and an interstitial in a landscape one. The pictures go to $STACKFALL_SCREENSHOT_DIR
// when it is set (for people to look at), else to a temporary folder; the checks read pixels.
#include "Script/AdsManager.h"

#include "engine/ads/HouseAdCard.h"
#include "engine/ads/LocalAdService.h"
#include "engine/ads/ScopedAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/render/ImageFile.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace {

using Engine::Testing::SceneDriver;
using Engine::Testing::SceneDriverOptions;

constexpr Engine::Color GameColor = Engine::Color::Hex(0x2E9C8E);

// A stand-in for the play screen: a coloured canvas with a title.
void BuildGame(Engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas").AddComponent<Engine::Ui::Canvas>();
    auto& back = canvas.Object().CreateChild("Back");
    back.AddComponent<Engine::Ui::Rect>().Stretch();
    back.AddComponent<Engine::Ui::Image>().color = GameColor;
    auto& title = canvas.Object().CreateChild("Title");
    auto& titleRect = title.AddComponent<Engine::Ui::Rect>();
    titleRect.sizeDelta = {1000, 200};
    titleRect.anchoredPosition = {0, 500};
    auto& label = title.AddComponent<Engine::Ui::Label>();
    label.text = "GAME OVER";
    label.fontSize = 120;
    label.bold = true;
    label.alignment = Engine::TextAlign::MiddleCenter;
    scene.CreateObject("Ads").AddComponent<AdsManager>();
}

SceneDriverOptions Window(Engine::Vector2 size) {
    SceneDriverOptions options;
    options.screenSize = size;
    options.font = Engine::HeadlessFont::PreferTrueType;
    return options;
}

class ShotFolder {
public:
    ShotFolder() {
        if (const char* dir = std::getenv("STACKFALL_SCREENSHOT_DIR")) {
            _folder = dir;
        } else {
            // One folder per test: ctest runs tests side by side.
            std::string pattern =
                (std::filesystem::temp_directory_path() / "stackfall-ads-shots-XXXXXX").string();
            if (!::mkdtemp(pattern.data()))
                throw std::runtime_error("mkdtemp failed");
            _folder = pattern;
            _temporary = true;
        }
        std::filesystem::create_directories(_folder);
    }
    ~ShotFolder() {
        std::error_code ignored;
        if (_temporary)
            std::filesystem::remove_all(_folder, ignored);
    }
    std::string Path(const std::string& name) const { return (_folder / name).string(); }

private:
    std::filesystem::path _folder;
    bool _temporary = false;
};

Engine::Rgba8 PixelAt(const std::string& png, int x, int y) {
    const Engine::TexturePtr image = Engine::ImageFile::LoadPng(png);
    EXPECT_TRUE(image) << png;
    return image ? image->At(x, y) : Engine::Rgba8{};
}

int Channel(float value) {
    return static_cast<int>(value * 255 + 0.5f);
}

TEST(AdsScreenshots, TheLoadingOverlayDimsTheGameAndSaysLoading) {
    ShotFolder folder;
    auto ads = std::make_shared<Engine::Ads::ScriptedAdService>();
    Engine::Ads::ScopedAdService installed(ads);
    SceneDriver driver(BuildGame, Window({1080, 1920}));
    driver.Step();
    ads->CompleteInitialization();
    AdsManager::Instance()->ShowRewardedAd({}, {}); // nothing loaded: the overlay
    driver.Step();
    const std::string path = folder.Path("ads_loading_overlay.png");
    ASSERT_TRUE(driver.Screenshot(path));
    const Engine::Rgba8 corner = PixelAt(path, 20, 20);
    EXPECT_NEAR(corner.g, Channel(GameColor.g) * 0.4, 3) << "the game shows through at 40 %";
    EXPECT_NEAR(corner.r, Channel(GameColor.r) * 0.4, 3);
}

TEST(AdsScreenshots, TheHouseAdCardReadsInPortraitAndCoversALandscapeWindow) {
    ShotFolder folder;
    struct Case {
        const char* file;
        Engine::Vector2 window;
        bool rewarded;
        double watchSeconds;
        const char* countdown;
    };
    const Case cases[] = {
        {"ads_card_rewarded_portrait.png", {1080, 1920}, true, 1.2, "Reward in 4"},
        {"ads_card_interstitial_landscape.png", {1920, 1080}, false, 3.2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto service = Engine::Ads::LocalAdService::Create();
        Engine::Ads::ScopedAdService installed(service);
        SceneDriver driver(BuildGame, Window(c.window));
        driver.StepSeconds(2); // initialised and loaded
        AdsManager& manager = *AdsManager::Instance();
        if (c.rewarded)
            manager.ShowRewardedAd({}, {});
        else
            manager.ShowInterstitial();
        driver.StepSeconds(c.watchSeconds);
        ASSERT_TRUE(service->IsShowingAd());
        EXPECT_EQ(service->Card()->CountdownText(), c.countdown);
        const std::string path = c.file;
        ASSERT_TRUE(driver.Screenshot(folder.Path(path)));
        const Engine::SceneObject* close = driver.Find(Engine::Ads::HouseAdCard::CloseButtonName);
        ASSERT_TRUE(close) << "the close button is up";
        const Engine::RectF closeRect = close->GetComponent<Engine::Ui::Rect>()->WindowRect();
        const Engine::Rgba8 button = PixelAt(folder.Path(path), static_cast<int>(closeRect.x) + 8,
                                             static_cast<int>(closeRect.y) + 8);
        EXPECT_GT(button.r, 220) << "the close button is light";
        const Engine::Rgba8 corner =
            PixelAt(folder.Path(path), 5, static_cast<int>(c.window.y) - 5);
        EXPECT_LT(corner.r + corner.g + corner.b, 90) << "the backdrop reaches the window's corner";
    }
}

} // namespace
