// A beating heart: the object's scale and its image's colour pulse together on the common game
// clock (largest and lightest at the top of the wave, smallest and reddest at the bottom).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

#include <functional>

namespace Engine::Ui {
class Image;
}

class HeartBeatEffect : public Engine::Component {
public:
    // Scene configuration.
    float speed = 2.0f;                      // radians per second
    float scaleAmount = 1.2f;                // the largest factor; the smallest is 2 - scaleAmount
    Engine::Ui::Image* heartImage = nullptr; // the image on this object when not set
    Engine::Color baseColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color pulseColor{1.0f, 0.5f, 0.5f, 1.0f};
    // While this says so the heart holds still (a dialog waits for the player), so a waiting
    // screen does not change from frame to frame and need not be drawn again.
    std::function<bool()> holdWhile;
    // Taken from the object before its first frame.
    Engine::Vector3 originalScale = Engine::Vector3::One();

    void Start() override;
    void Update() override;
};
