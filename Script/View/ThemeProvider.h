// The shared holder of the theme in use: the theme controller writes it, every themed widget
// reads it each frame, so a change shows everywhere at once.
#pragma once

#include "Script/View/Theme.h"

namespace Stackfall::View {

struct ThemeProvider {
    Theme currentTheme;
};

} // namespace Stackfall::View
