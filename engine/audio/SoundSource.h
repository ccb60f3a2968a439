// SoundSource: plays clips on the installed AudioService. A one-shot starts at once and mixes
// with everything already playing, so one source can overlap any number of them.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace Engine {

class SoundSource : public Component {
public:
    float volume = 1.0f; // multiplies every one-shot's volume
    bool mute = false;

    void PlayOneShot(const SoundClip& clip, float volumeScale = 1.0f);

    // Multiplies the one-shots of every source (the player's effects volume); 1 at first.
    static void SetMasterVolume(float value);
    static float MasterVolume();
};

} // namespace Engine
