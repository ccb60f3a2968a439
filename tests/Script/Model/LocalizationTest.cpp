// Text identifiers and the record of texts.
#include "Script/Model/Localization.h"
#include "Script/Model/LocalizationProvider.h"
#include "Script/Model/TextID.h"

#include <gtest/gtest.h>

#include <set>

using namespace Stackfall::Model;

namespace {

// Checks that texts are found by exact identifier and that the set of identifiers is complete.
// This hand-kept list is the yardstick: one test compares it with Localization::Identifiers() and
// then writes and reads a text through each entry. A new identifier therefore has to be added in
// both places, or the size and set comparisons fail. The provider at the end only carries a
// finished Localization to its readers.
const std::string_view AllIds[] = {
    TextID::NextPiece, TextID::Score, TextID::Lines, TextID::Level, TextID::GameFinished,
    TextID::GamePaused, TextID::PlayAgain, TextID::Resume, TextID::NewGame, TextID::Settings,
    TextID::Music, TextID::ScreenButtons, TextID::Theme, TextID::DefaultTheme, TextID::AutumnTheme,
    TextID::SummerTheme, TextID::TealTheme, TextID::Close, TextID::ExtraLife, TextID::Backgrounds,
    TextID::Background1, TextID::Background2, TextID::Background3, TextID::Background4,
    TextID::Achievements, TextID::NoInternet, TextID::Accept, TextID::PlayOffline, TextID::Yes,
    TextID::No, TextID::LevelComplete, TextID::NextLevel, TextID::RestartLevel, TextID::Vibration,
    TextID::Loading,
    // Added after the first 35.
    TextID::WordGreat, TextID::WordAwesome, TextID::WordAmazing, TextID::WordPerfect, TextID::AdTag,
    TextID::AdCloseIn, TextID::AdRewardIn, TextID::AdNoEarlyReward, TextID::AdTryBackground,
    TextID::AdCoolOff, TextID::AdPickBackground, TextID::AdPlayTheme, TextID::AdTryTheme,
    TextID::AdChooseTheme, TextID::AdFourRows, TextID::AdFourRowsHow, TextID::NewBest, TextID::Best,
    TextID::Statistics, TextID::GamesPlayed, TextID::LinesCleared, TextID::BestScore,
    TextID::BestLevel, TextID::Clears2, TextID::Clears3, TextID::Clears4, TextID::PiecesPlaced,
    TextID::TimePlayed, TextID::BestGames, TextID::Date, TextID::NoScoresYet, TextID::DateFormat,
    // The settings' second page.
    TextID::MoreOptions, TextID::KeyRepeatDelay, TextID::KeyRepeatInterval, TextID::FastSoftDrop,
    TextID::MusicVolume, TextID::EffectsVolume, TextID::BlockPatterns, TextID::ContrastShadow,
    TextID::FocusPause, TextID::Back, TextID::DecimalPoint, TextID::PercentFormat,
    // The CONTROLS screen.
    TextID::Controls, TextID::Keyboard, TextID::Gamepad, TextID::Touch, TextID::ActionLeft,
    TextID::ActionRight, TextID::ActionDown, TextID::ActionTurn, TextID::ActionDrop,
    TextID::ActionPause, TextID::ResetDefaults, TextID::ChooseToRebind, TextID::PressKey,
    TextID::PressButton, TextID::CancelHint, TextID::KeyUp, TextID::KeySpace, TextID::KeyReturn,
    TextID::KeyTab, TextID::KeyBackspace, TextID::KeyLeftShift, TextID::KeyRightShift,
    TextID::KeyLeftControl, TextID::KeyRightControl, TextID::KeyLeftAlt, TextID::KeyRightAlt,
    TextID::PadStart, TextID::PadBack, TextID::PadDpadUp, TextID::PadDpadDown, TextID::PadDpadLeft,
    TextID::PadDpadRight,
    // The handling options.
    TextID::Gestures, TextID::CentreTurning};

} // namespace

// The lookup is exact: another case, a leading space, an empty identifier or an absent one finds
// nothing. The answer is then the literal text "<null>", not a null pointer, so a caller can show
// it without a check.
TEST(Localization, IdentifiersYieldTheirTextsAndAnythingElseNull) {
    const Localization english;
    struct Case {
        std::optional<std::string_view> id;
        const char* text;
    };
    const Case cases[] = {{"next", "NEXT"},
                          {"extra-life", "CONTINUE WITH AD"},
                          {"play-offline", "PLAY OFFLINE?"},
                          {"background4", "CYBER CITY"},
                          {"loading", "LOADING..."},
                          {"Next", "<null>"},
                          {" next", "<null>"},
                          {"", "<null>"},
                          {std::nullopt, "<null>"},
                          {"background-5", "<null>"}};
    for (const auto& c : cases)
        EXPECT_EQ(english.GetLocalizedTextForID(c.id), c.text) << c.id.value_or("(absent)");

    // An empty text is a real value and comes back as it is; only an unknown identifier yields the
    // marker.
    Localization configured;
    configured.vibration = "";
    EXPECT_EQ(configured.GetLocalizedTextForID(TextID::Vibration), "");
}

TEST(Localization, EveryIdentifierIsListedOnceAndCanBeTranslated) {
    const auto& listed = Localization::Identifiers();
    const std::set<std::string_view> ids(std::begin(AllIds), std::end(AllIds));
    // A set drops repeats, so equal sizes mean that no identifier stands twice in AllIds.
    EXPECT_EQ(ids.size(), std::size(AllIds));
    // The size is compared apart from the contents because turning the list into a set would hide
    // a repeated entry.
    EXPECT_EQ(listed.size(), ids.size());
    EXPECT_EQ(std::set<std::string_view>(listed.begin(), listed.end()), ids);

    const Localization english;
    Localization translated;
    // Each identifier gets a text made from itself, such as "*yes" for "yes", so no two fields
    // hold the same value.
    for (auto id : AllIds) {
        EXPECT_NE(english.GetLocalizedTextForID(id), "<null>") << id;
        EXPECT_TRUE(translated.SetLocalizedTextForID(id, std::string("*") + std::string(id)));
    }
    // Reading waits until the writing loop is done. If two identifiers shared a field, the later
    // write would have replaced the earlier text, which a check straight after each write would
    // miss.
    for (auto id : AllIds) // each field is its own
        EXPECT_EQ(translated.GetLocalizedTextForID(id), std::string("*") + std::string(id));
    EXPECT_FALSE(translated.SetLocalizedTextForID("background-5", "X"));
    EXPECT_FALSE(translated.SetLocalizedTextForID("", "X"));

    // The provider gets its own copy of the translated texts, held as const.
    LocalizationProvider provider{std::make_shared<const Localization>(translated)};
    EXPECT_EQ(provider.currentLocalization->GetLocalizedTextForID("yes"), "*yes");
}
