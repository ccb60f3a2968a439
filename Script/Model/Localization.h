// A record of display texts, one per text identifier, with the English texts as defaults. A
// translation is another record with other texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Stackfall::Model {

struct Localization {
    std::string nextPiece = "NEXT";
    std::string score = "SCORE";
    std::string lines = "LINES";
    std::string level = "LEVEL";
    std::string gameFinished = "GAME OVER";
    std::string gamePaused = "GAME PAUSED";
    std::string playAgain = "PLAY AGAIN";
    std::string resume = "RESUME";
    std::string newGame = "NEW GAME";
    std::string settings = "SETTINGS";
    std::string music = "MUSIC";
    std::string screenButtons = "SCREEN BUTTONS";
    std::string theme = "THEME";
    std::string defaultTheme = "DEFAULT";
    std::string autumnTheme = "AUTUMN";
    std::string summerTheme = "SUMMER";
    std::string tealTheme = "TEAL";
    std::string close = "CLOSE";
    std::string extraLife = "CONTINUE WITH AD";
    std::string backgrounds = "BACKGROUNDS";
    std::string background1 = "FOREST";
    std::string background2 = "LAVA CAVE";
    std::string background3 = "ICE TEMPLE";
    std::string background4 = "CYBER CITY";
    std::string achievements = "ACHIEVEMENTS";
    std::string noInternet = "NO INTERNET CONNECTION";
    std::string accept = "ACCEPT";
    std::string playOffline = "PLAY OFFLINE?";
    std::string yes = "YES";
    std::string no = "NO";
    std::string levelComplete = "LEVEL COMPLETED!";
    std::string nextLevel = "NEXT LEVEL";
    std::string restartLevel = "RESTART LEVEL";
    std::string vibration = "VIBRATION";
    std::string loading = "LOADING...";

    // The text of the field whose identifier equals `textID` exactly, or "<null>" for any other
    // identifier, the empty one and an absent one included.
    const std::string& GetLocalizedTextForID(std::optional<std::string_view> textID) const;
};

} // namespace Stackfall::Model
