// Glyph cache of one font: coverage bitmaps packed into atlas textures (white, alpha = ink),
// with the Glyph records handed out by a FontService. Records and textures keep their address
// for the atlas's lifetime, so draw commands and callers may hold on to them.
#pragma once

#include "engine/render/FontService.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class GlyphAtlas {
public:
    explicit GlyphAtlas(std::string name, int pageSize = 1024);

    // The cached glyph, or null when it has not been added at this size yet.
    const Glyph* Find(char32_t codepoint, int pixelSize) const;
    // Caches a glyph. `alpha` is a width x height coverage bitmap (row-major, one byte per
    // pixel); an empty bitmap stores a glyph without ink (a space).
    const Glyph& Add(char32_t codepoint, int pixelSize, int width, int height,
                     const std::uint8_t* alpha, float offsetX, float offsetY, float advance);

    std::size_t PageCount() const { return _pages.size(); }
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct Shelf {
        int x = 0, y = 0, height = 0;
    };
    static std::uint64_t KeyOf(char32_t codepoint, int pixelSize);
    // Reserves a width x height cell (with a transparent border) and returns its page.
    Texture& Reserve(int width, int height, int& outX, int& outY);

    std::string _name;
    int _pageSize;
    std::vector<std::unique_ptr<Texture>> _pages;
    Shelf _shelf;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    // Latin-1 glyphs of one size in a flat table: most text finds its glyphs without hashing.
    using LatinTable = std::array<const Glyph*, 256>;
    std::unordered_map<int, LatinTable> _latin;
    mutable int _lastLatinSize = 0;
    mutable const LatinTable* _lastLatin = nullptr;
};

} // namespace Engine
