// GuiStyle: how the immediate-mode pass draws a label.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

namespace Engine {

struct GuiStyle {
    TextAlign alignment = TextAlign::UpperLeft;
    int fontSize = 14; // window pixels
    bool bold = false;
    Color textColor = Color::White();
    bool wordWrap = false;
};

} // namespace Engine
