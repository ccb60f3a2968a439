// ControlsView: the CONTROLS screen of the pause menu. A table of the six actions (left,
// right, down, turn, drop, pause) with the key of each on the keyboard, the button on the
// gamepad and the on-screen button for touch. Choosing a keyboard or gamepad cell waits for the
// next key or button of that device and binds it (InputBindings: a key another action holds is
// swapped); Escape, the pad's Back or choosing the cell again cancels the wait. "Reset to defaults"
// restores both devices' keys.
#pragma once

#include "Script/Input/InputBindings.h"
#include "Script/View/INavigableDialog.h"
#include "Script/View/ModalView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace Engine::Ui {
class Button;
class Label;
} // namespace Engine::Ui

namespace Stackfall::Audio {
class AudioPlayer;
}

namespace Stackfall::Model {
struct LocalizationProvider;
}

namespace Stackfall::View {

class ControlsView : public ModalView, public INavigableDialog {
public:
    using Action = InputSystem::InputBindings::Action;
    using Device = InputSystem::InputBindings::Device;

    struct Cell {
        Engine::Ui::Button* button = nullptr;
        Engine::Ui::Label* text = nullptr;
    };
    struct Row {
        Cell keyboard;
        Cell gamepad;
    };

    // Scene configuration: one row per action, in InputBindings::Actions order.
    std::array<Row, InputSystem::InputBindings::ActionCount> rows;
    Engine::Ui::Label* statusText = nullptr;
    Engine::Ui::Button* resetButton = nullptr;
    Engine::Ui::Button* closeButton = nullptr;
    Audio::AudioPlayer* audioPlayer = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;

    void Awake() override;

    // What choosing a cell does: waits for its key, or stops waiting when it already does.
    void ChooseCell(Device device, Action action);
    void BeginRebinding(Device device, Action action);
    bool IsWaiting() const { return _waiting.has_value(); }

    // The words of a key or button as the table shows them, in the current language.
    std::string KeyText(Engine::Key key) const;

    bool IsOpen() const override;
    void AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const override;
    Engine::Ui::Selectable* ClosingControl() const override;
    bool TakesKeys() const override { return IsWaiting(); }
    // Binds the first key of the waited-for device that went down this frame.
    void ReadKeys() override;

private:
    void OnShow() override;
    void OnHide() override;
    struct Waiting {
        Device device;
        Action action;
    };

    void Refresh();
    void ShowStatus();
    void EndWaiting();
    std::string Text(std::string_view id) const;

    std::optional<Waiting> _waiting;
};

} // namespace Stackfall::View
