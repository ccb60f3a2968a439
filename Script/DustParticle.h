// DustParticle: one short puff of dust where a block has just locked. It hides itself 0.8 s
// after it is shown, so its pool can hand it out again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class ParticleEffect;
}

namespace Stackfall::View {

class DustParticle : public Engine::Component {
public:
    static constexpr float LifetimeSeconds = 0.8f;
    static constexpr float PuffScale = 0.4f;
    static constexpr int PuffParticles = 10;

    Engine::ParticleEffect* ps = nullptr;

    void Awake() override;
    void OnEnable() override;

    // Plays one puff at a world position.
    void Trigger(Engine::Vector3 position);
    void Disable();
};

} // namespace Stackfall::View
