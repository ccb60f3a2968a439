// TrueType text through SDL2_ttf: DejaVu Sans, found with fontconfig (a build without it
// carries the font, STACKFALL_BUNDLED_FONT), rendered glyph by glyph
// into atlas textures and cached per pixel size, so text that changes every frame costs no
// rendering once its glyphs have been seen. Needs no window. Main thread only: the caches
// are not locked.
#pragma once

#include "engine/render/FontService.h"
#include "engine/render/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine {

class SdlFontService : public FontService {
public:
    // The font service, or null (and a warning) when SDL2_ttf or the font is unavailable.
    static std::unique_ptr<SdlFontService> Create();
    struct FontFile {
        std::string path;
        std::string family;
    };
    // The font file fontconfig gives for DejaVu Sans (looked up once per process).
    static std::optional<std::string> FindFontFile();
    // The font in use and its family, as a program may remember it for its next start.
    static std::optional<FontFile> FoundFont();
    // The font an earlier run found: taken without asking fontconfig (a few milliseconds of
    // every start) while it is still a file.
    static void UseRememberedFont(FontFile font);
    ~SdlFontService() override;
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    const Glyph& GetGlyph(char32_t codepoint, int pixelSize) override;
    float LineHeight(int pixelSize) override;
    float Kerning(char32_t left, char32_t right, int pixelSize) override;
    const char* Name() const override { return _name.c_str(); }

private:
    SdlFontService(std::string path, std::string name);
    _TTF_Font* FontAt(int pixelSize);
    int LookUpKerning(char32_t left, char32_t right, int pixelSize);

    static constexpr char32_t LatinPairs = 256;
    static constexpr std::int8_t UnknownKerning = 127;

    std::string _path;
    std::string _name;
    std::map<int, _TTF_Font*> _fonts;
    std::unordered_map<int, std::vector<std::int8_t>> _latinKerning; // by pixel size
    int _latinKerningSize = 0;                                       // the table used last
    std::vector<std::int8_t>* _latinKerningTable = nullptr;
    std::unordered_map<std::uint64_t, float> _kerning; // by pixel size and code point pair
    GlyphAtlas _atlas;
};

} // namespace Engine
