// ParticleEffect: emitting, living, stopping and clearing (with children), playing when shown,
// and particles moving under gravity and fading.
#include "../testing/FakeBackend.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Plays particle effects in a real Scene on a fake backend and looks at their counts, states and
// drawn quads. Effect makes a quiet one that neither starts nor emits by itself, and each test
// turns on only what it studies. Time passes only through scene.Frame(), mostly by way of Seconds.
// The backend is declared before the scene, which refers to it, so it is built first and destroyed
// last.
class Particles : public ::testing::Test {
protected:
    EngineTest::FakeBackend backend;
    Scene scene{backend};

    ParticleEffect& Effect(const char* name, SceneObject* parent = nullptr) {
        auto& e = scene.CreateObject(name, parent).AddComponent<ParticleEffect>();
        e.playOnEnable = false;
        e.startLifetime = {0.5f};
        e.emissionRate = 0;
        e.startSpeed = {0};
        return e;
    }
    // Counts 60 frames to a second; the added 0.5 rounds to the nearest, so 0.4 s is 24 frames
    // even if the product falls slightly short.
    void Seconds(double s) {
        for (int frames = static_cast<int>(s * 60 + 0.5); frames > 0; --frames)
            scene.Frame();
    }
};

TEST_F(Particles, EmittedParticlesLiveTheirLifetime) {
    auto& e = Effect("Dust");
    scene.Frame();
    EXPECT_FALSE(e.IsAlive());
    e.Emit(10);
    EXPECT_EQ(e.ParticleCount(), 10u);
    EXPECT_TRUE(e.IsAlive());
    EXPECT_FALSE(e.IsPlaying()) << "emitting by hand does not start the effect";
    // At 0.4 s the particles are still within their 0.5 s lifetime; 0.2 s later they are past it.
    Seconds(0.4);
    EXPECT_EQ(e.ParticleCount(), 10u);
    Seconds(0.2);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(Particles, PlayingEmitsForItsDurationUnlessLooping) {
    auto& once = Effect("Once");
    once.loop = false;
    once.duration = 1.0f;
    once.emissionRate = 30;
    once.burst = 5;
    auto& looping = Effect("Loop");
    looping.loop = true;
    looping.duration = 1.0f;
    once.Play();
    looping.Play();
    EXPECT_EQ(once.ParticleCount(), 5u) << "the burst comes at once";
    // Past the 1 s duration, but particles emitted near its end live until about 1.5 s. The next
    // wait reaches 1.7 s, when they are gone.
    Seconds(1.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_TRUE(once.IsAlive()) << "its last particles still live";
    Seconds(0.6);
    EXPECT_FALSE(once.IsAlive());
    EXPECT_TRUE(looping.IsAlive());
}

TEST_F(Particles, StopAndClearReachChildEffectsOnRequest) {
    auto& parent = Effect("Fireworks");
    auto& child = Effect("Sparks", &parent.Object());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying()) << "Play starts child effects too";
    child.Emit(3);
    parent.Emit(3);
    // The first argument clears the living particles, the second extends the call to child
    // effects. Here the child keeps its three.
    parent.Stop(true, false);
    EXPECT_EQ(parent.ParticleCount(), 0u);
    EXPECT_EQ(child.ParticleCount(), 3u);
    EXPECT_TRUE(parent.IsAlive()) << "a child still lives";
    // With false only the effect itself is asked; by default living children count too.
    EXPECT_FALSE(parent.IsAlive(false));
    parent.Stop(true, true);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 0u);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(Particles, PlaysWhenShownOnlyWhenAskedTo) {
    auto& shown = Effect("Shown");
    shown.playOnEnable = true;
    auto& silent = Effect("Silent");
    shown.Object().SetActive(false);
    silent.Object().SetActive(false);
    shown.Object().SetActive(true);
    silent.Object().SetActive(true);
    scene.Frame(); // read at the first update after being shown
    EXPECT_TRUE(shown.IsPlaying());
    EXPECT_FALSE(silent.IsPlaying());
    shown.Emit(2);
    // Takes effect at once, with no frame needed in between.
    shown.Object().SetActive(false);
    EXPECT_FALSE(shown.IsAlive()) << "hiding stops and clears";
}

TEST_F(Particles, ParticlesFallUnderGravityAndFadeOut) {
    auto& e = Effect("Drop");
    e.gravity = 10;
    e.startLifetime = {1.0f};
    e.endTint = Color::White().WithAlpha(0);
    e.Emit(1);
    // The first frame puts the particle in the draw list, which gives the starting height.
    scene.Frame();
    const float startY = scene.LastDrawList().Commands().at(0).dst.y;
    Seconds(0.5);
    const auto& c = scene.LastDrawList().Commands().at(0);
    // About half of g t^2 / 2 = 1.25 units = 125 window pixels lower (y grows downwards).
    EXPECT_NEAR(c.dst.y - startY, 125, 10);
    // The tint runs from opaque to clear over the 1 s lifetime, so half of it is left after about
    // half a second.
    EXPECT_NEAR(c.color.a, 0.5, 0.05);
}

} // namespace
