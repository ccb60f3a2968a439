// Score: the points table and saturating addition.
#include "Script/Model/Score.h"

#include "Script/Shared/IntExtension.h"

#include <array>

namespace Stackfall::Model {
namespace {

// Indexed by the number of rows removed by one lock.
constexpr std::array<std::int32_t, 5> ScoreForClearedRows = {0, 100, 300, 500, 800};

} // namespace

std::int32_t Score::PointsForClearedRows(std::int32_t count) {
    if (count < 1 || count >= static_cast<std::int32_t>(ScoreForClearedRows.size()))
        return 0;
    return ScoreForClearedRows[static_cast<std::size_t>(count)];
}

void Score::RowsCleared(std::int32_t count) {
    Add(PointsForClearedRows(count));
}

void Score::PieceFinishedStackfall(std::int32_t rowsCount) {
    Add(std::int64_t{2} * rowsCount);
}

void Score::PieceMovedDown() {
    Add(1);
}

void Score::Add(std::int64_t points) {
    Value = Shared::IntExtension::SaturatingAdd(Value, points);
}

} // namespace Stackfall::Model
