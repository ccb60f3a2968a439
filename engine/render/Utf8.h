// Decoding UTF-8 one code point at a time. Malformed bytes decode to U+FFFD and are skipped one
// at a time, so broken text still draws (with replacement boxes) instead of stopping.
#pragma once

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point that starts at `pos` and moves `pos` past it. `pos` < text.size().
inline char32_t Next(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return Replacement;
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char c = byte(pos + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

} // namespace Engine::Utf8
