// Cleared lines, the level they make (one per 10 lines) and the fall delay of that level.
#pragma once

#include <cstdint>

namespace Stackfall::Model {

class Level {
public:
    static constexpr std::int32_t LINEAS_POR_NIVEL = 10;

    std::int32_t Lines = 0;

    std::int32_t Number() const { return Lines / LINEAS_POR_NIVEL + 1; }
    // Seconds between two gravity steps: 1.0 at level 1 down to 0.15 from level 10 on.
    float FallDelay() const;

    // Throws ArgumentOutOfRangeError naming "count" for a negative count.
    void RowsCleared(std::int32_t count);
    // Negative values store 0.
    void SetLines(std::int32_t lines);

    static float Lerp(float a, float b, float t) { return (b - a) * t + a; }
};

} // namespace Stackfall::Model
