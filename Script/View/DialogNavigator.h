// DialogNavigator: keyboard and gamepad use of the play screen's dialogs. While a dialog is
// open it shows a focus ring on one of its buttons or toggles; arrows and the D-pad move it, as
// does the mouse moving over a control; Return, Space and the pad's A press the focused
// control, Escape, Start and the pad's B take the dialog's closing choice: the alert dialog's
// "resume" or "close" button (the pause menu, the background chooser), the settings dialog's
// close button. The bound pause key and pad button do too, so that the key that opened the
// pause menu also closes it. The game-over, level-complete and play-offline menus have no closing
// choice: only a choice closes them. A newly opened dialog focuses its first control, or the alert
// dialog's focus choice (AlertView::SetFocusChoice); back from one of the further dialogs to a
// dialog that stayed as it was, the focus is where it was. While the
// alert dialog holds its choices (AlertView::HoldChoices) the keys that choose do nothing.
//
// Keys that go down while a dialog is open are consumed, so the falling piece never sees
// them. That only works when this component updates before the game controller reads its
// keys: the play scene creates the navigator's object first (components update in creation
// order) and wires the dialogs into it afterwards.
#pragma once

#include "Script/View/FocusRing.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/ui/FocusNavigator.h"

#include <string>
#include <vector>

class LevelCompletePanel;

namespace Engine::Ui {
class Selectable;
}

namespace Stackfall::View {

class AlertButtonView;
class AlertView;
class INavigableDialog;
class SettingsView;

class DialogNavigator : public Engine::Component {
public:
    // Scene configuration; a missing dialog is simply never open. When several are open the
    // settings dialog comes first, then the alert dialog, then the level-complete panel.
    AlertView* alertView = nullptr;
    SettingsView* settingsView = nullptr;
    LevelCompletePanel* levelCompletePanel = nullptr;
    // Further dialogs, before all of the above when open (they open over them), in this order.
    std::vector<INavigableDialog*> dialogs;
    // The alert buttons that Escape takes, by text identifier.
    std::vector<std::string> closingChoices = {"resume", "close"};
    Engine::Color focusColor = FocusRing::DefaultColor;

    // Reads the pause bindings now and again whenever the settings change.
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    bool AnyDialogOpen() const;
    // One of `dialogs` is open.
    bool OtherDialogOpen() const { return OpenOther() != nullptr; }
    // The control with the focus (null while no dialog is open).
    Engine::SceneObject* Focused() const { return _focused.Get(); }

private:
    enum class Open { None, Settings, Alert, Panel, Other };
    struct Control {
        Engine::SceneObject* object = nullptr;
        Engine::Ui::Selectable* selectable = nullptr;
    };

    Open OpenDialog() const;
    // The open one of `dialogs`, if any.
    INavigableDialog* OpenOther() const;
    unsigned ContentVersion(Open dialog) const;
    // The open dialog's controls into _controls (buffers reused: read every frame).
    void CollectControls(Open dialog);
    Engine::SceneObject* ClosingChoice(Open dialog) const;
    void FollowDialog(Open dialog, const std::vector<Control>& controls);
    // The alert dialog's control that its menu asks the focus to start on, if any.
    Engine::SceneObject* AlertFocusChoice(const std::vector<Control>& controls) const;
    void MoveFocus(const std::vector<Control>& controls, Engine::Ui::FocusCommand command);
    void FocusUnder(Engine::Vector2 screenPoint, const std::vector<Control>& controls);
    // Presses and releases the control as a tap would, so its own rules apply (interactable,
    // toggle groups, press sounds).
    static void Press(Engine::SceneObject& control);
    void PlaceRing();
    Engine::SceneObject& Ring();
    void ReadPauseBindings();
    bool PauseKeyDown() const;

    Open _open = Open::None;
    unsigned _version = 0;
    // The dialog under the open one of `dialogs`, as it was when that one opened.
    struct Covered {
        Open open = Open::None;
        unsigned version = 0;
        Engine::Ref<Engine::SceneObject> focused;
    };
    Covered _covered;
    Engine::Ref<Engine::SceneObject> _focused;
    Engine::Ref<Engine::SceneObject> _ring;
    std::vector<Control> _controls;
    std::vector<Engine::SceneObject*> _candidates;
    std::vector<AlertButtonView*> _alertButtons;
    std::vector<Engine::Ui::Selectable*> _otherControls;
    Engine::Key _pauseKey = Engine::Key::P;
    Engine::Key _pauseButton = Engine::Key::GamepadStart;
    Engine::ScopedConnection _settingsConnection;
};

} // namespace Stackfall::View
