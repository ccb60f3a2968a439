// The mapping from colour names to a theme's fields.
#include "Script/View/Theme.h"

#include "Script/Shared/ArgumentOutOfRangeError.h"

namespace Stackfall::View {

// Turns the colour name a widget is configured with into the matching field of this theme and
// returns a copy, so a widget has to ask again to see a changed theme. Each enumerator has its own
// case, and a new one needs a field and a case here.
Engine::Color Theme::GetColor(ThemeColorName colorName) const {
    switch (colorName) {
    case ThemeColorName::PanelBackgroundColor:
        return panelBackgroundColor;
    case ThemeColorName::PanelBorderColor:
        return panelBorderColor;
    case ThemeColorName::BoardBackgroundColor:
        return boardBackgroundColor;
    case ThemeColorName::BoardBorderColor:
        return boardBorderColor;
    case ThemeColorName::MenuBackgroundColor:
        return menuBackgroundColor;
    case ThemeColorName::MenuBorderColor:
        return menuBorderColor;
    case ThemeColorName::ButtonBorderColor:
        return buttonBorderColor;
    case ThemeColorName::ButtonBackgroundColor:
        return buttonBackgroundColor;
    case ThemeColorName::ButtonIconColor:
        return buttonIconColor;
    case ThemeColorName::ButtonTextColor:
        return buttonTextColor;
    // The label, score and level names start with Game, but their fields start with panel.
    case ThemeColorName::GameLabelTextColor:
        return panelLabelTextColor;
    case ThemeColorName::GameScoreTextColor:
        return panelScoreTextColor;
    case ThemeColorName::GameLevelTextColor:
        return panelLevelTextColor;
    case ThemeColorName::MenuTextColor:
        return menuTextColor;
    case ThemeColorName::ScreenButtonColor:
        return screenButtonColor;
    case ThemeColorName::ScreenButtonBorderColor:
        return screenButtonBorderColor;
    case ThemeColorName::GameBackgroundColor:
        return gameBackgroundColor;
    }
    // Reached by a number that is no enumerator, such as 17. As the switch has no default,
    // compilers can warn about a name without a case.
    throw Shared::ArgumentOutOfRangeError("colorName", static_cast<std::int32_t>(colorName));
}

} // namespace Stackfall::View
