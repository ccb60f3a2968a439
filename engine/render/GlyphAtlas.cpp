// Shelf packing of glyph bitmaps into atlas pages.
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {
// One transparent pixel around each glyph keeps linear sampling from bleeding neighbours in.
constexpr int Padding = 1;
} // namespace

// Page sides below 64 are raised to 64; the first page is made when a glyph with ink arrives.
GlyphAtlas::GlyphAtlas(std::string name, int pageSize)
    : _name(std::move(name)), _pageSize(std::max(64, pageSize)) {}

// The size fills the high 32 bits and the codepoint the low ones, so 'A' (65) at size 16 gives
// 0x1000000041.
std::uint64_t GlyphAtlas::KeyOf(char32_t codepoint, int pixelSize) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(pixelSize)) << 32) |
           static_cast<std::uint64_t>(codepoint);
}

const Glyph* GlyphAtlas::Find(char32_t codepoint, int pixelSize) const {
    if (codepoint < 256) {
        // The remembered table spares a lookup while the size stays the same. Its pointer survives
        // new sizes because unordered_map does not move its elements when it grows.
        if (pixelSize != _lastLatinSize || _lastLatin == nullptr) {
            const auto table = _latin.find(pixelSize);
            if (table == _latin.end())
                return nullptr;
            _lastLatin = &table->second;
            _lastLatinSize = pixelSize;
        }
        // Null here means the glyph has not been added at this size.
        return (*_lastLatin)[codepoint];
    }
    const auto it = _glyphs.find(KeyOf(codepoint, pixelSize));
    return it == _glyphs.end() ? nullptr : &it->second;
}

Texture& GlyphAtlas::Reserve(int width, int height, int& outX, int& outY) {
    const int w = width + 2 * Padding;
    const int h = height + 2 * Padding;
    const bool noPage = _pages.empty();
    if (!noPage && _shelf.x + w > _pages.back()->Width()) {
        _shelf = {0, _shelf.y + _shelf.height, 0}; // next shelf
    }
    // Also reached when the new shelf would overrun the page's bottom. A cell larger than the
    // usual page gets a page of its own size, and earlier pages are not filled any further.
    if (noPage || _shelf.y + h > _pages.back()->Height() || w > _pages.back()->Width()) {
        const int side = std::max({_pageSize, w, h});
        auto page = std::make_unique<Texture>(side, side,
                                              _name + " atlas " + std::to_string(_pages.size()));
        // White with no alpha, so linear sampling at glyph edges fades to white, not black.
        std::fill(page->Pixels().begin(), page->Pixels().end(), Rgba8{255, 255, 255, 0});
        // Growing the vector moves only the owning pointers, so glyphs can keep the texture's
        // address.
        _pages.push_back(std::move(page));
        _shelf = {};
    }
    // The caller gets the inner corner, past the padding: in a fresh page a glyph 30 wide starts
    // at x = 1, and the next on that shelf at x = 33.
    outX = _shelf.x + Padding;
    outY = _shelf.y + Padding;
    _shelf.x += w;
    _shelf.height = std::max(_shelf.height, h);
    return *_pages.back();
}

const Glyph& GlyphAtlas::Add(char32_t codepoint, int pixelSize, int width, int height,
                             const std::uint8_t* alpha, float offsetX, float offsetY,
                             float advance) {
    Glyph glyph;
    glyph.offsetX = offsetX;
    glyph.offsetY = offsetY;
    glyph.advance = advance;
    // Without ink the atlas stays null and no cell is taken; offsets and advance are still stored.
    if (width > 0 && height > 0 && alpha != nullptr) {
        int x0 = 0, y0 = 0;
        Texture& page = Reserve(width, height, x0, y0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                page.At(x0 + x, y0 + y) = {
                    255, 255, 255,
                    alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)]};
        page.MarkChanged();
        glyph.atlas = &page;
        glyph.src = {float(x0), float(y0), float(width), float(height)};
    }
    // Adding the same key again overwrites the record in place, so references handed out earlier
    // show the new glyph.
    const Glyph& stored =
        _glyphs.insert_or_assign(KeyOf(codepoint, pixelSize), glyph).first->second;
    if (codepoint < 256) {
        auto [table, added] = _latin.try_emplace(pixelSize);
        if (added)
            table->second.fill(nullptr);
        table->second[codepoint] = &stored;
    }
    return stored;
}

} // namespace Engine
