// PanelView: a panel whose background image takes its colour from the current theme every
// frame.
#pragma once

#include "Script/View/Theme.h"
#include "Script/View/ThemeProvider.h"
#include "engine/core/Component.h"

namespace Engine::Ui {
class Image;
}

namespace Stackfall::View {

class PanelView : public Engine::Component {
public:
    // Set by the scene; without either nothing changes.
    ThemeProvider* themeProvider = nullptr;
    Engine::Ui::Image* backgroundImage = nullptr;
    ThemeColorName backgroundColorName = ThemeColorName::PanelBackgroundColor;

    void Update() override;
};

} // namespace Stackfall::View
