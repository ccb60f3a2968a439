// The play screen mid-game, every theme on every background, with the TrueType font the
// program uses and the built-in player at the keys.
#include "tools/pictures/Pictures.h"

#include "tests/flows/PlayFlow.h"

#include "Script/GameController.h"
#include "Script/Model/Settings.h"
#include "engine/storage/Preferences.h"
#include "players/BuiltInPlayers.h"

#include <string>

namespace Stackfall::Pictures {

int WritePlayScreens(const std::filesystem::path& folder) {
    using Model::Settings;
    BuiltInPlayers players;
    auto options = Testing::SeededPlay(5);
    options.players = &players;
    Engine::Testing::SceneDriverOptions driverOptions;
    driverOptions.font = Engine::HeadlessFont::PreferTrueType;
    const Settings::ThemeType themes[] = {Settings::ThemeType::Default, Settings::ThemeType::Autumn,
                                          Settings::ThemeType::Summer, Settings::ThemeType::Teal};
    int failures = 0;
    for (const auto theme : themes) {
        for (int background = 0; background < 4; ++background) {
            Testing::PlayFlow flow(options, driverOptions);
            Settings::SetTheme(theme);
            Engine::Storage::Preferences::SetInt(GameController::PREF_FONDO_KEY, background);
            // Far enough into the game for a stack, a score and a preview.
            flow.driver.Step(420);
            const std::string name = "play-" + std::string(Settings::ThemeTypeName(theme)) + "-" +
                                     std::to_string(background + 1) + ".png";
            if (!flow.driver.Screenshot((folder / name).string()))
                ++failures;
        }
    }
    return failures;
}

} // namespace Stackfall::Pictures
