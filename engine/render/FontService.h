// Glyphs for text drawing. Text is drawn as one quad per glyph out of an atlas texture, so a
// label whose text changes every frame needs no new texture once its glyphs are cached.
// The backend installs a TrueType service (SDL2_ttf); without one, a built-in font serves.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

struct Glyph {
    const Texture* atlas = nullptr; // white glyph with alpha; null for an empty glyph (space)
    RectF src;                      // where the glyph lies in the atlas
    float offsetX = 0;              // from the pen position to the glyph's left edge
    float offsetY = 0;              // from the top of the line to the glyph's top edge
    float advance = 0;              // pen movement after the glyph
};

class FontService {
public:
    virtual ~FontService() = default;
    // pixelSize: the font's size in window pixels (already scaled by the canvas).
    virtual const Glyph& GetGlyph(char32_t codepoint, int pixelSize) = 0;
    virtual float LineHeight(int pixelSize) = 0;
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*pixelSize*/) { return 0; }
    virtual const char* Name() const = 0;

    // The service in use; the built-in font until a backend installs another.
    static FontService& Get();
    static void Install(FontService* service); // null restores the built-in font
};

} // namespace Engine
