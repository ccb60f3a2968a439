// ParticleLook: how a one-shot particle effect of the play screen looks: a burst (or a short
// emission) that does not loop and waits to be played.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Sprite.h"

namespace Engine {
class ParticleEffect;
}

namespace Stackfall {

struct ParticleLook {
    Engine::SpritePtr sprite;
    int sortingOrder = 0;
    float duration = 1.0f;
    float emissionRate = 0;
    int burst = 0;
    Engine::FloatRange lifetime{1.0f};
    Engine::FloatRange speed{1.0f};
    Engine::FloatRange size{0.1f};
    Engine::Color colorA = Engine::Color::White();
    Engine::Color colorB = Engine::Color::White();
    Engine::Color endTint = Engine::Color::White().WithAlpha(0);
    float endSizeFactor = 1.0f;
    float spreadDegrees = 360;
    float gravity = 0;
    float radius = 0;

    void ApplyTo(Engine::ParticleEffect& effect) const;
};

} // namespace Stackfall
