// What the dialog builders draw with: the nine-slice panel and its rim, the three stars and the
// shared theme and localization. A null sprite falls back to the engine's default widget
// sprite, so tests can build dialogs without generating the game's content.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "Script/View/ThemeProvider.h"
#include "engine/render/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Stackfall::Dialogs {

struct DialogArt {
    Engine::SpritePtr panel, panelBorder;
    std::array<Engine::SpritePtr, 3> stars;
    // A sorting order of the backdrops' own, to draw world effects between a dialog's backdrop
    // and its panel; none: the backdrop draws with its dialog.
    std::optional<int> backdropSortingOrder;
    // The on-screen buttons' icons for the CONTROLS screen's touch column, one per action (left,
    // right, down, turn, drop, pause); a null one shows a dash.
    std::array<Engine::SpritePtr, 6> controlIcons;
    // Shared records; null leaves colours at their built-in values and shows identifiers.
    View::ThemeProvider* themeProvider = nullptr;
    Model::LocalizationProvider* localizationProvider = nullptr;

    // The display text of an identifier (the identifier itself without a localization).
    std::string Text(std::string_view textID) const {
        if (localizationProvider && localizationProvider->currentLocalization)
            return localizationProvider->currentLocalization->GetLocalizedTextForID(textID);
        return std::string(textID);
    }
    View::Theme CurrentTheme() const {
        return themeProvider ? themeProvider->currentTheme : View::Theme{};
    }
};

} // namespace Stackfall::Dialogs
