// Small parts for tests of the game's scene components: a recording sound device installed for
// the test's lifetime, named sound clips and sprites that are cheap to make, and an image
// template like the scene's hearts.
#pragma once

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/RecordingAudioService.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace Stackfall::Testing {

class InstalledRecordingAudio {
public:
    InstalledRecordingAudio() { Engine::AudioService::Install(&audio); }
    ~InstalledRecordingAudio() { Engine::AudioService::Install(nullptr); }
    InstalledRecordingAudio(const InstalledRecordingAudio&) = delete;
    InstalledRecordingAudio& operator=(const InstalledRecordingAudio&) = delete;

    Engine::RecordingAudioService audio;
};

// A short click; sources skip clips without samples.
inline Engine::SoundClipPtr MakeClip(const std::string& name) {
    return std::make_shared<Engine::SoundClip>(name, std::vector<std::int16_t>(64, 1000));
}

// No texture is needed for what the tests look at: which sprite is set where.
inline Engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(nullptr, 100.0f, Engine::SpriteBorder{}, name);
}

inline Engine::ObjectTemplate ImageTemplate(const std::string& name) {
    return {name, [](Engine::SceneObject& object) {
                object.AddComponent<Engine::Ui::Rect>();
                object.AddComponent<Engine::Ui::Image>();
            }};
}

} // namespace Stackfall::Testing
