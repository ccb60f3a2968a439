// Gui: the immediate-mode pass. Components call these from their OnGui hook, which the scene
// runs after drawing everything else; rectangles are window pixels (origin top-left, y down).
// Outside the pass the calls do nothing.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/GuiStyle.h"
#include "engine/render/TextLayout.h"

#include <string_view>
#include <vector>

namespace Engine {

class Gui {
public:
    static void DrawTexture(RectF rect, const Texture& texture);
    static void Label(RectF rect, std::string_view text, const GuiStyle& style);
    static float ScreenWidth();
    static float ScreenHeight();

    // The scene opens and closes the pass around the OnGui hooks.
    static void BeginPass(DrawList& list, Vector2 screenSize, std::vector<TextLine>& scratch);
    static void EndPass();
    static bool InPass();
};

} // namespace Engine
