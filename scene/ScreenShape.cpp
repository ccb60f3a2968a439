// ScreenShape: whole numbers separated by one character each, nothing else.
#include "scene/ScreenShape.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace Stackfall {

namespace {

// Reads N whole numbers from `text`, separated by `separator`; false on anything else.
template <std::size_t N>
bool ReadNumbers(std::string_view text, char separator, std::array<int, N>& out) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (at == end || *at != separator)
                return false;
            ++at;
        }
        if (at == end || *at < '0' || *at > '9')
            return false; // no sign, no space
        const auto [next, error] = std::from_chars(at, end, out[i]);
        if (error != std::errc{} || out[i] > ScreenShape::MaxExtent)
            return false;
        at = next;
    }
    return at == end;
}

} // namespace

std::optional<Engine::Vector2> ScreenShape::ParseSize(std::string_view text) {
    std::array<int, 2> n{};
    if (!ReadNumbers(text, 'x', n) || n[0] < 1 || n[1] < 1)
        return std::nullopt;
    return Engine::Vector2{float(n[0]), float(n[1])};
}

std::optional<Engine::RectF> ScreenShape::ParseArea(std::string_view text) {
    std::array<int, 4> n{};
    if (!ReadNumbers(text, ',', n) || n[2] < 1 || n[3] < 1)
        return std::nullopt;
    return Engine::RectF{float(n[0]), float(n[1]), float(n[2]), float(n[3])};
}

Engine::RectF ScreenShape::FromBottom(Engine::RectF area, float screenHeight) {
    return {area.x, screenHeight - (area.y + area.h), area.w, area.h};
}

} // namespace Stackfall
