// SettingsView: the settings dialog opened from the pause menu: music, vibration, one of four
// colour themes, and a close button. Each change is written at once to Settings (which stores
// it and announces it) and confirmed by a short sound. The panel and its controls are the
// scene's; this class only wires them. The four theme toggles are grouped by the scene so that
// exactly one is on.
#pragma once

#include "Script/Model/Settings.h"
#include "Script/View/ModalView.h"

#include <functional>

namespace Engine::Ui {
class Button;
class Label;
class Toggle;
} // namespace Engine::Ui

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::View {

class OptionsView;

class SettingsView : public ModalView {
public:
    // Scene configuration. A missing reference skips what needs it.
    Engine::Ui::Label* titleText = nullptr;
    Engine::Ui::Toggle* musicToggle = nullptr;
    Engine::Ui::Toggle* vibrationToggle = nullptr;
    Engine::Ui::Label* themeText = nullptr;
    Engine::Ui::Toggle* defaultThemeToggle = nullptr;
    Engine::Ui::Toggle* autumnThemeToggle = nullptr;
    Engine::Ui::Toggle* summerThemeToggle = nullptr;
    Engine::Ui::Toggle* tealThemeToggle = nullptr;
    // Its object also carries a PointerHandler, which plays the resume sound on the press.
    Engine::Ui::Button* closeButton = nullptr;
    Audio::AudioPlayer* audioPlayer = nullptr;
    // After the given controls: the way to the second page, which comes back here when it
    // closes (the close callback stays the one given to Show).
    Engine::Ui::Button* moreButton = nullptr;
    OptionsView* optionsView = nullptr;

    // Toggles take the stored values, then get their listeners; the dialog ends hidden. Show
    // (ModalView) does not refresh them: this dialog is the only place where these settings
    // change.
    void Awake() override;

    void PlayToggleAudioClip(bool enabled);
    void ConfigureThemeToggle(Engine::Ui::Toggle* themeToggle,
                              Model::Settings::ThemeType themeType);

private:
    void OpenOptions();
};

} // namespace Stackfall::View
