// The synthesiser's own promises: a wrapped sound continues at the buffer's start, clips are
// scaled to the asked peak, and silence stays silent.
#include "scene/content/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Stackfall::Content;

TEST(Synth, AWrappedToneRunsOnFromTheStartOfTheBuffer) {
    std::vector<float> loop(44100, 0.0f); // one second
    Synth::Add(loop,
               Synth::Tone{.start = 0.9f,
                           .length = 0.2f,
                           .frequency = 440,
                           .envelope = {.attack = 0.001f, .decay = 1.0f, .sustain = 1.0f}},
               true);
    ASSERT_EQ(loop.size(), 44100u); // never grows
    auto loudest = [&](std::size_t from, std::size_t to) {
        float m = 0;
        for (std::size_t i = from; i < to; ++i)
            m = std::max(m, std::fabs(loop[i]));
        return m;
    };
    EXPECT_GT(loudest(0, 4410), 0.5f);                 // the tail, at the start
    EXPECT_EQ(loudest(8820, 39000), 0.0f);             // nothing where the tone is not
    EXPECT_GT(loudest(39700, 44100), 0.5f);            // the head, at the end
    EXPECT_LT(std::fabs(loop[0] - loop[44099]), 0.1f); // one waveform across the seam

    std::vector<float> grown;
    Synth::Add(grown, Synth::Tone{.start = 0.5f, .length = 0.1f}, false);
    EXPECT_GE(grown.size(), Synth::Samples(0.6f)); // unwrapped buffers grow to fit
}

TEST(Synth, ToClipScalesToThePeakAndKeepsSilenceSilent) {
    const std::vector<float> wave = {0.0f, 2.0f, -4.0f, 1.0f};
    const auto clip = Synth::ToClip("x", wave, 0.5f);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{0, 8192, -16384, 4096}));
    EXPECT_EQ(clip->SampleRate(), 44100);
    const auto quiet = Synth::ToClip("q", std::vector<float>(10, 0.0f), 0.5f);
    EXPECT_EQ(quiet->Samples(), std::vector<std::int16_t>(10, 0));
}
