// SettingsView: wiring the toggles and the close button.
#include "Script/View/SettingsView.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/Shared/PointerHandler.h"
#include "Script/View/OptionsView.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Stackfall::View {

using Model::Settings;

// Connects the first settings page to Settings: each toggle takes its stored state, then gets a
// handler that writes changes back and plays a sound. The page can give way to the options page
// and return when that one closes. It ends its setup hidden.
void SettingsView::Awake() {
    if (musicToggle) {
        // The state is set before the handler is added, so loading it neither writes the setting
        // nor plays a sound.
        musicToggle->SetIsOn(Settings::MusicEnabled());
        musicToggle->onValueChanged.Add([this](bool value) {
            Settings::SetMusicEnabled(value);
            PlayToggleAudioClip(value);
        });
    }
    if (vibrationToggle) {
        vibrationToggle->SetIsOn(Settings::VibrationEnabled());
        vibrationToggle->onValueChanged.Add([this](bool value) {
            Settings::SetVibrationEnabled(value);
            PlayToggleAudioClip(value);
            if (value)
                Engine::Device::Vibrate();
        });
    }
    ConfigureThemeToggle(defaultThemeToggle, Settings::ThemeType::Default);
    ConfigureThemeToggle(autumnThemeToggle, Settings::ThemeType::Autumn);
    ConfigureThemeToggle(summerThemeToggle, Settings::ThemeType::Summer);
    ConfigureThemeToggle(tealThemeToggle, Settings::ThemeType::Teal);
    if (closeButton) {
        closeButton->onClick.Add([this] { Close(); });
        if (auto* handler = closeButton->Object().GetComponent<Shared::PointerHandler>())
            handler->onPointerDown.Add([this] {
                if (audioPlayer)
                    audioPlayer->PlayResumeClip();
            });
    }
    if (moreButton)
        moreButton->onClick.Add([this] { OpenOptions(); });
    Hide();
}

void SettingsView::OpenOptions() {
    if (!optionsView)
        return;
    Hide();
    // Reactivates the object directly instead of calling Show, which would replace the callback
    // this page was opened with; Close still needs it after the return.
    optionsView->Show([this] { Object().SetActive(true); });
}

void SettingsView::ConfigureThemeToggle(Engine::Ui::Toggle* themeToggle,
                                        Settings::ThemeType themeType) {
    if (!themeToggle)
        return;
    themeToggle->SetIsOn(Settings::Theme() == themeType);
    themeToggle->onValueChanged.Add([this, themeType](bool value) {
        // Only the toggle being switched on acts, so one going off as the theme changes neither
        // writes a theme nor adds a second sound.
        if (!value)
            return;
        Settings::SetTheme(themeType);
        if (audioPlayer)
            audioPlayer->PlayToggleOnClip();
    });
}

void SettingsView::PlayToggleAudioClip(bool enabled) {
    if (!audioPlayer)
        return;
    if (enabled)
        audioPlayer->PlayToggleOnClip();
    else
        audioPlayer->PlayToggleOffClip();
}

} // namespace Stackfall::View
