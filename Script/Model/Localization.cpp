// Localization: identifier lookup over the record's fields.
#include "Script/Model/Localization.h"

#include "Script/Model/TextID.h"

#include <array>
#include <utility>

namespace Stackfall::Model {
namespace {

using Field = std::string Localization::*;

// Ties each text identifier to the string member that holds its text, so that reading, writing and
// listing all work from this one table. A row stores a pointer to member, not a string, so the
// table is shared by every Localization object and a lookup applies the pointer to its own object.
// The size has to grow with the rows: one row too many does not compile, while a size left too
// large fills the tail with empty identifiers and null member pointers, which a lookup must not
// dereference.
constexpr std::array<std::pair<std::string_view, Field>, 113> Fields = {{
    {TextID::NextPiece, &Localization::nextPiece},
    {TextID::Score, &Localization::score},
    {TextID::Lines, &Localization::lines},
    {TextID::Level, &Localization::level},
    {TextID::GameFinished, &Localization::gameFinished},
    {TextID::GamePaused, &Localization::gamePaused},
    {TextID::PlayAgain, &Localization::playAgain},
    {TextID::Resume, &Localization::resume},
    {TextID::NewGame, &Localization::newGame},
    {TextID::Settings, &Localization::settings},
    {TextID::Music, &Localization::music},
    {TextID::ScreenButtons, &Localization::screenButtons},
    {TextID::Theme, &Localization::theme},
    {TextID::DefaultTheme, &Localization::defaultTheme},
    {TextID::AutumnTheme, &Localization::autumnTheme},
    {TextID::SummerTheme, &Localization::summerTheme},
    {TextID::TealTheme, &Localization::tealTheme},
    {TextID::Close, &Localization::close},
    {TextID::ExtraLife, &Localization::extraLife},
    {TextID::Backgrounds, &Localization::backgrounds},
    {TextID::Background1, &Localization::background1},
    {TextID::Background2, &Localization::background2},
    {TextID::Background3, &Localization::background3},
    {TextID::Background4, &Localization::background4},
    {TextID::Achievements, &Localization::achievements},
    {TextID::NoInternet, &Localization::noInternet},
    {TextID::Accept, &Localization::accept},
    {TextID::PlayOffline, &Localization::playOffline},
    {TextID::Yes, &Localization::yes},
    {TextID::No, &Localization::no},
    {TextID::LevelComplete, &Localization::levelComplete},
    {TextID::NextLevel, &Localization::nextLevel},
    {TextID::RestartLevel, &Localization::restartLevel},
    {TextID::Vibration, &Localization::vibration},
    {TextID::Loading, &Localization::loading},
    {TextID::WordGreat, &Localization::wordGreat},
    {TextID::WordAwesome, &Localization::wordAwesome},
    {TextID::WordAmazing, &Localization::wordAmazing},
    {TextID::WordPerfect, &Localization::wordPerfect},
    {TextID::AdTag, &Localization::adTag},
    {TextID::AdCloseIn, &Localization::adCloseIn},
    {TextID::AdRewardIn, &Localization::adRewardIn},
    {TextID::AdNoEarlyReward, &Localization::adNoEarlyReward},
    {TextID::AdTryBackground, &Localization::adTryBackground},
    {TextID::AdCoolOff, &Localization::adCoolOff},
    {TextID::AdPickBackground, &Localization::adPickBackground},
    {TextID::AdPlayTheme, &Localization::adPlayTheme},
    {TextID::AdTryTheme, &Localization::adTryTheme},
    {TextID::AdChooseTheme, &Localization::adChooseTheme},
    {TextID::AdFourRows, &Localization::adFourRows},
    {TextID::AdFourRowsHow, &Localization::adFourRowsHow},
    {TextID::NewBest, &Localization::newBest},
    {TextID::Best, &Localization::best},
    {TextID::Statistics, &Localization::statistics},
    {TextID::GamesPlayed, &Localization::gamesPlayed},
    {TextID::LinesCleared, &Localization::linesCleared},
    {TextID::BestScore, &Localization::bestScore},
    {TextID::BestLevel, &Localization::bestLevel},
    {TextID::Clears2, &Localization::clears2},
    {TextID::Clears3, &Localization::clears3},
    {TextID::Clears4, &Localization::clears4},
    {TextID::PiecesPlaced, &Localization::piecesPlaced},
    {TextID::TimePlayed, &Localization::timePlayed},
    {TextID::BestGames, &Localization::bestGames},
    {TextID::Date, &Localization::date},
    {TextID::NoScoresYet, &Localization::noScoresYet},
    {TextID::DateFormat, &Localization::dateFormat},
    {TextID::MoreOptions, &Localization::moreOptions},
    {TextID::KeyRepeatDelay, &Localization::keyRepeatDelay},
    {TextID::KeyRepeatInterval, &Localization::keyRepeatInterval},
    {TextID::FastSoftDrop, &Localization::fastSoftDrop},
    {TextID::MusicVolume, &Localization::musicVolume},
    {TextID::EffectsVolume, &Localization::effectsVolume},
    {TextID::BlockPatterns, &Localization::blockPatterns},
    {TextID::ContrastShadow, &Localization::contrastShadow},
    {TextID::FocusPause, &Localization::focusPause},
    {TextID::Back, &Localization::back},
    {TextID::DecimalPoint, &Localization::decimalPoint},
    {TextID::PercentFormat, &Localization::percentFormat},
    {TextID::Controls, &Localization::controls},
    {TextID::Keyboard, &Localization::keyboard},
    {TextID::Gamepad, &Localization::gamepad},
    {TextID::Touch, &Localization::touch},
    {TextID::ActionLeft, &Localization::actionLeft},
    {TextID::ActionRight, &Localization::actionRight},
    {TextID::ActionDown, &Localization::actionDown},
    {TextID::ActionTurn, &Localization::actionTurn},
    {TextID::ActionDrop, &Localization::actionDrop},
    {TextID::ActionPause, &Localization::actionPause},
    {TextID::ResetDefaults, &Localization::resetDefaults},
    {TextID::ChooseToRebind, &Localization::chooseToRebind},
    {TextID::PressKey, &Localization::pressKey},
    {TextID::PressButton, &Localization::pressButton},
    {TextID::CancelHint, &Localization::cancelHint},
    {TextID::KeyUp, &Localization::keyUp},
    {TextID::KeySpace, &Localization::keySpace},
    {TextID::KeyReturn, &Localization::keyReturn},
    {TextID::KeyTab, &Localization::keyTab},
    {TextID::KeyBackspace, &Localization::keyBackspace},
    {TextID::KeyLeftShift, &Localization::keyLeftShift},
    {TextID::KeyRightShift, &Localization::keyRightShift},
    {TextID::KeyLeftControl, &Localization::keyLeftControl},
    {TextID::KeyRightControl, &Localization::keyRightControl},
    {TextID::KeyLeftAlt, &Localization::keyLeftAlt},
    {TextID::KeyRightAlt, &Localization::keyRightAlt},
    {TextID::PadStart, &Localization::padStart},
    {TextID::PadBack, &Localization::padBack},
    {TextID::PadDpadUp, &Localization::padDpadUp},
    {TextID::PadDpadDown, &Localization::padDpadDown},
    {TextID::PadDpadLeft, &Localization::padDpadLeft},
    {TextID::PadDpadRight, &Localization::padDpadRight},
    {TextID::Gestures, &Localization::gestures},
    {TextID::CentreTurning, &Localization::centreTurning},
}};

// Gives the lookup a string to refer to when it has no field to return. It is returned by
// reference, so it has to outlive the call, which a local or temporary string would not.
const std::string& NullText() {
    // Built on the first call and kept from then on, so it does not depend on the order in which
    // other static objects are initialised.
    static const std::string text = "<null>";
    return text;
}

} // namespace

// Walks the table for the identifier and returns a reference to the matching field of this object,
// without copying. The reference is good only as long as the object lives, and it shows whatever a
// later SetLocalizedTextForID stores in that field. Callers that need the old text must copy it.
const std::string&
Localization::GetLocalizedTextForID(std::optional<std::string_view> textID) const {
    // An absent identifier is settled here because the comparison below dereferences the optional,
    // which needs a value.
    if (!textID)
        return NullText();
    // A linear scan in table order, at most 113 comparisons. The first match wins, so a second row
    // with the same identifier would never be reached.
    for (const auto& [id, field] : Fields)
        if (id == *textID)
            return this->*field;
    // An unknown identifier gives the same text as an absent one, so the result alone does not
    // tell the two apart. A field that exists but is empty comes back as an empty string instead.
    return NullText();
}

// Uses the same table and the same first match as the getter, so a text stored here is the one
// read back. The result tells whether the identifier was known; the text itself is not checked,
// and an empty one is stored as it is.
bool Localization::SetLocalizedTextForID(std::string_view textID, std::string text) {
    for (const auto& [id, field] : Fields) {
        if (id == textID) {
            // The text was taken by value, so its buffer can be handed to the field instead of
            // being copied again.
            this->*field = std::move(text);
            return true;
        }
    }
    // No field has changed at this point. A string that the caller moved into the call is gone all
    // the same, since the parameter owned it.
    return false;
}

// Lists the identifiers in table order, the same for every object because no field's text is
// consulted. A row added to the table appears here without further work.
const std::vector<std::string_view>& Localization::Identifiers() {
    // The lambda runs once, on the first call; later calls return the same vector, so references
    // to it stay valid until the program's static objects are destroyed.
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> out;
        // Only the views are copied, not the characters, which belong to the constants the table
        // was built from.
        for (const auto& field : Fields)
            out.push_back(field.first);
        return out;
    }();
    return ids;
}

} // namespace Stackfall::Model
