// FlowRun: the seeded random choices. Drawn from the raw generator, not the standard
// distributions, so a seed gives the same run with every standard library.
#include "players/FlowRun.h"

#include <numeric>

namespace Stackfall {

FlowRun::FlowRun(std::optional<std::uint32_t> seed)
    : _random(seed ? *seed : std::random_device{}()) {}

bool FlowRun::Chance(double probability) {
    return static_cast<double>(_random()) / 4294967296.0 < probability;
}

int FlowRun::Between(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint32_t>(max - min) + 1;
    return min + static_cast<int>(_random() % span);
}

std::size_t FlowRun::Weighted(std::initializer_list<int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0)
        return 0;
    int pick = Between(0, total - 1);
    std::size_t index = 0;
    for (const int weight : weights) {
        if (pick < weight)
            return index;
        pick -= weight;
        ++index;
    }
    return 0;
}

} // namespace Stackfall
