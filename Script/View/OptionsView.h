// OptionsView: the settings' second page, opened from the settings dialog's "more options"
// button: how fast held keys repeat, what holding the down key does, the music and effects
// volumes, block patterns, the high-contrast shadow, pausing when the window loses the focus,
// touch gestures on the board and turning about the centre. Each change is written at once to
// Settings and confirmed by the toggles' sounds, as on the first page. The values are read from
// Settings whenever the page is shown.
#pragma once

#include "Script/Model/Settings.h"
#include "Script/View/INavigableDialog.h"
#include "Script/View/ModalView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Ui {
class Button;
class Label;
class Toggle;
} // namespace Engine::Ui

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::Model {
struct LocalizationProvider;
}

namespace Stackfall::View {

class OptionsView : public ModalView, public INavigableDialog {
public:
    // A value that moves in steps: a "less" and a "more" button around its shown value.
    struct Stepper {
        Engine::Ui::Button* less = nullptr;
        Engine::Ui::Button* more = nullptr;
        Engine::Ui::Label* value = nullptr;
    };
    enum StepperIndex { KeyRepeatDelay, KeyRepeatInterval, MusicVolume, EffectsVolume };
    static constexpr std::size_t StepperCount = 4;

    // Scene configuration. A missing reference skips what needs it.
    std::array<Stepper, StepperCount> steppers;
    Engine::Ui::Toggle* fastSoftDropToggle = nullptr;
    Engine::Ui::Toggle* blockPatternsToggle = nullptr;
    Engine::Ui::Toggle* contrastShadowToggle = nullptr;
    Engine::Ui::Toggle* focusPauseToggle = nullptr;
    Engine::Ui::Toggle* gesturesToggle = nullptr;
    Engine::Ui::Toggle* centreTurningToggle = nullptr;
    Engine::Ui::Button* backButton = nullptr;
    Audio::AudioPlayer* audioPlayer = nullptr;
    // For the decimal point of the seconds.
    Model::LocalizationProvider* localizationProvider = nullptr;

    void Awake() override;

    // "0.18 s" with the language's decimal point.
    static std::string SecondsText(std::int32_t milliseconds, std::string_view decimalPoint);
    // `format` with {0} for the number, as the localization writes it ("{0}%").
    static std::string PercentText(std::int32_t percent, std::string_view format);

    bool IsOpen() const override;
    void AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const override;
    Engine::Ui::Selectable* ClosingControl() const override;

private:
    void OnShow() override;
    void WireStepper(StepperIndex index);
    void Step(StepperIndex index, int direction);
    void WireToggle(Engine::Ui::Toggle* toggle, void (*write)(bool));
    void Refresh();
    std::string ValueText(StepperIndex index, std::int32_t value) const;
};

} // namespace Stackfall::View
