// A record of display texts, one per text identifier, with the English texts as defaults. A
// translation is another record with other texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // The celebration words and the house advertisement card; "{0}" and "{1}" are filled in
    // (the seconds left, the names of menu entries).
    std::string wordGreat = "GREAT!";
    std::string wordAwesome = "AWESOME!";
    std::string wordAmazing = "AMAZING!";
    std::string wordPerfect = "PERFECT!";
    std::string adTag = "ADVERTISEMENT  ·  STACKFALL";
    std::string adCloseIn = "You can close this in {0}";
    std::string adRewardIn = "Reward in {0}";
    std::string adNoEarlyReward = "Close early and there is no reward";
    std::string adTryBackground = "Try the {0} background";
    std::string adCoolOff = "Cool off in the {0}";
    std::string adPickBackground = "Pause the game, open {0} and pick {1}.";
    std::string adPlayTheme = "Play in the {0} theme";
    std::string adTryTheme = "Give the {0} theme a go";
    std::string adChooseTheme = "Open {0} from the pause menu and choose {1}.";
    std::string adFourRows = "Clear four rows at once";
    std::string adFourRowsHow = "Four rows in one drop score 800 points. Build up, then drop!";

    // The statistics screen, the best scores and the new-best line.
    std::string newBest = "NEW BEST SCORE!";
    std::string best = "BEST";
    std::string statistics = "STATISTICS";
    std::string gamesPlayed = "GAMES PLAYED";
    std::string linesCleared = "LINES CLEARED";
    std::string bestScore = "BEST SCORE";
    std::string bestLevel = "BEST LEVEL";
    std::string clears2 = "2 ROWS AT ONCE";
    std::string clears3 = "3 ROWS AT ONCE";
    std::string clears4 = "4 ROWS AT ONCE";
    std::string piecesPlaced = "PIECES PLACED";
    std::string timePlayed = "TIME PLAYED";
    std::string bestGames = "BEST GAMES";
    std::string date = "DATE";
    std::string noScoresYet = "NO SCORES YET";
    // How a date is written: D or DD the day, M or MM the month, YYYY the year.
    std::string dateFormat = "M/D/YYYY";
    // The settings' second page (handling, volumes, accessibility) and the decimal point of
    // the seconds it shows.
    std::string moreOptions = "MORE OPTIONS";
    std::string keyRepeatDelay = "KEY DELAY";
    std::string keyRepeatInterval = "KEY REPEAT";
    std::string fastSoftDrop = "FAST DOWN KEY";
    std::string musicVolume = "MUSIC VOLUME";
    std::string effectsVolume = "EFFECTS VOLUME";
    std::string blockPatterns = "BLOCK PATTERNS";
    std::string contrastShadow = "HIGH-CONTRAST SHADOW";
    std::string focusPause = "PAUSE WHEN AWAY";
    std::string back = "BACK";
    std::string decimalPoint = ".";
    std::string percentFormat = "{0}%";
    // The CONTROLS screen: its columns, the actions, the rebinding prompts and the words of
    // keys and buttons.
    std::string controls = "CONTROLS";
    std::string keyboard = "KEYBOARD";
    std::string gamepad = "GAMEPAD";
    std::string touch = "TOUCH";
    std::string actionLeft = "LEFT";
    std::string actionRight = "RIGHT";
    std::string actionDown = "DOWN";
    std::string actionTurn = "TURN";
    std::string actionDrop = "DROP";
    std::string actionPause = "PAUSE";
    std::string resetDefaults = "RESET TO DEFAULTS";
    std::string chooseToRebind = "Choose a key to change it";
    std::string pressKey = "Press a key";
    std::string pressButton = "Press a button";
    std::string cancelHint = "Esc or Back cancels";
    std::string keyUp = "UP";
    std::string keySpace = "SPACE";
    std::string keyReturn = "ENTER";
    std::string keyTab = "TAB";
    std::string keyBackspace = "BACKSPACE";
    std::string keyLeftShift = "L SHIFT";
    std::string keyRightShift = "R SHIFT";
    std::string keyLeftControl = "L CTRL";
    std::string keyRightControl = "R CTRL";
    std::string keyLeftAlt = "L ALT";
    std::string keyRightAlt = "R ALT";
    std::string padStart = "START";
    std::string padBack = "BACK";
    std::string padDpadUp = "D-PAD UP";
    std::string padDpadDown = "D-PAD DOWN";
    std::string padDpadLeft = "D-PAD LEFT";
    std::string padDpadRight = "D-PAD RIGHT";
    // The handling options at the end of the settings' second page.
    std::string gestures = "GESTURES";
    std::string centreTurning = "CENTRE TURNING";

    // The text of the field whose identifier equals `textID` exactly, or "<null>" for any other
    // identifier, the empty one and an absent one included.
    const std::string& GetLocalizedTextForID(std::optional<std::string_view> textID) const;
    // Puts `text` in the field of `textID`; false, changing nothing, for an unknown identifier.
    bool SetLocalizedTextForID(std::string_view textID, std::string text);
    // Every identifier the record knows, in declaration order.
    static const std::vector<std::string_view>& Identifiers();
};

} // namespace Stackfall::Model
