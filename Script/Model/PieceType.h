// The seven shapes; the value also indexes the views' per-shape sprite arrays.
#pragma once

#include <cstdint>

enum class PieceType : std::int32_t { I = 0, O = 1, T = 2, S = 3, Z = 4, J = 5, L = 6 };
