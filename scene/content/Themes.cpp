// The palettes of the four themes.
#include "scene/content/Themes.h"

namespace Stackfall::Content {

using View::Theme;

namespace {

// Fills every field from a palette of a few roles, the way the default theme uses its colours.
struct Palette {
    // Each role feeds one or more theme fields through FromPalette, so a theme is described by ten
    // colours instead of the full record. The palettes below name the roles in this order, which
    // designated initialisers require; a new role has to be placed in the same position there.
    Engine::Color game, board, accent, panel, label, text, level, button, buttonText, screen;
};

// Starts from a new Theme, so a field not assigned here would keep its default colour.
Theme FromPalette(const Palette& p) {
    Theme t;
    t.gameBackgroundColor = p.game;
    t.boardBackgroundColor = p.board;
    t.boardBorderColor = p.accent;
    t.panelBackgroundColor = p.panel;
    t.panelBorderColor = p.accent;
    t.panelLabelTextColor = p.label;
    t.panelScoreTextColor = p.text;
    t.panelLevelTextColor = p.level;
    t.menuBackgroundColor = p.panel;
    t.menuBorderColor = p.accent;
    t.menuTextColor = p.text;
    // Border, icon and text of a button share one colour, which therefore has to stand out against
    // both the button face and the panel around it.
    t.buttonBorderColor = p.buttonText;
    t.buttonBackgroundColor = p.button;
    t.buttonIconColor = p.buttonText;
    t.buttonTextColor = p.buttonText;
    t.toggleBorderColor = p.buttonText;
    t.toggleBorderColorSelected = p.buttonText;
    t.toggleIconColor = p.buttonText;
    t.toggleIconColorSelected = p.buttonText;
    // A toggle that is off has a fully transparent face, so the surface behind shows through and
    // its label takes the general text colour. One that is on gets the button face, and with it
    // the button text colour.
    t.toggleBackgroundColor = Theme::Rgba(0, 0, 0, 0);
    t.toggleBackgroundColorSelected = p.button;
    t.toggleTextColor = p.text;
    t.toggleTextColorSelected = p.buttonText;
    t.screenButtonColor = p.screen;
    t.screenButtonBorderColor = p.screen;
    return t;
}

} // namespace

// Bypasses FromPalette, so changes to the role mapping don't affect this theme.
Theme Themes::Default() {
    return Theme{};
}

// Labels and level share one amber, and general text and button text share one cream. The button
// colour (170, 60, 26) ends up on both button faces and selected toggles.
Theme Themes::Autumn() {
    return FromPalette({.game = Theme::Rgba(92, 52, 30),
                        .board = Theme::Rgba(38, 28, 24),
                        .accent = Theme::Rgba(214, 120, 40),
                        .panel = Theme::Rgba(66, 36, 22),
                        .label = Theme::Rgba(250, 190, 70),
                        .text = Theme::Rgba(255, 244, 225),
                        .level = Theme::Rgba(250, 190, 70),
                        .button = Theme::Rgba(170, 60, 26),
                        .buttonText = Theme::Rgba(255, 244, 225),
                        .screen = Theme::Rgba(255, 218, 170)});
}

// Unlike Autumn, the level has a colour of its own, apart from the labels.
Theme Themes::Summer() {
    return FromPalette({.game = Theme::Rgba(24, 120, 160),
                        .board = Theme::Rgba(18, 38, 56),
                        .accent = Theme::Rgba(255, 200, 60),
                        .panel = Theme::Rgba(12, 70, 100),
                        .label = Theme::Rgba(255, 210, 80),
                        .text = Theme::Rgba(255, 255, 255),
                        .level = Theme::Rgba(255, 140, 120),
                        .button = Theme::Rgba(214, 72, 56),
                        .buttonText = Theme::Rgba(255, 255, 255),
                        .screen = Theme::Rgba(255, 238, 175)});
}

// Text and button text are both white, so the panel and the button face are kept dark.
Theme Themes::Teal() {
    return FromPalette({.game = Theme::Rgba(20, 90, 90),
                        .board = Theme::Rgba(16, 34, 38),
                        .accent = Theme::Rgba(64, 214, 190),
                        .panel = Theme::Rgba(12, 56, 60),
                        .label = Theme::Rgba(120, 240, 215),
                        .text = Theme::Rgba(255, 255, 255),
                        .level = Theme::Rgba(255, 200, 120),
                        .button = Theme::Rgba(0, 122, 112),
                        .buttonText = Theme::Rgba(255, 255, 255),
                        .screen = Theme::Rgba(205, 255, 242)});
}

} // namespace Stackfall::Content
