// ParticleLook: the effect's fields from the look.
#include "scene/play/ParticleLook.h"

#include "engine/render/ParticleEffect.h"

namespace Stackfall {

// Copies every field of the look, so the look can be a temporary, and overwrites whatever the
// effect held before.
void ParticleLook::ApplyTo(Engine::ParticleEffect& effect) const {
    effect.sprite = sprite;
    effect.sortingOrder = sortingOrder;
    effect.duration = duration;
    effect.loop = false;
    // Together with `loop` this makes the effect a one-shot that waits to be played; a look cannot
    // change either, nor the direction below.
    effect.playOnEnable = false;
    effect.emissionRate = emissionRate;
    effect.burst = burst;
    effect.startLifetime = lifetime;
    effect.startSpeed = speed;
    effect.startSize = size;
    effect.startColorA = colorA;
    effect.startColorB = colorB;
    effect.endTint = endTint;
    effect.endSizeFactor = endSizeFactor;
    effect.directionDegrees = 90;
    effect.spreadDegrees = spreadDegrees;
    effect.gravity = gravity;
    effect.shapeRadius = radius;
}

} // namespace Stackfall
