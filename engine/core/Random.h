// Uniform random numbers for the game: one seedable generator shared by the program.
#pragma once

#include <cstdint>

namespace Engine {

class Random {
public:
    // A float in [min, max], both bounds included (swapped when given backwards).
    static float Range(float min, float max);
    // An integer in [min, max): the upper bound is excluded, as for an index into a list of
    // `max` items. Returns min when the range is empty.
    static int Range(int min, int max);
    // A float in [0, 1].
    static float Value();
    // Restarts the sequence; the same seed gives the same numbers.
    static void Seed(std::uint32_t seed);
};

} // namespace Engine
