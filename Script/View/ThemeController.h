// ThemeController: puts the theme that the settings select into the shared theme provider, once
// when it is created and again after every settings change.
#pragma once

#include "Script/View/Theme.h"
#include "Script/View/ThemeProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Stackfall::View {

class ThemeController : public Engine::Component {
public:
    // Shared records, set by the scene.
    ThemeProvider* themeProvider = nullptr;
    const Theme* defaultTheme = nullptr;
    const Theme* autumnTheme = nullptr;
    const Theme* summerTheme = nullptr;
    const Theme* tealTheme = nullptr;

    void Awake() override;

    // Copies the selected theme into the provider; a theme that is not set changes nothing.
    void UpdateCurrentTheme();

private:
    Engine::ScopedConnection _settingsChanged;
};

} // namespace Stackfall::View
