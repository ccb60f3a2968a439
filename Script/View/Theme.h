// A colour theme: the named colours that the themed widgets read every frame, and the names
// by which a widget is configured with one of them.
#pragma once

#include "engine/render/Color.h"

#include <cstdint>

namespace Stackfall::View {

enum class ThemeColorName : std::int32_t {
    PanelBackgroundColor = 0,
    PanelBorderColor = 1,
    BoardBackgroundColor = 2,
    BoardBorderColor = 3,
    MenuBackgroundColor = 4,
    MenuBorderColor = 5,
    ButtonBorderColor = 6,
    ButtonBackgroundColor = 7,
    ButtonIconColor = 8,
    ButtonTextColor = 9,
    GameLabelTextColor = 10,
    GameScoreTextColor = 11,
    GameLevelTextColor = 12,
    MenuTextColor = 13,
    ScreenButtonColor = 14,
    ScreenButtonBorderColor = 15,
    GameBackgroundColor = 16,
};

struct Theme {
    // Colours given as 8-bit channels; every default is an exact multiple of 1/255.
    static constexpr Engine::Color Rgba(int r, int g, int b, int a = 255) {
        return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
    }

    Engine::Color gameBackgroundColor = Rgba(35, 65, 100);
    Engine::Color boardBackgroundColor = Rgba(30, 40, 50);
    Engine::Color boardBorderColor = Rgba(55, 135, 225);
    Engine::Color panelBackgroundColor = Rgba(20, 55, 90);
    Engine::Color panelBorderColor = Rgba(55, 135, 225);
    Engine::Color panelLabelTextColor = Rgba(245, 35, 160);
    Engine::Color panelScoreTextColor = Rgba(255, 255, 255);
    Engine::Color panelLevelTextColor = Rgba(245, 35, 160);
    Engine::Color menuBackgroundColor = Rgba(20, 55, 90);
    Engine::Color menuBorderColor = Rgba(55, 135, 225);
    Engine::Color menuTextColor = Rgba(255, 255, 255);
    Engine::Color buttonBorderColor = Rgba(255, 255, 255);
    Engine::Color buttonBackgroundColor = Rgba(245, 35, 160);
    Engine::Color buttonIconColor = Rgba(255, 255, 255);
    Engine::Color buttonTextColor = Rgba(255, 255, 255);
    Engine::Color toggleBorderColor = Rgba(255, 255, 255);
    Engine::Color toggleBorderColorSelected = Rgba(255, 255, 255);
    Engine::Color toggleIconColor = Rgba(255, 255, 255);
    Engine::Color toggleIconColorSelected = Rgba(255, 255, 255);
    Engine::Color toggleBackgroundColor = Rgba(0, 0, 0, 0);
    Engine::Color toggleBackgroundColorSelected = Rgba(245, 35, 160);
    Engine::Color toggleTextColor = Rgba(255, 255, 255);
    Engine::Color toggleTextColorSelected = Rgba(255, 255, 255);
    Engine::Color screenButtonColor = Rgba(255, 255, 255);
    Engine::Color screenButtonBorderColor = Rgba(255, 255, 255);

    // The colour that a widget configured with `colorName` shows. The toggle colours have no
    // name: the toggle view reads them directly. A value outside the enumeration throws
    // Shared::ArgumentOutOfRangeError naming "colorName".
    Engine::Color GetColor(ThemeColorName colorName) const;

    bool operator==(const Theme&) const = default;
};

} // namespace Stackfall::View
