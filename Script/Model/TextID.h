// The identifiers by which labels, toggles and dialogs ask for their display texts.
#pragma once

#include <string_view>

namespace Stackfall::Model {

// A struct, unlike a namespace, cannot be reopened elsewhere, so every TextID constant stands in
// this one list. Callers name a member, so a misspelt name fails to compile; a misspelt text does
// not, and neither do two members with equal text. A new text must therefore be compared by hand
// with those already here, and whatever supplies the display texts must spell it the same way.
struct TextID {
    // There is no state per object, so no object can be made. A declared constructor also stops
    // the struct from being an aggregate in C++20, so TextID{} is refused as well.
    TextID() = delete;

    // Each view points at a string literal, which lasts for the whole run, so a view can be stored
    // without copying its characters. A static constexpr member is implicitly inline, so many
    // source files can include the header with no definition elsewhere. Compare ids by content
    // with ==, not by their data() pointers.
    static constexpr std::string_view NextPiece = "next";
    static constexpr std::string_view Score = "score";
    static constexpr std::string_view Lines = "lines";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view GameFinished = "game-finished";
    static constexpr std::string_view GamePaused = "game-paused";
    static constexpr std::string_view PlayAgain = "play-again";
    static constexpr std::string_view Resume = "resume";
    static constexpr std::string_view NewGame = "new-game";
    static constexpr std::string_view Settings = "settings";
    static constexpr std::string_view Music = "music";
    static constexpr std::string_view ScreenButtons = "screen-buttons";
    static constexpr std::string_view Theme = "theme";
    // The word order turns round between member and text: DefaultTheme is "theme-default", not
    // "default-theme". The three themes after it do the same, while plain Theme has no suffix.
    static constexpr std::string_view DefaultTheme = "theme-default";
    static constexpr std::string_view AutumnTheme = "theme-autumn";
    static constexpr std::string_view SummerTheme = "theme-summer";
    static constexpr std::string_view TealTheme = "theme-teal";
    static constexpr std::string_view Close = "close";
    static constexpr std::string_view ExtraLife = "extra-life";
    static constexpr std::string_view Backgrounds = "backgrounds";
    // The number follows without a hyphen and starts at 1, so a zero-based index needs one added:
    // index 0 goes with "background1", index 3 with "background4". "backgrounds" is an id of its
    // own that shares the first ten letters, so a test for the prefix "background" would take it
    // in too.
    static constexpr std::string_view Background1 = "background1";
    static constexpr std::string_view Background2 = "background2";
    static constexpr std::string_view Background3 = "background3";
    static constexpr std::string_view Background4 = "background4";
    static constexpr std::string_view Achievements = "achievements";
    static constexpr std::string_view NoInternet = "no-internet";
    static constexpr std::string_view Accept = "accept";
    static constexpr std::string_view PlayOffline = "play-offline";
    static constexpr std::string_view Yes = "yes";
    // Also the beginning of "no-internet" and "no-scores-yet", so ids have to be compared whole,
    // not by how they start.
    static constexpr std::string_view No = "no";
    static constexpr std::string_view LevelComplete = "level-complete";
    static constexpr std::string_view NextLevel = "next-level";
    static constexpr std::string_view RestartLevel = "restart-level";
    static constexpr std::string_view Vibration = "vibration";
    static constexpr std::string_view Loading = "loading";

    // Added after the first 35: the celebration words and the house advertisement card.
    static constexpr std::string_view WordGreat = "word-great";
    static constexpr std::string_view WordAwesome = "word-awesome";
    static constexpr std::string_view WordAmazing = "word-amazing";
    static constexpr std::string_view WordPerfect = "word-perfect";
    static constexpr std::string_view AdTag = "ad-tag";
    static constexpr std::string_view AdCloseIn = "ad-close-in";
    static constexpr std::string_view AdRewardIn = "ad-reward-in";
    static constexpr std::string_view AdNoEarlyReward = "ad-no-early-reward";
    static constexpr std::string_view AdTryBackground = "ad-try-background";
    static constexpr std::string_view AdCoolOff = "ad-cool-off";
    static constexpr std::string_view AdPickBackground = "ad-pick-background";
    static constexpr std::string_view AdPlayTheme = "ad-play-theme";
    static constexpr std::string_view AdTryTheme = "ad-try-theme";
    static constexpr std::string_view AdChooseTheme = "ad-choose-theme";
    static constexpr std::string_view AdFourRows = "ad-four-rows";
    static constexpr std::string_view AdFourRowsHow = "ad-four-rows-how";

    // The statistics screen, the best scores and the new-best line of the game-over dialog.
    static constexpr std::string_view NewBest = "new-best";
    static constexpr std::string_view Best = "best";
    static constexpr std::string_view Statistics = "statistics";
    static constexpr std::string_view GamesPlayed = "games-played";
    // Kept apart from Lines ("lines"), so either wording can be changed without touching the
    // other.
    static constexpr std::string_view LinesCleared = "lines-cleared";
    static constexpr std::string_view BestScore = "best-score";
    static constexpr std::string_view BestLevel = "best-level";
    // Here a hyphen stands before the number, unlike in "background1". An id put together from a
    // count matches for 2, 3 and 4; there is no constant for a count of 1.
    static constexpr std::string_view Clears2 = "clears-2";
    static constexpr std::string_view Clears3 = "clears-3";
    static constexpr std::string_view Clears4 = "clears-4";
    static constexpr std::string_view PiecesPlaced = "pieces-placed";
    static constexpr std::string_view TimePlayed = "time-played";
    static constexpr std::string_view BestGames = "best-games";
    static constexpr std::string_view Date = "date";
    static constexpr std::string_view NoScoresYet = "no-scores-yet";
    static constexpr std::string_view DateFormat = "date-format";
    // Added after those: the settings' second page (handling, volumes, accessibility) and the
    // decimal point of the seconds it shows.
    static constexpr std::string_view MoreOptions = "more-options";
    // Starts with "key-" like the words of the keys further down, yet belongs to the settings, so
    // that prefix does not tell the two groups apart.
    static constexpr std::string_view KeyRepeatDelay = "key-repeat-delay";
    static constexpr std::string_view KeyRepeatInterval = "key-repeat-interval";
    static constexpr std::string_view FastSoftDrop = "fast-soft-drop";
    static constexpr std::string_view MusicVolume = "music-volume";
    static constexpr std::string_view EffectsVolume = "effects-volume";
    static constexpr std::string_view BlockPatterns = "block-patterns";
    static constexpr std::string_view ContrastShadow = "contrast-shadow";
    static constexpr std::string_view FocusPause = "focus-pause";
    static constexpr std::string_view Back = "back";
    // The sign depends on the language: half a second is written 0.5 in English and 0,5 in
    // Spanish.
    static constexpr std::string_view DecimalPoint = "decimal-point";
    // How a percentage is written, {0} the number: "100%" in English, "100 %" in Spanish.
    static constexpr std::string_view PercentFormat = "percent-format";
    // The CONTROLS screen: its columns, the actions, the rebinding prompts and the words of
    // keys and buttons.
    static constexpr std::string_view Controls = "controls";
    static constexpr std::string_view Keyboard = "keyboard";
    static constexpr std::string_view Gamepad = "gamepad";
    static constexpr std::string_view Touch = "touch";
    // The six action ids name what is done, not the key or button that does it, so they stay the
    // same when a control is rebound.
    static constexpr std::string_view ActionLeft = "action-left";
    static constexpr std::string_view ActionRight = "action-right";
    static constexpr std::string_view ActionDown = "action-down";
    static constexpr std::string_view ActionTurn = "action-turn";
    static constexpr std::string_view ActionDrop = "action-drop";
    static constexpr std::string_view ActionPause = "action-pause";
    static constexpr std::string_view ResetDefaults = "reset-defaults";
    static constexpr std::string_view ChooseToRebind = "choose-to-rebind";
    static constexpr std::string_view PressKey = "press-key";
    static constexpr std::string_view PressButton = "press-button";
    static constexpr std::string_view CancelHint = "cancel-hint";
    static constexpr std::string_view KeyUp = "key-up";
    static constexpr std::string_view KeySpace = "key-space";
    static constexpr std::string_view KeyReturn = "key-return";
    static constexpr std::string_view KeyTab = "key-tab";
    static constexpr std::string_view KeyBackspace = "key-backspace";
    static constexpr std::string_view KeyLeftShift = "key-left-shift";
    static constexpr std::string_view KeyRightShift = "key-right-shift";
    // The text shortens the member's last word: "key-left-ctrl", not "key-left-control". Deriving
    // it from the member name by rule would give an id that matches no constant here. The same
    // holds for the right-hand key.
    static constexpr std::string_view KeyLeftControl = "key-left-ctrl";
    static constexpr std::string_view KeyRightControl = "key-right-ctrl";
    static constexpr std::string_view KeyLeftAlt = "key-left-alt";
    static constexpr std::string_view KeyRightAlt = "key-right-alt";
    static constexpr std::string_view PadStart = "pad-start";
    // Separate from Back ("back"), so the gamepad button can carry a word of its own.
    static constexpr std::string_view PadBack = "pad-back";
    static constexpr std::string_view PadDpadUp = "pad-dpad-up";
    static constexpr std::string_view PadDpadDown = "pad-dpad-down";
    static constexpr std::string_view PadDpadLeft = "pad-dpad-left";
    static constexpr std::string_view PadDpadRight = "pad-dpad-right";
    // The handling options at the end of the settings' second page.
    static constexpr std::string_view Gestures = "gestures";
    // British spelling in both member and text; "center-turning" would be a different id.
    static constexpr std::string_view CentreTurning = "centre-turning";
};

} // namespace Stackfall::Model
