// The preference file's text: any bytes parse or are refused without a fault; parsed values
// written and parsed again are the same values; and every reader of a preference (the settings,
// the window's place) takes them.
#include "FuzzInput.h"
#include "Script/Model/Settings.h"
#include "app/WindowMemory.h"
#include "engine/storage/Preferences.h"

#include <variant>

namespace {

using Engine::Storage::Preferences;

// Puts the values in the memory store, as loading the file would.
void Install(const Preferences::Values& values) {
    Preferences::UseMemory();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            Preferences::SetInt(key, *number);
        else
            Preferences::SetString(key, std::get<std::string>(value));
    }
}

void ReadEverySetting() {
    using Stackfall::Model::Settings;
    volatile bool sink = Settings::MusicEnabled() || Settings::VibrationEnabled() ||
                         Settings::ScreenButtonsEnabled() ||
                         Settings::Theme() == Settings::ThemeType::Teal ||
                         Stackfall::WindowMemory::Load().has_value();
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    std::string error;
    const auto values = Preferences::Parse(input.Text(), error);
    Fuzz::Require(values.has_value() == error.empty());
    if (!values)
        return 0;
    const std::string written = Preferences::Serialize(*values);
    const auto again = Preferences::Parse(written, error);
    Fuzz::Require(again.has_value());
    // Texts that are not UTF-8 are written with replacement characters, so compare the
    // written forms, which must then stay the same.
    Fuzz::Require(Preferences::Serialize(*again) == written);
    Install(*values);
    ReadEverySetting();
    return 0;
}
