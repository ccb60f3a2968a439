// Level: line counting and the fall delay curve.
#include "Script/Model/Level.h"

#include "Script/Shared/ArgumentOutOfRangeError.h"
#include "Script/Shared/IntExtension.h"

#include <algorithm>

namespace Stackfall::Model {
namespace {

constexpr float SlowestDelay = 1.0f;
constexpr float FastestDelay = 0.15f;
// Levels 1 to 10 span the curve in nine equal steps.
constexpr float LevelSteps = 9.0f;

} // namespace

float Level::FallDelay() const {
    const std::int32_t k = Lines / LINEAS_POR_NIVEL;
    const float t = std::clamp(static_cast<float>(k) / LevelSteps, 0.0f, 1.0f);
    return std::max(Lerp(SlowestDelay, FastestDelay, t), FastestDelay);
}

void Level::RowsCleared(std::int32_t count) {
    if (count < 0)
        throw Shared::ArgumentOutOfRangeError("count", count,
                                              "El número de líneas no puede ser negativo.");
    // Saturate rather than overflow on an absurdly long game.
    Lines = Shared::IntExtension::SaturatingAdd(Lines, count);
}

void Level::SetLines(std::int32_t lines) {
    Lines = std::max(0, lines);
}

} // namespace Stackfall::Model
