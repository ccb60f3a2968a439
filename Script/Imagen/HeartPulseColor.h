// Pulses an image's colour between two colours on the common game clock, so every pulse with
// the same speed beats in step with the others.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine::Ui {
class Image;
}

class HeartPulseColor : public Engine::Component {
public:
    // Scene configuration.
    Engine::Ui::Image* heartImage = nullptr;
    Engine::Color baseColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color pulseColor{1.0f, 0.5f, 0.5f, 1.0f};
    float speed = 2.0f; // radians per second

    void Update() override;

    // The colour for a wave value w in [-1, 1]: baseColor at -1, pulseColor at 1.
    static Engine::Color ColorAt(float w, Engine::Color baseColor, Engine::Color pulseColor);
};
