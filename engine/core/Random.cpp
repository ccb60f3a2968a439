// The shared generator behind Random (a Mersenne twister, seeded from the system at start).
#include "engine/core/Random.h"

#include <random>
#include <utility>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

float Random::Value() {
    // 24 random bits map exactly onto floats, and dividing by 2^24 - 1 reaches 1 itself.
    const auto bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    const float value = min + (max - min) * Value();
    return value > max ? max : value;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    std::uniform_int_distribution<long long> pick(min, static_cast<long long>(max) - 1);
    return static_cast<int>(pick(Generator()));
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

} // namespace Engine
