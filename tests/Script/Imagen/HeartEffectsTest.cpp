// The heart effects follow the common game clock: scale and colour at the top and the bottom
// of the wave.
#include "Script/Imagen/HeartBeatEffect.h"
#include "Script/Imagen/HeartPulseColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeBackend.h"
#include "support/FlowParts.h"

#include <gtest/gtest.h>

#include <numbers>

using Engine::Color;
using Engine::Vector3;

namespace {

// Compares within a small tolerance, as the colours come out of floating-point wave arithmetic.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

// A moment on the clock with the scale factor and colour both effects should show then.
struct WaveCase {
    double time;
    float scale; // times the original
    Color color;
};

TEST(HeartEffects, PulseWithTheGameClock) {
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    HeartBeatEffect* beat = nullptr;
    HeartPulseColor* pulse = nullptr;
    scene.Build([&] {
        auto& heart = scene.CreateObject("Heart");
        // Not 1, so that a scale set outright fails where one multiplied by the original passes.
        heart.localScale = {2, 2, 1};
        heart.AddComponent<Engine::Ui::Image>();
        beat = &heart.AddComponent<HeartBeatEffect>();
        auto& other = scene.CreateObject("Other");
        pulse = &other.AddComponent<HeartPulseColor>();
        // This effect is handed its image, while the beat effect is given none and must colour the
        // one on its own object.
        pulse->heartImage = &other.AddComponent<Engine::Ui::Image>();
    });
    const auto& beatImage = *beat->Object().GetComponent<Engine::Ui::Image>();

    const double pi = std::numbers::pi;
    // The wave is w = sin(2t), the scale 1 + 0.2w, and green and blue 0.25(1 + w). At 3 pi / 4, w
    // is -1, which gives 0.8 and pure red.
    const WaveCase cases[] = {
        // in clock order
        {pi / 4, 1.2f, {1, 0.5f, 0.5f, 1}},   // w = 1
        {pi / 2, 1.0f, {1, 0.25f, 0.25f, 1}}, // w = 0
        {3 * pi / 4, 0.8f, {1, 0, 0, 1}},     // w = -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        backend.clock = c.time;
        scene.Frame();
        EXPECT_NEAR(beat->Object().localScale.x, 2 * c.scale, 1e-4);
        EXPECT_NEAR(beat->Object().localScale.y, 2 * c.scale, 1e-4);
        // The original must stay as it was; taking the current scale for it would compound the
        // beats.
        EXPECT_EQ(beat->originalScale, (Vector3{2, 2, 1}));
        ExpectColor(beatImage.color, c.color);
        ExpectColor(pulse->heartImage->color, c.color);
    }
}

} // namespace
