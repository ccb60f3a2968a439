// Pictures of the play screen mid-game for a person to look at: every theme on every
// background, with the TrueType font the program uses. Written only when
// STACKFALL_PREVIEW_DIR names a folder (skipped otherwise); each picture must have been drawn.
#include "tests/flows/PlayFlow.h"

#include "Script/GameController.h"
#include "Script/Model/Settings.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Stackfall::Testing {
namespace {

using Model::Settings;

TEST(PlaySceneScreenshots, EveryThemeOnEveryBackground) {
    const char* folder = std::getenv("STACKFALL_PREVIEW_DIR");
    if (!folder)
        GTEST_SKIP() << "STACKFALL_PREVIEW_DIR not set";
    std::filesystem::create_directories(folder);

    auto options = SeededPlay(5);
    options.autoplay = true;
    Engine::Testing::SceneDriverOptions driverOptions;
    driverOptions.font = Engine::HeadlessFont::PreferTrueType;
    const Settings::ThemeType themes[] = {Settings::ThemeType::Default, Settings::ThemeType::Autumn,
                                          Settings::ThemeType::Summer, Settings::ThemeType::Teal};
    for (const auto theme : themes) {
        for (int background = 0; background < 4; ++background) {
            PlayFlow flow(options, driverOptions);
            Settings::SetTheme(theme);
            Engine::Storage::Preferences::SetInt(GameController::PREF_FONDO_KEY, background);
            // Far enough into the game for a stack, a score and a preview.
            flow.driver.Step(420);
            const std::string name = std::string(folder) + "/play-" +
                                     std::string(Settings::ThemeTypeName(theme)) + "-" +
                                     std::to_string(background + 1) + ".png";
            EXPECT_TRUE(flow.driver.Screenshot(name)) << name;
        }
    }
}

} // namespace
} // namespace Stackfall::Testing
