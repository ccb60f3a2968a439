// Ui::Label: text over the object's rectangle with the installed font. Font size is in
// reference pixels; lines wrap at the rectangle's width when `wrap` is on; lines below the
// rectangle are dropped (truncate) or drawn anyway (overflow).
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::Ui {

enum class VerticalOverflow { Truncate, Overflow };

class Label : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bold = false;
    // One line too wide for the rectangle is drawn smaller until it fits (numbers of any
    // length in a fixed column).
    bool shrinkToFit = false;

    void Draw(DrawContext& context) override;
};

} // namespace Engine::Ui
