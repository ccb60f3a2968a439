// The four colour themes of the settings dialog. Default keeps the colours of a new theme
// record; Autumn, Summer and Teal each bring their own palette, with text colours chosen to
// stay readable on the backgrounds they are drawn on.
#pragma once

#include "Script/View/Theme.h"

namespace Stackfall::Content {

class Themes {
public:
    static View::Theme Default();
    // Rust, chestnut and pumpkin, with amber labels and cream text.
    static View::Theme Autumn();
    // Ocean blue and deep sea, with sun-yellow borders and coral buttons.
    static View::Theme Summer();
    // Dark teal with mint borders and labels and peach level text.
    static View::Theme Teal();
};

} // namespace Stackfall::Content
