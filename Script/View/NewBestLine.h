// NewBestLine: a line under the alert dialog's title that marks a new best score on the
// game-over dialog, leaving its title and choices as they are. It belongs to the menu it was
// shown with: once the dialog is cleared for another menu (or hidden) the line hides itself.
#pragma once

#include "engine/core/Component.h"

namespace Stackfall::View {

class AlertView;

class NewBestLine : public Engine::Component {
public:
    AlertView* alertView = nullptr; // set by the scene

    // Starts hidden.
    void Awake() override;
    void LateUpdate() override;

    // Shows the line with the menu now in the dialog.
    void ShowWithCurrentMenu();
    bool Shown() const;

private:
    unsigned _menuVersion = 0;
};

} // namespace Stackfall::View
