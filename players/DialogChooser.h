// The choices of AutoDialogPlayer, when something other than its own steady answers should
// take them: the flows player, which goes through every choice at random.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Stackfall {

class DialogChooser {
public:
    virtual ~DialogChooser() = default;

    // The alert dialog's choice to take among those that respond now (text identifiers, in
    // menu order), or none for the player's own answer. Asked once each time the dialog shows
    // a new set of choices.
    virtual std::optional<std::string> ChooseInAlert(const std::vector<std::string>& choices) = 0;
    // Asked once for each rewarded advertisement on screen: close it before it pays.
    virtual bool CloseRewardedEarly() = 0;
    // A settings control to press now (one of the dialog's toggles), or null to close the
    // dialog. Asked again after every press.
    virtual Engine::SceneObject* SettingsControlToPress() = 0;
    // A choice was pressed: an alert's text identifier, "settings-close", "settings-toggle",
    // "dialog-close" (a screen opened from the pause menu after its four choices) or
    // "rewarded-closed-early".
    virtual void Chose(const std::string& choice) = 0;
};

} // namespace Stackfall
