// NewBestLine: a line under the alert dialog's title that marks a new best score on the
// game-over dialog, with the score itself ("NEW BEST SCORE! 4210"), leaving its title and
// choices as they are. It belongs to the menu it was shown with: once the dialog is cleared
// for another menu (or hidden) the line hides itself.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace Engine::Ui {
class Label;
}

namespace Stackfall::View {

class AlertView;

class NewBestLine : public Engine::Component {
public:
    // Set by the scene.
    AlertView* alertView = nullptr;
    Engine::Ui::Label* text = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;

    // Starts hidden.
    void Awake() override;
    void LateUpdate() override;

    // Shows the line, with `score`, with the menu now in the dialog.
    void ShowWithCurrentMenu(std::int32_t score);
    bool Shown() const;

private:
    unsigned _menuVersion = 0;
};

} // namespace Stackfall::View
