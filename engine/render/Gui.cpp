// The immediate-mode pass: quads and text straight into the frame's draw list.
#include "engine/render/Gui.h"

#include "engine/render/DrawContext.h"

namespace Engine {
namespace {

// Appends textures and labels to a draw list lent for the length of a pass. BeginPass stores the
// list, screen size and scratch lines in one static record, which the drawing calls read; outside
// a pass the list is null and they return without drawing.
struct Pass {
    DrawList* list = nullptr;
    Vector2 screen;
    std::vector<TextLine>* scratch = nullptr;
};

Pass& Current() {
    static Pass pass;
    return pass;
}

} // namespace

void Gui::BeginPass(DrawList& list, Vector2 screenSize, std::vector<TextLine>& scratch) {
    Current() = Pass{&list, screenSize, &scratch};
}

void Gui::EndPass() {
    // Only the list is cleared, so the width and height of the last pass can still be read.
    Current().list = nullptr;
}

bool Gui::InPass() {
    return Current().list != nullptr;
}

float Gui::ScreenWidth() {
    return Current().screen.x;
}
float Gui::ScreenHeight() {
    return Current().screen.y;
}

void Gui::DrawTexture(RectF rect, const Texture& texture) {
    auto& pass = Current();
    if (!pass.list || rect.w <= 0 || rect.h <= 0)
        return;
    pass.list->AddTexture(texture, rect);
}

void Gui::Label(RectF rect, std::string_view text, const GuiStyle& style) {
    auto& pass = Current();
    if (!pass.list || text.empty() || style.fontSize <= 0)
        return;
    // The false turns vertical clipping off, so lines below the rectangle are still drawn.
    DrawContext::WindowText(*pass.list, text, style.fontSize, rect, style.alignment,
                            style.textColor, style.wordWrap, false, style.bold, *pass.scratch);
}

} // namespace Engine
