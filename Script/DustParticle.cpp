// DustParticle: a puff played on demand, never on its own.
#include "Script/DustParticle.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace Stackfall::View {

void DustParticle::Awake() {
    ps = GetComponent<Engine::ParticleEffect>();
    if (!ps)
        return;
    ps->playOnEnable = false;
    ps->loop = false;
    // A puff is its particles and never more (each trigger clears the last): their room is
    // taken here, not at the lock that first shows it.
    ps->maxParticles = PuffParticles;
    ps->ReserveParticles();
}

void DustParticle::OnEnable() {
    // A hide still pending from an earlier showing would cut this one short.
    CancelInvoke("Disable");
    Invoke("Disable", LifetimeSeconds, [this] { Disable(); });
}

void DustParticle::Trigger(Engine::Vector3 position) {
    Object().SetWorldPosition(position);
    Object().localScale = {PuffScale, PuffScale, PuffScale};
    if (!ps)
        return;
    ps->Stop(true, true);
    ps->Emit(PuffParticles);
}

void DustParticle::Disable() {
    Object().SetActive(false);
}

} // namespace Stackfall::View
