// The player's settings: music, vibration, colour theme and on-screen buttons. Every value
// lives in the preference store only: a read asks the store, a write stores, flushes and then
// raises changedEvent, so a handler that reads the store sees the new value.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Stackfall::Model {

class Settings {
public:
    enum class ThemeType : std::int32_t { Default = 0, Autumn = 1, Summer = 2, Teal = 3 };
    using SettingsDelegate = std::function<void()>;

    static constexpr std::string_view MusicEnabledKey = "Stackfall.settings.musicEnabled";
    static constexpr std::string_view ScreenButtonsEnabledKey =
        "Stackfall.settings.screenButtonsEnabled";
    static constexpr std::string_view VibrationEnabledKey = "Stackfall.settings.vibrationEnabled";
    static constexpr std::string_view ThemeTypeKey = "Stackfall.settings.themeType";

    // Raised after every write. Subscribers keep the connection that Add returns (or a
    // ScopedConnection) and remove their handler when they go away.
    static inline Engine::Event<> changedEvent;

    Settings() = delete;

    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
    static bool ScreenButtonsEnabled();
    static void SetScreenButtonsEnabled(bool value);
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);
    // Stored as the enumerator's name; a text that is none of the four names reads as Default.
    static ThemeType Theme();
    static void SetTheme(ThemeType value);

    // "Default", "Autumn", "Summer" or "Teal".
    static std::string_view ThemeTypeName(ThemeType type);
    // Exact, case-sensitive match of one of the four names.
    static std::optional<ThemeType> ParseThemeType(std::string_view name);
};

} // namespace Stackfall::Model
