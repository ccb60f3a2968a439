// The points of one game. The total saturates at the largest 32-bit value instead of
// overflowing.
#pragma once

#include <cstdint>

namespace Stackfall::Model {

class Score {
public:
    std::int32_t Value = 0;

    // 100, 300, 500 or 800 points for 1 to 4 rows removed by one lock; nothing otherwise.
    void RowsCleared(std::int32_t count);
    // 2 points per row that a dropped piece fell.
    void PieceFinishedStackfall(std::int32_t rowsCount);
    // 1 point per row moved down by gravity or by the player.
    void PieceMovedDown();
    void SetValue(std::int32_t val) { Value = val; }

    static std::int32_t PointsForClearedRows(std::int32_t count);

private:
    void Add(std::int64_t points);
};

} // namespace Stackfall::Model
