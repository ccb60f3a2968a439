// ParticleEffect: a simple particle system drawn as quads. Particles live in the object's local
// space: each starts at the origin (within shapeRadius) with a speed in a cone of directions,
// falls under gravity, and changes size and colour from birth to death.
//
// Playing emits `emissionRate` particles per second plus `burst` at the start of each cycle of
// `duration` seconds; a looping effect starts a new cycle, another stops emitting. Emit(n)
// works whether playing or not. IsAlive: still emitting, or particles still living.
// playOnEnable is read at the first update after the effect is shown, so components woken
// with it can still switch it off; hiding the effect stops it and clears its particles.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <vector>

namespace Engine {

class ParticleEffect : public Renderer {
public:
    float duration = 1.0f;
    bool loop = true;
    bool playOnEnable = true;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{1.0f, 2.0f};  // local units per second
    FloatRange startSize{0.1f, 0.2f};   // local units
    Color startColorA = Color::White(); // each particle takes a colour between A and B
    Color startColorB = Color::White();
    Color endTint = Color::White().WithAlpha(0); // colour over life: from white to this tint
    float endSizeFactor = 1.0f;                  // size over life: from 1 to this factor
    float gravity = 0.0f;                        // local units per second squared, downwards
    float emissionRate = 10.0f;
    int burst = 0;
    float directionDegrees = 90.0f; // centre of the cone; 90 is up
    float spreadDegrees = 360.0f;   // width of the cone
    float shapeRadius = 0.0f;
    std::size_t maxParticles = 1000;
    SpritePtr sprite; // null: the built-in soft dot

    void Play(bool withChildren = true);
    void Stop(bool clear = false, bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Takes the room for maxParticles now, so that no emission allocates later (the first
    // emission takes it otherwise).
    void ReserveParticles() { _particles.reserve(maxParticles); }
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return _playing; }
    std::size_t ParticleCount() const { return _particles.size(); }

    // Advances the simulation; Update does it with the frame's delta.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };
    template <typename F> void ForEffects(bool withChildren, F&& f);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _autoPlayDue = false;
    float _cycleTime = 0;
    float _emissionDebt = 0;
};

} // namespace Engine
