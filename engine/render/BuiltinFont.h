// The font that is always there: a 5 x 7 pixel-art alphabet made by code (ASCII and the
// accented letters Spanish needs), scaled to any pixel size with antialiased edges. It serves
// until a backend installs a TrueType font, and wherever no font file can be found.
// Like every font service, it is used from the main thread only (its glyph cache is not locked).
#pragma once

#include "engine/render/FontService.h"
#include "engine/render/GlyphAtlas.h"

namespace Engine {

class BuiltinFont : public FontService {
public:
    BuiltinFont();
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize) override;
    float LineHeight(int pixelSize) override;
    const char* Name() const override { return "built-in"; }

    // Whether the alphabet has its own drawing for the code point (others draw as a box).
    static bool HasGlyph(char32_t codepoint);

private:
    GlyphAtlas _atlas;
};

} // namespace Engine
