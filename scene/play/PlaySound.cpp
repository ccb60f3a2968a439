// PlaySound: the effects player and the music.
#include "scene/play/PlaySound.h"

#include "Script/Audio/AudioPlayer.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "scene/content/GameContent.h"

namespace Stackfall {

namespace {
constexpr float MusicVolume = 0.45f;
} // namespace

// The returned struct holds plain pointers to components that sit on two new scene objects, so it
// owns nothing and is only good while those objects exist.
PlaySound PlaySound::Build(Engine::Scene& scene, const Content::GameContent& content) {
    PlaySound sound;
    // The effects object carries both the sound source and the player; the player gets its clips
    // from the content here.
    auto& effects = scene.CreateObject("AudioPlayer");
    effects.AddComponent<Engine::SoundSource>();
    sound.effects = &effects.AddComponent<Audio::AudioPlayer>();
    sound.effects->pauseClip = content.pauseClip;
    sound.effects->resumeClip = content.resumeClip;
    sound.effects->newGameClip = content.newGameClip;
    sound.effects->pieceMoveClip = content.pieceMoveClip;
    sound.effects->pieceRotateClip = content.pieceRotateClip;
    sound.effects->pieceDropClip = content.pieceDropClip;

    auto& music = scene.CreateObject("Music");
    sound.music = &music.AddComponent<Engine::MusicSource>();
    sound.music->clip = content.music;
    // Only the clip and the volume are set: no call here starts the music.
    sound.music->volume = MusicVolume;
    return sound;
}

} // namespace Stackfall
