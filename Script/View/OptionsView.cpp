// OptionsView: the steppers, the toggles and the back button.
#include "Script/View/OptionsView.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/Model/LocalizationProvider.h"
#include "Script/Model/TextID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Stackfall::View {

using Model::Settings;

namespace {

// Runs a page of steppers and toggles that edit Settings directly. A table gives each stepper its
// steps, getter and setter, so one path serves them all, while a toggle receives its setter when
// it is wired. A click writes the setting first, then updates what is shown and plays a sound. The
// page keeps no values of its own: opening it rereads them through Refresh.
struct StepperSetting {
    const Settings::Steps* steps;
    std::int32_t (*read)();
    void (*write)(std::int32_t);
    bool seconds;
};

const StepperSetting& SettingOf(OptionsView::StepperIndex index) {
    // Rows are picked by enum value, so their order must match StepperIndex, and the index is not
    // range-checked. The table is static because callers get a reference into it.
    static const StepperSetting settings[OptionsView::StepperCount] = {
        {&Settings::KeyRepeatDelaySteps, Settings::KeyRepeatDelayMs, Settings::SetKeyRepeatDelayMs,
         true},
        {&Settings::KeyRepeatIntervalSteps, Settings::KeyRepeatIntervalMs,
         Settings::SetKeyRepeatIntervalMs, true},
        {&Settings::VolumeSteps, Settings::MusicVolume, Settings::SetMusicVolume, false},
        {&Settings::VolumeSteps, Settings::EffectsVolume, Settings::SetEffectsVolume, false},
    };
    return settings[index];
}

} // namespace

void OptionsView::Awake() {
    for (std::size_t i = 0; i < StepperCount; ++i)
        WireStepper(static_cast<StepperIndex>(i));
    WireToggle(fastSoftDropToggle, Settings::SetFastSoftDrop);
    WireToggle(blockPatternsToggle, Settings::SetBlockPatterns);
    WireToggle(contrastShadowToggle, Settings::SetHighContrastShadow);
    WireToggle(focusPauseToggle, Settings::SetPauseOnFocusLoss);
    WireToggle(gesturesToggle, Settings::SetGestures);
    WireToggle(centreTurningToggle, Settings::SetCentreTurning);
    if (backButton)
        backButton->onClick.Add([this] { Close(); });
    // Hide, not Close, puts the page in its closed starting state, since Close would go on to the
    // callback.
    Hide();
}

void OptionsView::WireStepper(StepperIndex index) {
    const Stepper& stepper = steppers[index];
    if (stepper.less)
        stepper.less->onClick.Add([this, index] { Step(index, -1); });
    if (stepper.more)
        stepper.more->onClick.Add([this, index] { Step(index, +1); });
}

void OptionsView::Step(StepperIndex index, int direction) {
    const StepperSetting& setting = SettingOf(index);
    // Starts from the stored value rather than the label's text, so a missing label does not stop
    // the stepper from working.
    const std::int32_t value = setting.steps->Next(setting.read(), direction);
    setting.write(value);
    if (steppers[index].value)
        steppers[index].value->text = ValueText(index, value);
    if (audioPlayer) {
        if (direction > 0)
            audioPlayer->PlayToggleOnClip();
        else
            audioPlayer->PlayToggleOffClip();
    }
}

void OptionsView::WireToggle(Engine::Ui::Toggle* toggle, void (*write)(bool)) {
    if (!toggle)
        return;
    toggle->onValueChanged.Add([this, write](bool value) {
        // The setting is written before the audio check, so without a player only the sound is
        // lost.
        write(value);
        if (!audioPlayer)
            return;
        if (value)
            audioPlayer->PlayToggleOnClip();
        else
            audioPlayer->PlayToggleOffClip();
    });
}

void OptionsView::Refresh() {
    for (std::size_t i = 0; i < StepperCount; ++i) {
        const auto index = static_cast<StepperIndex>(i);
        if (steppers[i].value)
            steppers[i].value->text = ValueText(index, SettingOf(index).read());
    }
    const std::pair<Engine::Ui::Toggle*, bool (*)()> toggles[] = {
        {fastSoftDropToggle, Settings::FastSoftDrop},
        {blockPatternsToggle, Settings::BlockPatterns},
        {contrastShadowToggle, Settings::HighContrastShadow},
        {focusPauseToggle, Settings::PauseOnFocusLoss},
        {gesturesToggle, Settings::Gestures},
        {centreTurningToggle, Settings::CentreTurning}};
    // Setting these with notification would run the handlers from WireToggle, writing each value
    // back and playing a sound as the page opens.
    for (const auto& [toggle, read] : toggles)
        if (toggle)
            toggle->SetIsOnWithoutNotify(read());
}

std::string OptionsView::ValueText(StepperIndex index, std::int32_t value) const {
    const Model::Localization* texts =
        localizationProvider ? localizationProvider->currentLocalization.get() : nullptr;
    // Without a provider or a current localization the built-in pieces still give readable text,
    // such as "70%" or "0.18 s".
    if (!SettingOf(index).seconds)
        return PercentText(value, texts ? texts->GetLocalizedTextForID(Model::TextID::PercentFormat)
                                        : "{0}%");
    return SecondsText(value,
                       texts ? texts->GetLocalizedTextForID(Model::TextID::DecimalPoint) : ".");
}

std::string OptionsView::SecondsText(std::int32_t milliseconds, std::string_view decimalPoint) {
    // Rounds to the nearest hundredth of a second, for values of zero or more: 175 ms becomes 18
    // and reads 0.18 s, 1234 ms becomes 123 and reads 1.23 s.
    const std::int32_t hundredths = (milliseconds + 5) / 10;
    std::string text = std::to_string(hundredths / 100);
    text += decimalPoint;
    // The two decimals are written digit by digit so that zeros stay: 1050 ms is 105 hundredths,
    // giving 1, then 0 and 5, for 1.05 s.
    text += static_cast<char>('0' + hundredths / 10 % 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text + " s";
}

std::string OptionsView::PercentText(std::int32_t percent, std::string_view format) {
    std::string text(format);
    // Only the first placeholder is replaced; a format without one comes back unchanged and shows
    // no number.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(percent));
    return text;
}

// Show calls this before it activates the object, so the page appears with current values.
void OptionsView::OnShow() {
    Refresh();
}

bool OptionsView::IsOpen() const {
    return Object().ActiveInHierarchy();
}

void OptionsView::AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const {
    // Buttons that are not set go in as null, which the navigator's contract allows.
    const auto addStepper = [&](StepperIndex index) {
        controls.push_back(steppers[index].less);
        controls.push_back(steppers[index].more);
    };
    // Top to bottom, as on the page.
    addStepper(KeyRepeatDelay);
    addStepper(KeyRepeatInterval);
    controls.push_back(fastSoftDropToggle);
    addStepper(MusicVolume);
    addStepper(EffectsVolume);
    controls.push_back(blockPatternsToggle);
    controls.push_back(contrastShadowToggle);
    controls.push_back(focusPauseToggle);
    controls.push_back(gesturesToggle);
    controls.push_back(centreTurningToggle);
    controls.push_back(backButton);
}

Engine::Ui::Selectable* OptionsView::ClosingControl() const {
    return backButton;
}

} // namespace Stackfall::View
