// What the dialog builders draw with: the nine-slice panel and its rim, the three stars and the
// shared theme and localization. A null sprite falls back to the engine's default widget
// sprite, so tests can build dialogs without generating the game's content.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "Script/View/ThemeProvider.h"
#include "engine/render/Sprite.h"

#include <array>

namespace Stackfall::Dialogs {

struct DialogArt {
    Engine::SpritePtr panel, panelBorder;
    std::array<Engine::SpritePtr, 3> stars;
    // Shared records; null leaves colours at their built-in values and shows identifiers.
    View::ThemeProvider* themeProvider = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;
};

} // namespace Stackfall::Dialogs
