// PlaySound: the sound-effect player with its clips, and the music (switched by the controller
// with the music setting).
#pragma once

namespace Engine {
class MusicSource;
class Scene;
} // namespace Engine

namespace Stackfall {

namespace Audio {
class AudioPlayer;
}
namespace Content {
struct GameContent;
}

struct PlaySound {
    Audio::AudioPlayer* effects = nullptr;
    Engine::MusicSource* music = nullptr;

    static PlaySound Build(Engine::Scene& scene, const Content::GameContent& content);
};

} // namespace Stackfall
