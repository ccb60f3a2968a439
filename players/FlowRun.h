// What the flows player keeps for a whole run of the program, across the play scenes it
// builds: the counts, the random choices (one sequence from the seed, so a run is
// reproducible) and a network switched off that is still off when the program starts again.
#pragma once

#include "players/FlowCounters.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>

namespace Stackfall {

class FlowRun {
public:
    // Without a seed the choices vary from run to run.
    explicit FlowRun(std::optional<std::uint32_t> seed);

    FlowCounters counters;
    // The network may be switched off and on (not when the run is offline throughout).
    bool switchNetwork = true;
    // The program starts the play scene again after it quits, so "no" to playing offline,
    // which quits, may be answered.
    bool relaunchOnQuit = false;
    // Frames of the network switch-off still to run; 0 while it is on.
    long long networkOffFrames = 0;

    // True with this probability.
    bool Chance(double probability);
    // An integer in [min, max].
    int Between(int min, int max);
    // An index drawn with these weights (all zero: 0).
    std::size_t Weighted(std::initializer_list<int> weights);

private:
    std::mt19937 _random;
};

} // namespace Stackfall
