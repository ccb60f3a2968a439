// The player's settings: music, vibration, colour theme and on-screen buttons. Every value
// lives in the preference store only: a read asks the store, a write stores, flushes and then
// raises changedEvent, so a handler that reads the store sees the new value.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // The player's own additions, after the four above. Each has the default that leaves the
    // game as it plays without them.
    // A whole number that moves in steps from min to max; a stored value off the steps reads as
    // the default.
    struct Steps {
        std::int32_t min, max, step, defaultValue;
        bool Holds(std::int32_t value) const {
            return value >= min && value <= max && (value - min) % step == 0;
        }
        // One step up (+1) or down (-1) from `value`, kept within min and max.
        std::int32_t Next(std::int32_t value, int direction) const;
    };
    // Milliseconds from a movement key's press to its first repeat, and between later repeats.
    static constexpr std::string_view KeyRepeatDelayKey = "Stackfall.settings.keyRepeatDelayMs";
    static constexpr Steps KeyRepeatDelaySteps{80, 300, 20, 180};
    static constexpr std::string_view KeyRepeatIntervalKey =
        "Stackfall.settings.keyRepeatIntervalMs";
    static constexpr Steps KeyRepeatIntervalSteps{30, 120, 10, 70};
    // Holding the down key: one row per repeat (false) or a fast soft drop (true).
    static constexpr std::string_view FastSoftDropKey = "Stackfall.settings.fastSoftDrop";
    // Percent, independent of the music switch and of the effects.
    static constexpr std::string_view MusicVolumeKey = "Stackfall.settings.musicVolume";
    static constexpr std::string_view EffectsVolumeKey = "Stackfall.settings.effectsVolume";
    static constexpr Steps VolumeSteps{0, 100, 10, 100};
    static constexpr std::string_view BlockPatternsKey = "Stackfall.settings.blockPatterns";
    static constexpr std::string_view HighContrastShadowKey =
        "Stackfall.settings.highContrastShadow";
    static constexpr std::string_view PauseOnFocusLossKey = "Stackfall.settings.pauseOnFocusLoss";
    // Touch gestures on the board reach the game (tap, drags, swipe down).
    static constexpr std::string_view GesturesKey = "Stackfall.settings.gestures";
    // Pieces turn about the centre of their box instead of about their first block.
    static constexpr std::string_view CentreTurningKey = "Stackfall.settings.centreTurning";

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

    static std::int32_t KeyRepeatDelayMs();
    static void SetKeyRepeatDelayMs(std::int32_t value);
    static std::int32_t KeyRepeatIntervalMs();
    static void SetKeyRepeatIntervalMs(std::int32_t value);
    static bool FastSoftDrop();
    static void SetFastSoftDrop(bool value);
    static std::int32_t MusicVolume();
    static void SetMusicVolume(std::int32_t value);
    static std::int32_t EffectsVolume();
    static void SetEffectsVolume(std::int32_t value);
    static bool BlockPatterns();
    static void SetBlockPatterns(bool value);
    static bool HighContrastShadow();
    static void SetHighContrastShadow(bool value);
    // On by default in a desktop window (Engine::Device::IsDesktopWindow), which loses the
    // focus whenever the player turns to another window; off by default elsewhere.
    static bool PauseOnFocusLoss();
    static void SetPauseOnFocusLoss(bool value);
    static bool Gestures();
    static void SetGestures(bool value);
    static bool CentreTurning();
    static void SetCentreTurning(bool value);

    // Texts under keys of the caller's (the key bindings); several written with one flush and
    // one changedEvent, so a swap of two bindings is announced once.
    static std::string Text(std::string_view key);
    static void
    SetTexts(std::initializer_list<std::pair<std::string_view, std::string_view>> texts);
    template <typename Range> static void SetTextRange(const Range& texts);

    // "Default", "Autumn", "Summer" or "Teal".
    static std::string_view ThemeTypeName(ThemeType type);
    // Exact, case-sensitive match of one of the four names.
    static std::optional<ThemeType> ParseThemeType(std::string_view name);

private:
    static void SetTextWithoutNotice(std::string_view key, std::string_view value);
    static void Written();
};

template <typename Range> void Settings::SetTextRange(const Range& texts) {
    for (const auto& [key, value] : texts)
        SetTextWithoutNotice(key, value);
    Written();
}

} // namespace Stackfall::Model
