// Pictures of the statistics screen and of the game-over dialog with its new-best line, in both
// languages and at a phone's and a desktop's size, for a person to look at. Written only when
// STACKFALL_PREVIEW_DIR names a folder (skipped otherwise); each picture must have been drawn.
#include "tests/flows/DialogFlow.h"

#include "scene/content/SpanishLocalization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Stackfall::Testing {
namespace {

struct Language {
    const char* code;
    std::shared_ptr<const Model::Localization> texts;
};

TEST(StatisticsScreenshots, GameOverWithANewBestInEachLanguageAndSize) {
    const char* folder = std::getenv("STACKFALL_PREVIEW_DIR");
    if (!folder)
        GTEST_SKIP() << "STACKFALL_PREVIEW_DIR not set";
    std::filesystem::create_directories(folder);
    const Language languages[] = {
        {"en", std::make_shared<const Model::Localization>()},
        {"es", std::make_shared<const Model::Localization>(Content::SpanishLocalization())}};
    const Engine::Vector2 sizes[] = {{540, 960}, {1920, 1080}};
    for (const auto& language : languages) {
        for (const auto size : sizes) {
            Engine::Testing::SceneDriverOptions driverOptions;
            driverOptions.font = Engine::HeadlessFont::PreferTrueType;
            driverOptions.screenSize = size;
            auto options = SeededPlay();
            options.localization = language.texts;
            DialogFlow play(true, driverOptions, options);
            play.flow.Started();
            play.TheGame().Score->SetValue(4200);
            play.LoseLastLife();
            play.Driver().Step(30);
            const std::string name = std::string(folder) + "/game-over-new-best-" +
                                     language.code + "-" + std::to_string(int(size.x)) + "x" +
                                     std::to_string(int(size.y)) + ".png";
            EXPECT_TRUE(play.Driver().Screenshot(name)) << name;
        }
    }
}

} // namespace
} // namespace Stackfall::Testing
