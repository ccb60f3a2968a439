// Settings: flag and theme encodings over the preference store.
#include "Script/Model/Settings.h"

#include "Script/Shared/BoolExtension.h"
#include "Script/Shared/IntExtension.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

#include <array>
#include <utility>

namespace Stackfall::Model {
namespace {

using Engine::Storage::Preferences;

// Both directions of the theme encoding read this table. The texts are what the store holds, so
// changing one makes a stored theme of that name read as Default. The first entry is also the
// fallback of ThemeTypeName and must stay Default.
constexpr std::array<std::pair<Settings::ThemeType, std::string_view>, 4> ThemeNames = {{
    {Settings::ThemeType::Default, "Default"},
    {Settings::ThemeType::Autumn, "Autumn"},
    {Settings::ThemeType::Summer, "Summer"},
    {Settings::ThemeType::Teal, "Teal"},
}};

// Flags are kept as integers, so the default is encoded the same way before it is passed as the
// value for an absent key.
bool ReadFlag(std::string_view key, bool whenAbsent) {
    return Shared::IntExtension::BoolValue(
        Preferences::GetInt(key, Shared::BoolExtension::IntValue(whenAbsent)));
}

// The new value is not compared with the stored one, so writing the same value again still flushes
// and raises the event.
void WriteFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, Shared::BoolExtension::IntValue(value));
    Preferences::Flush();
    Settings::changedEvent.Raise();
}

std::int32_t ReadStepped(std::string_view key, const Settings::Steps& steps) {
    const std::int32_t stored = Preferences::GetInt(key, steps.defaultValue);
    // With the key delay's steps (80 to 300 by 20), a stored 190 is refused because 110 % 20 is
    // 10, and 180 is returned. The store itself is left as it was.
    return steps.Holds(stored) ? stored : steps.defaultValue;
}

// The value is stored without a check against any Steps. One that is off the steps is accepted
// here, and the matching getter then answers with the default.
void WriteInt(std::string_view key, std::int32_t value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
    Settings::changedEvent.Raise();
}

} // namespace

// Ends a write made directly through Preferences. Call it once, after the last value is stored, so
// that handlers find the whole change in place.
void Settings::Written() {
    Preferences::Flush();
    changedEvent.Raise();
}

std::int32_t Settings::Steps::Next(std::int32_t value, int direction) const {
    // A value off the steps is replaced by the default before moving, so the result lands on a
    // step again: for the key delay, 190 going up starts from 180 and gives 200.
    const std::int32_t from = Holds(value) ? value : defaultValue;
    // Only the sign of `direction` counts, and zero does not move.
    const std::int32_t next = from + (direction < 0 ? -step : direction > 0 ? step : 0);
    // Stepping past an end stays there: 300 going up would be 320 and is brought back to 300.
    return next < min ? min : next > max ? max : next;
}

bool Settings::MusicEnabled() {
    return ReadFlag(MusicEnabledKey, true);
}
void Settings::SetMusicEnabled(bool value) {
    WriteFlag(MusicEnabledKey, value);
}
bool Settings::ScreenButtonsEnabled() {
    return ReadFlag(ScreenButtonsEnabledKey, false);
}
void Settings::SetScreenButtonsEnabled(bool value) {
    WriteFlag(ScreenButtonsEnabledKey, value);
}
bool Settings::VibrationEnabled() {
    return ReadFlag(VibrationEnabledKey, true);
}
void Settings::SetVibrationEnabled(bool value) {
    WriteFlag(VibrationEnabledKey, value);
}

Settings::ThemeType Settings::Theme() {
    const auto stored = Preferences::GetString(ThemeTypeKey, ThemeTypeName(ThemeType::Default));
    // There are two ways to reach Default: an absent key yields its name from the store call, and
    // a stored text that matches no theme fails to parse.
    return ParseThemeType(stored).value_or(ThemeType::Default);
}

void Settings::SetTheme(ThemeType value) {
    Preferences::SetString(ThemeTypeKey, ThemeTypeName(value));
    Written();
}

std::int32_t Settings::KeyRepeatDelayMs() {
    return ReadStepped(KeyRepeatDelayKey, KeyRepeatDelaySteps);
}
void Settings::SetKeyRepeatDelayMs(std::int32_t value) {
    WriteInt(KeyRepeatDelayKey, value);
}
std::int32_t Settings::KeyRepeatIntervalMs() {
    return ReadStepped(KeyRepeatIntervalKey, KeyRepeatIntervalSteps);
}
void Settings::SetKeyRepeatIntervalMs(std::int32_t value) {
    WriteInt(KeyRepeatIntervalKey, value);
}
bool Settings::FastSoftDrop() {
    return ReadFlag(FastSoftDropKey, false);
}
void Settings::SetFastSoftDrop(bool value) {
    WriteFlag(FastSoftDropKey, value);
}
std::int32_t Settings::MusicVolume() {
    return ReadStepped(MusicVolumeKey, VolumeSteps);
}
void Settings::SetMusicVolume(std::int32_t value) {
    WriteInt(MusicVolumeKey, value);
}
std::int32_t Settings::EffectsVolume() {
    return ReadStepped(EffectsVolumeKey, VolumeSteps);
}
void Settings::SetEffectsVolume(std::int32_t value) {
    WriteInt(EffectsVolumeKey, value);
}
bool Settings::BlockPatterns() {
    return ReadFlag(BlockPatternsKey, false);
}
void Settings::SetBlockPatterns(bool value) {
    WriteFlag(BlockPatternsKey, value);
}
bool Settings::HighContrastShadow() {
    return ReadFlag(HighContrastShadowKey, false);
}
void Settings::SetHighContrastShadow(bool value) {
    WriteFlag(HighContrastShadowKey, value);
}
bool Settings::PauseOnFocusLoss() {
    // The default is worked out on each read and is not written back, so it follows the kind of
    // device until a choice has been stored.
    return ReadFlag(PauseOnFocusLossKey, Engine::Device::IsDesktopWindow());
}
void Settings::SetPauseOnFocusLoss(bool value) {
    WriteFlag(PauseOnFocusLossKey, value);
}
bool Settings::Gestures() {
    return ReadFlag(GesturesKey, false);
}
void Settings::SetGestures(bool value) {
    WriteFlag(GesturesKey, value);
}
bool Settings::CentreTurning() {
    return ReadFlag(CentreTurningKey, false);
}
void Settings::SetCentreTurning(bool value) {
    WriteFlag(CentreTurningKey, value);
}

std::string Settings::Text(std::string_view key) {
    // The key is used exactly as given, with no prefix added, so callers pass the full key.
    return Preferences::GetString(key, "");
}

// Neither flushes nor raises the event, which lets SetTextRange store several texts first. Whoever
// calls this must finish with Written.
void Settings::SetTextWithoutNotice(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void Settings::SetTexts(
    std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    // A braced list cannot be deduced as the template's Range, so this overload gives it a type
    // and passes it on. An empty list still flushes and raises the event once.
    SetTextRange(texts);
}

std::string_view Settings::ThemeTypeName(ThemeType type) {
    for (const auto& [theme, name] : ThemeNames)
        if (theme == type)
            return name;
    // Reached only by a value outside the enumerators. The views returned here refer to string
    // literals, so they stay valid for the whole run.
    return ThemeNames[0].second;
}

std::optional<Settings::ThemeType> Settings::ParseThemeType(std::string_view name) {
    for (const auto& [theme, themeName] : ThemeNames)
        if (themeName == name)
            return theme;
    return std::nullopt;
}

} // namespace Stackfall::Model
