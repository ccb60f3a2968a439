// ScreenShape: the screen's size ("WxH") and safe area ("X,Y,W,H", measured from the top-left
// corner as people read a screenshot) as the command line gives them. Anything else, a zero or
// negative extent, or a size past MaxExtent is refused.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <string_view>

namespace Stackfall {

struct ScreenShape {
    static constexpr int MaxExtent = 16384;

    static std::optional<Engine::Vector2> ParseSize(std::string_view text);
    // In screen pixels from the top-left corner.
    static std::optional<Engine::RectF> ParseArea(std::string_view text);
    // `area` (from the top-left corner) as the device reports safe areas: from the bottom-left
    // corner of a screen `screenHeight` pixels high.
    static Engine::RectF FromBottom(Engine::RectF area, float screenHeight);
};

} // namespace Stackfall
