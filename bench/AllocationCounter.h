// Heap allocations counted by a replaced global operator new, for benchmarks that show a
// steady frame makes none. One counter for the whole benchmark program.
#pragma once

namespace Bench {

class AllocationCounter {
public:
    // Counting from zero until Stop; returns what was counted.
    static void Start();
    static long long Stop();
};

} // namespace Bench
