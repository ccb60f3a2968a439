// TextView: a label that takes its colour from the current theme every frame and, when it has a
// text identifier, its text from the current localization.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "Script/View/Theme.h"
#include "Script/View/ThemeProvider.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace Engine::Ui {
class Label;
}

namespace Stackfall::View {

class TextView : public Engine::Component {
public:
    // Set by the scene; a missing reference skips its step.
    ThemeProvider* themeProvider = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;
    Engine::Ui::Label* text = nullptr;
    ThemeColorName colorName = ThemeColorName::GameLabelTextColor;
    // Absent or empty: the text is left to the scene or another component.
    std::optional<std::string> textID;

    void Update() override;
};

} // namespace Stackfall::View
