// Settings: flag and theme encodings over the preference store.
#include "Script/Model/Settings.h"

#include "Script/Shared/BoolExtension.h"
#include "Script/Shared/IntExtension.h"
#include "engine/storage/Preferences.h"

#include <array>
#include <utility>

namespace Stackfall::Model {
namespace {

using Engine::Storage::Preferences;

constexpr std::array<std::pair<Settings::ThemeType, std::string_view>, 4> ThemeNames = {{
    {Settings::ThemeType::Default, "Default"},
    {Settings::ThemeType::Autumn, "Autumn"},
    {Settings::ThemeType::Summer, "Summer"},
    {Settings::ThemeType::Teal, "Teal"},
}};

bool ReadFlag(std::string_view key, bool whenAbsent) {
    return Shared::IntExtension::BoolValue(
        Preferences::GetInt(key, Shared::BoolExtension::IntValue(whenAbsent)));
}

void Written() {
    Preferences::Flush();
    Settings::changedEvent.Raise();
}

void WriteFlag(std::string_view key, bool value) {
    Preferences::SetInt(key, Shared::BoolExtension::IntValue(value));
    Written();
}

} // namespace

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
    return ParseThemeType(stored).value_or(ThemeType::Default);
}

void Settings::SetTheme(ThemeType value) {
    Preferences::SetString(ThemeTypeKey, ThemeTypeName(value));
    Written();
}

std::string_view Settings::ThemeTypeName(ThemeType type) {
    for (const auto& [theme, name] : ThemeNames)
        if (theme == type)
            return name;
    return ThemeNames[0].second;
}

std::optional<Settings::ThemeType> Settings::ParseThemeType(std::string_view name) {
    for (const auto& [theme, themeName] : ThemeNames)
        if (themeName == name)
            return theme;
    return std::nullopt;
}

} // namespace Stackfall::Model
