// Ui::Label drawing.
#include "engine/ui/Label.h"

#include "engine/render/DrawContext.h"
#include "engine/ui/Rect.h"

namespace Engine::Ui {

// Gathers the label's fields into a TextStyle and passes it on with the text and the local
// rectangle; without a rectangle or any text it draws nothing.
void Label::Draw(DrawContext& context) {
    const Rect* rect = GetRect();
    if (!rect || text.empty())
        return;
    TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    style.alignment = alignment;
    style.color = DrawnColor();
    style.wrap = wrap;
    style.clipVertically = verticalOverflow == VerticalOverflow::Truncate;
    style.bold = bold;
    style.shrinkToFit = shrinkToFit;
    context.Text(text, rect->Local(), style);
}

} // namespace Engine::Ui
