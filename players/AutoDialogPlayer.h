// The built-in player's answers to the play screen's dialogs, so that --autoplay plays on for
// hours: "next-level" at a level's end, "extra-life" at game over while a rewarded
// advertisement is ready (else "play-again"), "yes" to playing offline, "resume" in the pause
// menu, "close" in the background chooser, the settings dialog and the screens opened from
// the pause menu after them. An interstitial is closed
// as soon as it allows; a rewarded advertisement is watched to its end.
//
// It answers as a person with a keyboard would: it waits a moment after a dialog appears,
// moves the dialog's focus with the Down arrow until the choice has it, and presses Return
// (Escape for the settings dialog and those screens). A DialogChooser, when set, takes the choices
// instead (the flows player); the keys that carry them are the same. Keys go through Engine::Input,
// one key per frame, released in the next, so they must be down before the dialogs read them: the
// scene creates this component before the dialog navigator.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Stackfall::View {
class AlertView;
class DialogNavigator;
class SettingsView;
} // namespace Stackfall::View

namespace Stackfall {

class DialogChooser;

class AutoDialogPlayer : public Engine::Component {
public:
    // A person reads a dialog before choosing (half a second at 60 frames per second), and
    // keys are pressed with a short gap. Counted in this component's frames, which no clock
    // change can stretch.
    static constexpr int ReadFrames = 30;
    static constexpr int KeyGapFrames = 6;
    // Focus moves before giving up on reaching a choice and trying again from the start.
    static constexpr int MaxFocusMoves = 16;

    // Set by the scene. Without the navigator no key can reach a choice, so nothing is done.
    View::AlertView* alertView = nullptr;
    View::SettingsView* settingsView = nullptr;
    View::DialogNavigator* navigator = nullptr;
    DialogChooser* chooser = nullptr; // null: the steady answers above

    void Update() override;
    void OnDisable() override { ReleaseKey(); }

    // The alert dialog's choice that the player takes now (its text identifier), or none while
    // the dialog is closed. Among the choices that respond; a chooser's, when it names one.
    std::optional<std::string> ChoiceInAlert() const;
    // Dialog choices pressed so far.
    int ChoicesMade() const { return _choicesMade; }

private:
    // What is on screen, as far as the answer goes; a change restarts the reading time.
    struct Seen {
        enum class What { Nothing, Advertisement, Settings, Alert, Other } what = What::Nothing;
        unsigned menuVersion = 0;
        bool operator==(const Seen&) const = default;
    };

    Seen Look() const;
    void Answer(const Seen& seen);
    void AnswerAdvertisement();
    void AnswerSettings();
    void AnswerAlert();
    // Moves the focus one step towards `target` or presses it once it has the focus; true
    // when it pressed.
    bool FocusAndPress(Engine::SceneObject& target);
    // The alert's choices whose buttons respond now, in menu order.
    std::vector<std::string> UsableChoices() const;
    std::optional<std::string> SteadyChoice(const std::vector<std::string>& ids) const;
    void NoteChoice(const std::string& choice);
    Engine::SceneObject* AlertButtonObject(const std::string& textID) const;
    bool InterstitialOnScreen() const;
    void Press(Engine::Key key);
    void ReleaseKey();

    Engine::Key _heldKey = Engine::Key::None;
    Seen _seen;
    int _framesSeen = 0;       // since what is on screen last changed
    int _framesSincePress = 0; // since the last key
    int _focusMoves = 0;
    int _focusTries = 0;        // reading again after MaxFocusMoves; odd tries move Right
    bool _cardAnswered = false; // the chooser was asked about the advertisement on screen
    std::optional<std::string> _alertChoice; // taken for the alert dialog on screen
    int _choicesMade = 0;
};

} // namespace Stackfall
