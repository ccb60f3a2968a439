// Particle simulation and drawing.
#include "engine/render/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Every effect on the object and below it, without collecting them first (no allocation).
template <typename F> void ForEffectsBelow(const SceneObject& object, F& f) {
    for (const auto& c : object.Components())
        if (auto* e = dynamic_cast<ParticleEffect*>(c.get()))
            f(*e);
    for (const auto& child : object.Children())
        ForEffectsBelow(*child, f);
}

} // namespace

template <typename F> void ParticleEffect::ForEffects(bool withChildren, F&& f) {
    if (withChildren)
        ForEffectsBelow(Object(), f);
    else
        f(*this);
}

void ParticleEffect::Play(bool withChildren) {
    ForEffects(withChildren, [](ParticleEffect& e) {
        e._autoPlayDue = false;
        if (e._playing)
            return;
        e._playing = true;
        e._cycleTime = 0;
        e._emissionDebt = 0;
        e.Emit(e.burst);
    });
}

void ParticleEffect::Stop(bool clear, bool withChildren) {
    ForEffects(withChildren, [clear](ParticleEffect& e) {
        e._playing = false;
        e._autoPlayDue = false;
        if (clear)
            e._particles.clear();
    });
}

void ParticleEffect::Clear(bool withChildren) {
    ForEffects(withChildren, [](ParticleEffect& e) { e._particles.clear(); });
}

bool ParticleEffect::IsAlive(bool withChildren) const {
    if (_playing || !_particles.empty())
        return true;
    if (!withChildren)
        return false;
    bool alive = false;
    auto check = [&alive](const ParticleEffect& e) {
        alive = alive || e._playing || !e._particles.empty();
    };
    ForEffectsBelow(Object(), check);
    return alive;
}

void ParticleEffect::Emit(int count) {
    if (count <= 0)
        return;
    if (_particles.capacity() < maxParticles)
        _particles.reserve(maxParticles);
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && _particles.size() < maxParticles; ++i) {
        Particle p;
        const float angle =
            (directionDegrees + Random::Range(-0.5f, 0.5f) * spreadDegrees) * toRadians;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        p.position = direction * (shapeRadius * Random::Value());
        p.velocity = direction * startSpeed.Pick();
        p.lifetime = std::max(1e-3f, startLifetime.Pick());
        p.size = startSize.Pick();
        p.color = Color::Lerp(startColorA, startColorB, Random::Value());
        _particles.push_back(p);
    }
}

void ParticleEffect::Simulate(float seconds) {
    if (seconds <= 0)
        return;
    for (auto& p : _particles) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing)
        return;
    _emissionDebt += emissionRate * seconds;
    const int due = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(due);
    Emit(due);
    _cycleTime += seconds;
    if (_cycleTime >= duration) {
        if (loop && duration > 0) {
            _cycleTime = std::fmod(_cycleTime, duration);
            Emit(burst);
        } else {
            _playing = false;
        }
    }
}

void ParticleEffect::OnEnable() {
    _autoPlayDue = true;
}

void ParticleEffect::OnDisable() {
    _autoPlayDue = false;
    _playing = false;
    _particles.clear();
}

void ParticleEffect::Update() {
    if (_autoPlayDue) {
        _autoPlayDue = false;
        if (playOnEnable)
            Play(false);
    }
    Simulate(Time::DeltaTime());
}

void ParticleEffect::Draw(DrawContext& context) {
    const Sprite& s = sprite ? *sprite : *BuiltinSprites::Particle();
    for (const auto& p : _particles) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (1.0f + (endSizeFactor - 1.0f) * t);
        const Color color = p.color * Color::Lerp(Color::White(), endTint, t);
        context.SpriteQuad(s, {p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size},
                           color);
    }
}

} // namespace Engine
