// HeartBeatEffect: the size pulse, with the colour pulse of HeartPulseColor.
#include "Script/Imagen/HeartBeatEffect.h"

#include "Script/Imagen/HeartPulseColor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

// Scales the heart around the size captured in Start and feeds the same sine value to
// HeartPulseColor::ColorAt, keeping size and colour in step.
void HeartBeatEffect::Start() {
    if (!heartImage)
        heartImage = GetComponent<Engine::Ui::Image>();
    originalScale = Object().localScale;
}

void HeartBeatEffect::Update() {
    if (holdWhile && holdWhile())
        return;
    const float w = static_cast<float>(std::sin(Engine::Time::Now() * speed));
    // With scaleAmount 1.2, w at 1, 0 and -1 gives factors 1.2, 1 and 0.8.
    Object().localScale = originalScale * (1.0f + w * (scaleAmount - 1.0f));
    if (heartImage)
        heartImage->color = HeartPulseColor::ColorAt(w, baseColor, pulseColor);
}
