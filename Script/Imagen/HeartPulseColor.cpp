// HeartPulseColor: the colour pulse.
#include "Script/Imagen/HeartPulseColor.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

// Recolours the image each frame from a sine of the clock, which ColorAt turns into a blend
// between the two colours.
void HeartPulseColor::Update() {
    if (heartImage)
        heartImage->color = ColorAt(static_cast<float>(std::sin(Engine::Time::Now() * speed)),
                                    baseColor, pulseColor);
}

Engine::Color HeartPulseColor::ColorAt(float w, Engine::Color baseColor, Engine::Color pulseColor) {
    // A w of 0 becomes 0.5, the halfway colour.
    return Engine::Color::Lerp(baseColor, pulseColor, std::clamp((w + 1.0f) / 2.0f, 0.0f, 1.0f));
}
