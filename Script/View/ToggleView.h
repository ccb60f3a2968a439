// ToggleView: shows a toggle's state in the current theme's toggle colours every frame (the
// "Selected" colours while it is on) and, when it has a text identifier, its localized label.
// What flipping the toggle does belongs to whoever listens to it.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "Script/View/ThemeProvider.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace Engine::Ui {
class Image;
class Label;
class Toggle;
} // namespace Engine::Ui

namespace Stackfall::View {

class ToggleView : public Engine::Component {
public:
    // Set by the scene; a missing reference skips its step (without a toggle, everything).
    Engine::Ui::Toggle* toggle = nullptr;
    Engine::Ui::Label* label = nullptr;
    std::optional<std::string> textID;
    Engine::Ui::Image* backgroundImage = nullptr;
    Engine::Ui::Image* borderImage = nullptr;
    Engine::Ui::Image* iconImage = nullptr;
    ThemeProvider* themeProvider = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;

    void Update() override;

private:
    void ApplyColors(bool on, const Theme& theme);
    void ApplyText();
};

} // namespace Stackfall::View
