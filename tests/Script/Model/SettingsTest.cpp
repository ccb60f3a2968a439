// Settings over the preference store: defaults, encodings, flush and the change event.
#include "Script/Model/Settings.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

using Engine::Storage::Preferences;
using Stackfall::Model::Settings;
using Theme = Stackfall::Model::Settings::ThemeType;

// Checks how settings are read from and written to the preference store. Tests start with a
// TemporaryStorage, and those that loop make a new one per case, so a value stored by one case
// does not reach the next. Reading tests put raw values into Preferences and ask Settings what it
// makes of them; writing tests go through the setters. Unusable values fall back to a default or
// to false and raise no error.
TEST(Settings, FreshInstallationDefaults) {
    Stackfall::Testing::TemporaryStorage storage;
    EXPECT_TRUE(Settings::MusicEnabled());
    EXPECT_TRUE(Settings::VibrationEnabled());
    EXPECT_FALSE(Settings::ScreenButtonsEnabled());
    EXPECT_EQ(Settings::Theme(), Theme::Default);
}

// Music and vibration are on by default, yet a stored 2 or -1 reads as off: the default counts
// only when nothing is stored.
TEST(Settings, StoredFlagsReadAsTrueOnlyForOne) {
    struct Case {
        int stored;
        bool reads;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Stackfall::Testing::TemporaryStorage storage;
        Preferences::SetInt(Settings::MusicEnabledKey, c.stored);
        Preferences::SetInt(Settings::VibrationEnabledKey, c.stored);
        Preferences::SetInt(Settings::ScreenButtonsEnabledKey, c.stored);
        EXPECT_EQ(Settings::MusicEnabled(), c.reads) << c.stored;
        EXPECT_EQ(Settings::VibrationEnabled(), c.reads) << c.stored;
        EXPECT_EQ(Settings::ScreenButtonsEnabled(), c.reads) << c.stored;
    }
}

// The name must match in full and in case. Anything else reads as Default, including the text "1",
// so a theme's number is not a way to store it.
TEST(Settings, ThemeIsStoredByNameAndParsedExactly) {
    struct Case {
        const char* stored;
        Theme reads;
    };
    const Case cases[] = {{"Autumn", Theme::Autumn},  {"Summer", Theme::Summer},
                          {"Teal", Theme::Teal},      {"Default", Theme::Default},
                          {"autumn", Theme::Default}, {"", Theme::Default},
                          {"Winter", Theme::Default}, {"1", Theme::Default}};
    for (const auto& c : cases) {
        Stackfall::Testing::TemporaryStorage storage;
        Preferences::SetString(Settings::ThemeTypeKey, c.stored);
        EXPECT_EQ(Settings::Theme(), c.reads) << c.stored;
    }
    Stackfall::Testing::TemporaryStorage storage;
    Preferences::SetInt(Settings::ThemeTypeKey, 3); // a number is not a theme text
    EXPECT_EQ(Settings::Theme(), Theme::Default);
    Settings::SetTheme(Theme::Teal);
    EXPECT_EQ(Preferences::GetString(Settings::ThemeTypeKey), "Teal");
}

TEST(Settings, EveryWriteFlushesThenRaisesTheEvent) {
    Stackfall::Testing::TemporaryStorage storage;
    std::vector<bool> seen;
    // The handler reads the setting back, so seen shows that the new value is already in place
    // when the event comes. The event is static and outlives the test, while the handler writes to
    // the local seen; connection is declared after seen so that it is destroyed first.
    Engine::ScopedConnection connection(Settings::changedEvent, Settings::changedEvent.Add([&] {
        seen.push_back(Settings::VibrationEnabled());
    }));
    Settings::SetVibrationEnabled(false);
    Settings::SetVibrationEnabled(false); // the same value still counts as a write
    ASSERT_EQ(seen, (std::vector<bool>{false, false}));

    Settings::SetMusicEnabled(false);
    Settings::SetScreenButtonsEnabled(true);
    Settings::SetTheme(Theme::Summer);
    // Two vibration writes and the three setters above make five events.
    EXPECT_EQ(seen.size(), 5u);
    storage.Restart(); // written to disk, not just to memory
    EXPECT_FALSE(Settings::MusicEnabled());
    EXPECT_FALSE(Settings::VibrationEnabled());
    EXPECT_TRUE(Settings::ScreenButtonsEnabled());
    EXPECT_EQ(Settings::Theme(), Theme::Summer);
    // The second argument, 7, keeps a stored 0 apart from a missing entry.
    EXPECT_EQ(Preferences::GetInt(Settings::MusicEnabledKey, 7), 0);

    connection.Disconnect(); // a subscriber that goes away is no longer called
    Settings::SetMusicEnabled(true);
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Settings, PlayersAdditionsDefaultToTheGameAsItPlaysWithoutThem) {
    Stackfall::Testing::TemporaryStorage storage;
    EXPECT_EQ(Settings::KeyRepeatDelayMs(), 180);
    EXPECT_EQ(Settings::KeyRepeatIntervalMs(), 70);
    EXPECT_FALSE(Settings::FastSoftDrop());
    EXPECT_EQ(Settings::MusicVolume(), 100);
    EXPECT_EQ(Settings::EffectsVolume(), 100);
    EXPECT_FALSE(Settings::BlockPatterns());
    EXPECT_FALSE(Settings::HighContrastShadow());
    EXPECT_FALSE(Settings::PauseOnFocusLoss()); // not a desktop window
    // This flag belongs to the device and not to the storage, so it has to be set back by hand or
    // later tests would see a desktop window. A failed EXPECT does not end the test, so the reset
    // still runs.
    Engine::Device::SetDesktopWindow(true);
    EXPECT_TRUE(Settings::PauseOnFocusLoss());
    Engine::Device::SetDesktopWindow(false);
}

// A value counts only if it is within the range and on a step. The delay runs from 80 to 300 in
// steps of 20: 90 lies between steps, 60 and 320 lie outside, and all three read as 180. A volume
// of 0 is on a step and is kept, so it is not taken for a missing value.
TEST(Settings, SteppedValuesOffTheirStepsReadAsTheDefault) {
    struct Case {
        std::string_view key;
        int stored;
        int reads;
        int (*read)();
    };
    const Case cases[] = {
        {Settings::KeyRepeatDelayKey, 80, 80, Settings::KeyRepeatDelayMs},
        {Settings::KeyRepeatDelayKey, 300, 300, Settings::KeyRepeatDelayMs},
        {Settings::KeyRepeatDelayKey, 90, 180, Settings::KeyRepeatDelayMs},
        {Settings::KeyRepeatDelayKey, 60, 180, Settings::KeyRepeatDelayMs},
        {Settings::KeyRepeatDelayKey, 320, 180, Settings::KeyRepeatDelayMs},
        {Settings::KeyRepeatIntervalKey, 30, 30, Settings::KeyRepeatIntervalMs},
        {Settings::KeyRepeatIntervalKey, 0, 70, Settings::KeyRepeatIntervalMs},
        {Settings::MusicVolumeKey, 0, 0, Settings::MusicVolume},
        {Settings::MusicVolumeKey, 55, 100, Settings::MusicVolume},
        {Settings::EffectsVolumeKey, 40, 40, Settings::EffectsVolume},
        {Settings::EffectsVolumeKey, -10, 100, Settings::EffectsVolume},
        {Settings::EffectsVolumeKey, 110, 100, Settings::EffectsVolume},
    };
    for (const Case& c : cases) {
        Stackfall::Testing::TemporaryStorage storage;
        Preferences::SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.reads) << c.key << " " << c.stored;
    }
    // Stepping stays on the steps and within the range; off the steps it starts from the default.
    EXPECT_EQ(Settings::VolumeSteps.Next(100, +1), 100);
    EXPECT_EQ(Settings::VolumeSteps.Next(100, -1), 90);
    // At either end of the range a further step stays where it is.
    EXPECT_EQ(Settings::VolumeSteps.Next(0, -1), 0);
    // 95 is not a step, so the move starts from the default: 180 + 20 = 200.
    EXPECT_EQ(Settings::KeyRepeatDelaySteps.Next(95, +1), 200);
}
