// Glyph rendering with SDL2_ttf and the font lookup with fontconfig.
#include "engine/sdl/SdlFontService.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#ifndef STACKFALL_BUNDLED_FONT
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

constexpr const char* WantedFamily = "DejaVu Sans";
// LineHeight, Kerning and GetGlyph clamp to this before any cache is touched, which bounds the
// number of sizes kept open and lets a size fit above bit 42 of the kerning key.
constexpr int MaxPixelSize = 1024;

using FontFile = SdlFontService::FontFile;

// An empty path or family means that nothing is remembered, which is also the state before
// UseRememberedFont is called.
FontFile& Remembered() {
    static FontFile font;
    return font;
}

#ifdef STACKFALL_BUNDLED_FONT
// A build without fontconfig (the browser's) carries its own copy of the font.
std::optional<FontFile> LookUp() {
    return FontFile{STACKFALL_BUNDLED_FONT, WantedFamily};
}
#else
std::optional<FontFile> LookUp() {
    // Both fields must be set, since Create compares the family as well as opening the path. A
    // remembered file that has gone falls through to fontconfig; the error_code overload keeps a
    // failed check from throwing.
    if (const FontFile& font = Remembered(); !font.path.empty() && !font.family.empty()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(font.path, ignored))
            return font;
    }
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return std::nullopt;
    std::optional<FontFile> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    if (pattern != nullptr) {
        // FcFontMatch expects both substitutions to have been applied to the pattern first.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // The match is the closest installed font, not necessarily the wanted one, so the family
        // is read back for Create to compare.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            // The strings belong to the match, so they are copied into the FontFile before
            // FcPatternDestroy. If the family cannot be read, the wanted name stands in for it.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                found = FontFile{reinterpret_cast<const char*>(file), WantedFamily};
                if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                    family != nullptr)
                    found->family = reinterpret_cast<const char*>(family);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}
#endif

// The look-up's answer, once made; a remembered font given later asks again.
std::optional<std::optional<FontFile>>& Answer() {
    // The outer optional tells whether a look-up was made, the inner one whether it found a font.
    static std::optional<std::optional<FontFile>> answer;
    return answer;
}

// A failed look-up is an answer too and is not repeated. The reference points into the static
// answer, so it must not be held across UseRememberedFont, which resets it.
const std::optional<FontFile>& CachedLookUp() {
    auto& answer = Answer();
    if (!answer)
        answer = LookUp();
    return *answer;
}

// Half-open box: x1 and y1 lie one past the last inked column and row, so the width is x1 - x0.
struct Bounds {
    int x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Starts inside out, so the first inked pixel sets all four edges and a surface without ink stays
// Empty(). A single inked pixel at (3, 5) gives {3, 5, 4, 6}. Pixels are read as 32 bits each.
Bounds InkBounds(const SDL_Surface& s) {
    Bounds b{s.w, s.h, 0, 0};
    for (int y = 0; y < s.h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row is found in bytes before the
        // cast.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            if ((row[x] & s.format->Amask) == 0)
                continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                 std::max(b.y1, y + 1)};
        }
    }
    return b;
}

} // namespace

std::optional<std::string> SdlFontService::FindFontFile() {
    const auto& file = CachedLookUp();
    if (!file)
        return std::nullopt;
    return file->path;
}

std::optional<SdlFontService::FontFile> SdlFontService::FoundFont() {
    return CachedLookUp();
}

// Takes effect at the next look-up; a service already created keeps its own copy of the path.
void SdlFontService::UseRememberedFont(FontFile font) {
    Remembered() = std::move(font);
    Answer().reset();
}

std::unique_ptr<SdlFontService> SdlFontService::Create() {
    const auto& file = CachedLookUp();
    if (!file) {
        Log::Warning("No font found through fontconfig; using the built-in font");
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Warning("SDL2_ttf unavailable ({}); using the built-in font", TTF_GetError());
        return nullptr;
    }
    if (file->family != WantedFamily)
        Log::Warning("{} not installed; using {}", WantedFamily, file->family);
    std::unique_ptr<SdlFontService> service(new SdlFontService(file->path, file->family));
    // Opening one size here proves that the file is usable, and that size stays cached. On failure
    // the returning unique_ptr runs the destructor, which balances TTF_Init.
    if (service->FontAt(16) == nullptr) {
        Log::Warning("Cannot open font {} ({}); using the built-in font", file->path,
                     TTF_GetError());
        return nullptr;
    }
    return service;
}

SdlFontService::SdlFontService(std::string path, std::string name)
    : _path(std::move(path)), _name(std::move(name)), _atlas(_name) {}

// The fonts must be closed before TTF_Quit shuts the library down. Sizes that failed to open are
// null entries.
SdlFontService::~SdlFontService() {
    for (auto& [size, font] : _fonts)
        if (font != nullptr)
            TTF_CloseFont(font);
    TTF_Quit();
}

// Failures are stored as null, so a size that cannot be opened is tried only once. The map owns
// the fonts; callers must not close them.
TTF_Font* SdlFontService::FontAt(int pixelSize) {
    const auto it = _fonts.find(pixelSize);
    if (it != _fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(_path.c_str(), pixelSize);
    if (font != nullptr)
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(pixelSize, font);
    return font;
}

float SdlFontService::LineHeight(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    TTF_Font* font = FontAt(pixelSize);
    return font != nullptr ? float(TTF_FontLineSkip(font)) : float(pixelSize);
}

float SdlFontService::Kerning(char32_t left, char32_t right, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // FreeType looks both glyphs up on every call, and text that changes every frame asks for
    // the same few pairs again and again: Latin-1 pairs are kept in a flat table per size,
    // the rare others in a map.
    if (left < LatinPairs && right < LatinPairs) {
        // _latinKerningSize starts at 0 and clamped sizes start at 1, so the first call sets the
        // pointer. It stays valid as sizes are added, because an unordered_map does not move its
        // elements on rehash.
        if (pixelSize != _latinKerningSize) {
            auto& table = _latinKerning[pixelSize];
            if (table.empty())
                table.assign(LatinPairs * LatinPairs, UnknownKerning);
            _latinKerningTable = &table;
            _latinKerningSize = pixelSize;
        }
        auto& table = *_latinKerningTable;
        // One row of 256 per left character: 'A' (65) before 'V' (86) is entry 65 * 256 + 86 =
        // 16726.
        auto& cached = table[left * LatinPairs + right];
        // Clamping to 126 keeps 127 free as the mark for a pair not yet looked up; a kerning of
        // 200 would be stored as 126.
        if (cached == UnknownKerning)
            cached = static_cast<std::int8_t>(
                std::clamp(LookUpKerning(left, right, pixelSize), -127, 126));
        return float(cached);
    }
    // Each code point takes 21 bits, enough for U+10FFFF, with the size above them, so different
    // pairs and sizes cannot share a key.
    const std::uint64_t key = (std::uint64_t(pixelSize) << 42) |
                              (std::uint64_t(left & 0x1FFFFF) << 21) |
                              std::uint64_t(right & 0x1FFFFF);
    if (const auto it = _kerning.find(key); it != _kerning.end())
        return it->second;
    const float kerning = float(LookUpKerning(left, right, pixelSize));
    _kerning.emplace(key, kerning);
    return kerning;
}

int SdlFontService::LookUpKerning(char32_t left, char32_t right, int pixelSize) {
    TTF_Font* font = FontAt(pixelSize);
    return font != nullptr ? TTF_GetFontKerningSizeGlyphs32(font, left, right) : 0;
}

const Glyph& SdlFontService::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    if (const Glyph* cached = _atlas.Find(codepoint, pixelSize))
        return *cached;
    TTF_Font* font = FontAt(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Without a font or metrics the glyph has no pixels but still advances by half the size, 8 at
    // size 16, so the text keeps its spacing.
    if (font == nullptr ||
        TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return _atlas.Add(codepoint, pixelSize, 0, 0, nullptr, 0, 0, float(pixelSize) * 0.5f);

    // Rendered in white, so that the alpha channel alone carries the shape; the blended mode gives
    // the 32-bit pixels InkBounds reads.
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return _atlas.Add(codepoint, pixelSize, 0, 0, nullptr, 0, 0, float(advance));
    // The surface spans the whole line height (row 0 at the line's top) and starts at the pen,
    // or left of it for a glyph that reaches behind the pen. Only the inked box is kept.
    SDL_LockSurface(surface);
    const Bounds ink = InkBounds(*surface);
    std::vector<std::uint8_t> alpha;
    if (!ink.Empty()) {
        const int w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
        alpha.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(ink.y0 + y) * surface->pitch);
            for (int x = 0; x < w; ++x)
                alpha[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(
                    (row[ink.x0 + x] & surface->format->Amask) >> surface->format->Ashift);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (ink.Empty())
        return _atlas.Add(codepoint, pixelSize, 0, 0, nullptr, 0, 0, float(advance));
    // A negative minX means the surface starts left of the pen. With minX -2 and ink at column 0
    // the offset is -2; with minX 3 and ink at column 3 it is 0 + 3.
    return _atlas.Add(codepoint, pixelSize, ink.x1 - ink.x0, ink.y1 - ink.y0, alpha.data(),
                      float(std::min(0, minX) + ink.x0), float(ink.y0), float(advance));
}

} // namespace Engine
