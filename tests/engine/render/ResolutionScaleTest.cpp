// The canvas's pixel ratio under a frame rate that fill holds down, and one that it does not.
#include "engine/render/ResolutionScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// Each run gets its own scale, and its entries are fed in order, so a later stretch of frames
// starts from the ratio the earlier ones left.
struct FrameRun {
    const char* name;
    std::vector<std::pair<int, double>> frames; // how many frames of how many seconds
    float ratio;                                // where the ratio ends
};

float RatioAfter(const FrameRun& run) {
    // Starts at 2, may not go below 1 and moves in steps of 0.25, so one step ends at 1.75 and
    // four reach the lowest.
    ResolutionScale scale(2.0f, 1.0f, 0.25f);
    for (const auto& [count, seconds] : run.frames)
        for (int i = 0; i < count; ++i)
            scale.OnFrame(seconds);
    return scale.Ratio();
}

TEST(ResolutionScale, StepsDownOnlyWhileFramesAreSlow) {
    // Warm-up frames come first and are not judged, so this is the shortest run that can bring one
    // step down. Multiples of it leave ample time for any further step to show.
    const int window = ResolutionScale::WarmUpFrames + ResolutionScale::WindowFrames;
    const std::vector<FrameRun> runs = {
        {"60 frames a second keep the ratio", {{10 * window, 1.0 / 60}}, 2.0f},
        {"51 a second keep it too", {{10 * window, 1.0 / 51}}, 2.0f},
        {"30 a second step down once per window", {{window, 1.0 / 30}}, 1.75f},
        {"until the lowest, and no further", {{20 * window, 1.0 / 30}}, 1.0f},
        {"then fast frames do not bring it back",
         {{window, 1.0 / 30}, {10 * window, 1.0 / 60}},
         1.75f},
        {"a slow start while warming up is left out",
         {{ResolutionScale::WarmUpFrames, 1.0 / 10}, {10 * window, 1.0 / 60}},
         2.0f},
        {"pauses (a hidden page) are left out",
         {{ResolutionScale::WarmUpFrames, 1.0 / 60}, {100, 5.0}, {10 * window, 1.0 / 60}},
         2.0f},
    };
    for (const FrameRun& run : runs)
        EXPECT_FLOAT_EQ(RatioAfter(run), run.ratio) << run.name;
}

TEST(ResolutionScale, NeverStartsBelowTheLowest) {
    // A start of 0.5 is raised to the lowest ratio, 1, before any frame is seen.
    EXPECT_FLOAT_EQ(ResolutionScale(0.5f, 1.0f, 0.25f).Ratio(), 1.0f);
}

} // namespace
} // namespace Engine
