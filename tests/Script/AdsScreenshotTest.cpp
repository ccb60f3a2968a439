// Screenshots of what advertising puts on screen, rasterised headless with the TrueType font:
// the loading overlay over the game, and the game's house advertisement card in every language,
// rewarded and interstitial, in portrait windows and in landscape ones. The pictures
// go to $STACKFALL_SCREENSHOT_DIR when it is set (for people to look at), else to a temporary
// folder; the checks read pixels and texts.
#include "Script/AdsManager.h"
#include "scene/content/HouseAds.h"
#include "scene/content/Languages.h"
#include "scene/dialogs/HouseAdCardBuilder.h"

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

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using Engine::Testing::SceneDriver;
using Engine::Testing::SceneDriverOptions;

// Renders real frames headless, saves them as PNG files and checks a few pixels and label texts.
// One test holds a rewarded request in its waiting state to catch the overlay; the other runs the
// local service with translated advertisements and a translated card, and stops at a chosen
// second. Each test follows the same order: folder, service, driver, request, steps, screenshot.
// The service has to be installed before the driver builds the scene that holds the manager.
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
    // Asks for the TrueType font, since the pictures are also meant to be looked at.
    options.font = Engine::HeadlessFont::PreferTrueType;
    return options;
}

// Owns the place the pictures go to. A folder named by the environment is kept afterwards; one
// made here is deleted with its contents when the object goes, so the pictures must be read back
// before then.
class ShotFolder {
public:
    ShotFolder() {
        if (const char* dir = std::getenv("STACKFALL_SCREENSHOT_DIR")) {
            _folder = dir;
        } else {
            // One folder per test: ctest runs tests side by side.
            std::string pattern =
                (std::filesystem::temp_directory_path() / "stackfall-ads-shots-XXXXXX").string();
            // mkdtemp creates the folder and writes its unique name over the XXXXXX in place, so
            // pattern holds the real path only after this call.
            if (!::mkdtemp(pattern.data()))
                throw std::runtime_error("mkdtemp failed");
            _folder = pattern;
            // Set only once the folder exists and is ours; this flag is what keeps the destructor
            // from deleting a folder the user chose.
            _temporary = true;
        }
        // Makes a folder from the environment on first use; for the temporary one, which already
        // exists, it does nothing.
        std::filesystem::create_directories(_folder);
    }
    ~ShotFolder() {
        // The overload with an error code does not report failures by throwing, which a destructor
        // must not do.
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
    // Fails the test but carries on, because an ASSERT cannot be used in a function that returns a
    // value; the caller then gets a default pixel.
    EXPECT_TRUE(image) << png;
    return image ? image->At(x, y) : Engine::Rgba8{};
}

int Channel(float value) {
    // Adding 0.5 before the cut rounds to the nearest step for values from 0 to 1: the game's
    // green comes back as exactly 156, even if the float lies slightly below it.
    return static_cast<int>(value * 255 + 0.5f);
}

TEST(AdsScreenshots, TheLoadingOverlayDimsTheGameAndSaysLoading) {
    ShotFolder folder;
    auto ads = std::make_shared<Engine::Ads::ScriptedAdService>();
    Engine::Ads::ScopedAdService installed(ads);
    SceneDriver driver(BuildGame, Window({1080, 1920}));
    driver.Step();
    // Completes the initialisation but none of the loads that follow, so the request below finds
    // no slot and has to wait under the overlay.
    ads->CompleteInitialization();
    AdsManager::Instance()->ShowRewardedAd({}, {}); // nothing loaded: the overlay
    // The overlay appears in the frame after the request, so one more step is needed before the
    // picture is taken.
    driver.Step();
    const std::string path = folder.Path("ads_loading_overlay.png");
    ASSERT_TRUE(driver.Screenshot(path));
    const Engine::Rgba8 corner = PixelAt(path, 20, 20);
    // The game's green is 156, and 40 % of that is about 62; red goes from 46 to about 18. The
    // margin of 3 takes up rounding in the blend.
    EXPECT_NEAR(corner.g, Channel(GameColor.g) * 0.4, 3) << "the game shows through at 40 %";
    EXPECT_NEAR(corner.r, Channel(GameColor.r) * 0.4, 3);
}

// The label texts of the card now on screen, by the name of the label's object (the close
// button's label as "Close").
std::map<std::string, std::string> CardTexts(SceneDriver& driver) {
    std::map<std::string, std::string> texts;
    const Engine::SceneObject* card = driver.Find(Engine::Ads::HouseAdCard::ObjectName);
    // An empty map stands for no card on screen; the caller's comparisons then see empty texts.
    if (!card)
        return texts;
    std::vector<Engine::Ui::Label*> labels;
    card->GetComponentsInChildren(labels);
    for (const Engine::Ui::Label* label : labels) {
        const Engine::SceneObject* parent = label->Object().Parent();
        const bool onClose = parent && parent->Name() == Engine::Ads::HouseAdCard::CloseButtonName;
        // The close button's label is filed under its parent's role, because its own object name
        // would not tell it apart. Labels that share a name overwrite each other, and the last one
        // found stays.
        texts[onClose ? "Close" : label->Object().Name()] = label->text;
    }
    return texts;
}

TEST(AdsScreenshots, TheHouseAdCardReadsInPortraitAndCoversALandscapeWindowInEveryLanguage) {
    ShotFolder folder;
    // One picture per row. The file name also labels the case in a failure message, and
    // watchSeconds picks the moment: at 1.2 an interstitial still counts down, at 3.2 its 3
    // seconds are over and the button has replaced the countdown.
    struct Case {
        const char* file;
        Engine::Vector2 window;
        const char* language; // "" for English
        bool rewarded;
        double watchSeconds;
        // Tag, countdown, hint and close button, as shown (a hidden one is empty).
        std::array<const char*, 4> texts;
    };
    const Case cases[] = {
        {"ads_card_rewarded_portrait.png",
         {1080, 1920},
         "",
         true,
         1.2,
         {"ADVERTISEMENT  ·  STACKFALL", "Reward in 4", "Close early and there is no reward",
          "CLOSE"}},
        {"ads_card_interstitial_portrait.png",
         {1080, 1920},
         "",
         false,
         1.2,
         {"ADVERTISEMENT  ·  STACKFALL", "You can close this in 2", "", ""}}, // no button yet
        {"ads_card_rewarded_portrait_es.png",
         {1080, 1920},
         "es",
         true,
         1.2,
         {"ANUNCIO  ·  STACKFALL", "Recompensa en 4", "Si lo cierras antes, no hay recompensa",
          "CERRAR"}},
        {"ads_card_interstitial_landscape_es.png",
         {1920, 1080},
         "es",
         false,
         3.2,
         {"ANUNCIO  ·  STACKFALL", "", "", "CERRAR"}},
        {"ads_card_rewarded_portrait_de.png",
         {540, 960},
         "de",
         true,
         1.2,
         {"WERBUNG  ·  STACKFALL", "Belohnung in 4", "Schließt du vorher, gibt es keine Belohnung",
          "SCHLIESSEN"}},
        {"ads_card_rewarded_portrait_pt_BR.png",
         {540, 960},
         "pt_BR",
         true,
         1.2,
         {"ANÚNCIO  ·  STACKFALL", "Recompensa em 4", "Se fechar antes, fica sem recompensa",
          "FECHAR"}},
        {"ads_card_interstitial_landscape_fr.png",
         {1920, 1080},
         "fr",
         false,
         3.2,
         {"PUBLICITÉ  ·  STACKFALL", "", "", "FERMER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        using Stackfall::Model::Localization;
        // The same texts feed both the advertisements and the look of the card, so a picture never
        // mixes two languages.
        const Localization texts =
            Stackfall::Content::Languages::Texts(Stackfall::Content::Languages::Find(c.language));
        Engine::Ads::LocalAdServiceOptions options;
        options.houseAds = Stackfall::Content::HouseAds::Create(texts);
        options.card = Stackfall::Dialogs::HouseAdCardBuilder::Look(texts);
        auto service = Engine::Ads::LocalAdService::Create(options);
        Engine::Ads::ScopedAdService installed(service);
        SceneDriver driver(BuildGame, Window(c.window));
        // Without this wait the request would meet unloaded slots, and the card would not be up at
        // the chosen second.
        driver.StepSeconds(2); // initialised and loaded
        AdsManager& manager = *AdsManager::Instance();
        if (c.rewarded)
            manager.ShowRewardedAd({}, {});
        else
            manager.ShowInterstitial();
        driver.StepSeconds(c.watchSeconds);
        ASSERT_TRUE(service->IsShowingAd());

        // Not const, because the lookups below use []: a label that is missing yields an empty
        // string, which is just what the table holds for a hidden one.
        std::map<std::string, std::string> shown = CardTexts(driver);
        EXPECT_EQ(shown["Tag"], c.texts[0]);
        EXPECT_EQ(shown["Countdown"], c.texts[1]);
        EXPECT_EQ(shown["Hint"], c.texts[2]);
        EXPECT_EQ(shown["Close"], c.texts[3]);
        const auto& ads = options.houseAds;
        // Which advertisement comes up is left open, but headline and body must belong to the same
        // one.
        EXPECT_TRUE(std::any_of(ads.begin(), ads.end(),
                                [&](const Engine::Ads::HouseAd& ad) {
                                    return ad.headline == shown["Headline"] &&
                                           ad.body == shown["Body"];
                                }))
            << shown["Headline"] << " / " << shown["Body"];
        // For a translated case the headline must differ from every English one, which catches a
        // language that silently falls back to the default texts.
        if (*c.language) {
            const auto english = Stackfall::Content::HouseAds::Create({});
            for (const auto& ad : english)
                EXPECT_NE(shown["Headline"], ad.headline);
        }

        const std::string path = c.file;
        ASSERT_TRUE(driver.Screenshot(folder.Path(path)));
        const Engine::SceneObject* close = driver.Find(Engine::Ads::HouseAdCard::CloseButtonName);
        if (!c.rewarded && c.watchSeconds < 3) {
            EXPECT_FALSE(close) << "an interstitial's close button waits for its 3 seconds";
            // Skips the pixel checks for this case, since the first of them needs the button's
            // rectangle.
            continue;
        }
        ASSERT_TRUE(close) << "the close button is up";
        const Engine::RectF closeRect = close->GetComponent<Engine::Ui::Rect>()->WindowRect();
        // Reads 8 pixels inside the corner of the button, clear of its very edge. The rectangle is
        // in window pixels, the same units as the picture, so no scaling is needed.
        const Engine::Rgba8 button = PixelAt(folder.Path(path), static_cast<int>(closeRect.x) + 8,
                                             static_cast<int>(closeRect.y) + 8);
        EXPECT_GT(button.r, 220) << "the close button is light";
        // Five pixels in from two edges of the window, for example (5, 1075) in a 1920 by 1080
        // one. The bare game colour adds up to 46 + 156 + 142 = 344 there, and even dimmed to 40 %
        // it would be about 138, so a sum under 90 needs the card's own backdrop.
        const Engine::Rgba8 corner =
            PixelAt(folder.Path(path), 5, static_cast<int>(c.window.y) - 5);
        EXPECT_LT(corner.r + corner.g + corner.b, 90) << "the backdrop reaches the window's corner";
    }
}

} // namespace
