// ThemeController: the theme of the settings into the provider.
#include "Script/View/ThemeController.h"

#include "Script/Model/Settings.h"

namespace Stackfall::View {

using ThemeType = Model::Settings::ThemeType;

// Copies the selected theme into the provider, first directly from Awake and then from the
// settings' change event, so widgets need to know only the provider.
void ThemeController::Awake() {
    auto& changed = Model::Settings::changedEvent;
    // Kept in a member because the listener captures this and must not outlive the controller.
    _settingsChanged =
        Engine::ScopedConnection(changed, changed.Add([this] { UpdateCurrentTheme(); }));
    // Before any widget draws its first frame.
    UpdateCurrentTheme();
}

void ThemeController::UpdateCurrentTheme() {
    if (!themeProvider)
        return;
    // Stays selected for Default and for a value outside the cases. An unset autumn, summer or
    // teal theme does not fall back to it.
    const Theme* selected = defaultTheme;
    switch (Model::Settings::Theme()) {
    case ThemeType::Autumn:
        selected = autumnTheme;
        break;
    case ThemeType::Summer:
        selected = summerTheme;
        break;
    case ThemeType::Teal:
        selected = tealTheme;
        break;
    case ThemeType::Default:
        break;
    }
    if (selected)
        themeProvider->currentTheme = *selected;
}

} // namespace Stackfall::View
