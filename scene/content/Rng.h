// A small deterministic random source, so that every painted picture and synthesised sound
// comes out the same on every run and every machine. It is separate from the game's shared
// generator: making the content never shifts a seeded deal of pieces.
#pragma once

#include <cstdint>

namespace Stackfall::Content {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}

    std::uint32_t NextBits() {
        // xorshift32: fast and good enough for placing stars, windows and noise.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // Uniform in [0, 1).
    float Next() { return float(NextBits() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    // Uniform in [lo, hi] (both included).
    int Int(int lo, int hi) { return lo + int(NextBits() % std::uint32_t(hi - lo + 1)); }

    // A hash of a lattice point in [0, 1): the same point always gives the same value.
    static float Hash(int x, int y, std::uint32_t seed) {
        std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t _state;
};

} // namespace Stackfall::Content
