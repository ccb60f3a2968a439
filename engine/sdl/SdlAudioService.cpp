// SDL2_mixer playback: channel 0 loops music, channels 1..32 play one-shots.
#include "engine/sdl/SdlAudioService.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int MusicChannel = 0;
constexpr int OneShotGroup = 1;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound device ALSA writes eight lines of its own to stderr before SDL reports the
// failure in one, which we log. Its error handler is replaced by one that keeps quiet; SDL
// loads the same library later, so the handler holds for it.
void SilenceAlsa() {
#ifdef __linux__
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (alsa == nullptr)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
#endif
}

} // namespace

SdlAudioService::SdlAudioService() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device ({}); playing without sound", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("No audio device ({}); playing without sound", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
    int channels = 0;
    Mix_QuerySpec(&_frequency, &_format, &channels);
    _channels = channels;
    Mix_AllocateChannels(OneShotChannels + 1);
    Mix_ReserveChannels(1); // the music channel is never picked for a one-shot
    Mix_GroupChannels(1, OneShotChannels, OneShotGroup);
}

SdlAudioService::~SdlAudioService() {
    if (!_open)
        return;
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : _chunks)
        Mix_FreeChunk(converted->chunk);
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioService::ChunkFor(const SoundClip& clip) {
    const auto it = _chunks.find(clip.Id());
    if (it != _chunks.end())
        return it->second->chunk;

    auto converted = std::make_unique<Converted>();
    const auto& samples = clip.Samples();
    const auto bytes = samples.size() * sizeof(std::int16_t);
    SDL_AudioCVT cvt{};
    if (!samples.empty() && SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.SampleRate(), _format,
                                              static_cast<Uint8>(_channels), _frequency) >= 0) {
        converted->data.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(converted->data.data(), samples.data(), bytes);
        cvt.buf = converted->data.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) == 0) {
            converted->data.resize(static_cast<std::size_t>(cvt.len_cvt));
            converted->chunk = Mix_QuickLoad_RAW(converted->data.data(),
                                                 static_cast<Uint32>(converted->data.size()));
        }
    }
    if (converted->chunk == nullptr && !samples.empty())
        Log::Warning("Cannot prepare sound {}: {}", clip.Name(), SDL_GetError());
    Mix_Chunk* chunk = converted->chunk;
    _chunks.emplace(clip.Id(), std::move(converted));
    return chunk;
}

void SdlAudioService::PlayOneShot(const SoundClip& clip, float volume) {
    if (!_open)
        return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr)
        return;
    int channel = Mix_GroupAvailable(OneShotGroup);
    if (channel < 0) {
        // Every channel is busy: the sound that started longest ago gives way.
        channel = Mix_GroupOldest(OneShotGroup);
        if (channel >= 0)
            Mix_HaltChannel(channel);
    }
    if (channel < 0)
        return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioService::PlayMusic(const SoundClip& clip, float volume) {
    _musicPlaying = true;
    if (!_open)
        return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr)
        return;
    Mix_Volume(MusicChannel, MixVolume(volume));
    Mix_PlayChannel(MusicChannel, chunk, -1);
}

void SdlAudioService::SetMusicVolume(float volume) {
    if (_open)
        Mix_Volume(MusicChannel, MixVolume(volume));
}

void SdlAudioService::StopMusic() {
    _musicPlaying = false;
    if (_open)
        Mix_HaltChannel(MusicChannel);
}

int SdlAudioService::PlayingOneShots() const {
    if (!_open)
        return 0;
    int playing = 0;
    for (int c = 1; c <= OneShotChannels; ++c)
        playing += Mix_Playing(c) != 0 ? 1 : 0;
    return playing;
}

} // namespace Engine
