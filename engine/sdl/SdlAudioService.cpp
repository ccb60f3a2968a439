// An SDL audio device whose callback runs the game's mixer.
#include "engine/sdl/SdlAudioService.h"

#include "engine/core/Log.h"
#include "engine/core/Work.h"

#include <SDL2/SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

constexpr int OutputChannels = 2;
constexpr int BufferFrames = 1024;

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

// Whether any of SDL's audio drivers could find a device here. Without a sound card or a sound
// server, SDL's audio start-up (ALSA's device scan and a hotplug thread that rescans every
// second) buys nothing and its shutdown takes a tenth of a second. A driver named in
// SDL_AUDIODRIVER is always tried.
bool SoundDeviceMayExist() {
#if defined(__linux__)
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver)
        return true;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server)
        return true;
    std::error_code ignored;
    for (const char* path : {"/dev/snd", "/dev/dsp"})
        if (std::filesystem::exists(path, ignored))
            return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ignored))
                return true;
    return false;
#else
    return true;
#endif
}

// The clip's samples at the output's rate, or empty when SDL cannot convert them.
std::vector<std::int16_t> Resampled(const SoundClip& clip) {
    const auto& samples = clip.Samples();
    SDL_AudioCVT cvt{};
    if (samples.empty() || SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.SampleRate(), AUDIO_S16SYS,
                                             1, SdlAudioService::OutputRate) < 0)
        return {};
    const auto bytes = samples.size() * sizeof(std::int16_t);
    std::vector<std::int16_t> converted(samples.size() *
                                        static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.data(), samples.data(), bytes);
    cvt.buf = reinterpret_cast<Uint8*>(converted.data());
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0)
        return {};
    converted.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    return converted;
}

} // namespace

SdlAudioService::SdlAudioService() {
    if (!SoundDeviceMayExist()) {
        Log::Warning("No audio device (no sound card or sound server); playing without sound");
        return;
    }
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device ({}); playing without sound", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = OutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = OutputChannels;
    want.samples = BufferFrames;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts from this format to the hardware's.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Warning("No audio device ({}); playing without sound", SDL_GetError());
        // The audio subsystem stays initialised until the program ends: shutting the drivers
        // down again after a failed open takes a tenth of a second of the start.
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioService::~SdlAudioService() {
    if (_device == 0)
        return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioService::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto& service = *static_cast<SdlAudioService*>(self);
    service._mixer.Mix({reinterpret_cast<std::int16_t*>(stream),
                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

AudioMixer::Source SdlAudioService::SourceFor(const SoundClip& clip) {
    const auto it = _sources.find(clip.Id());
    if (it != _sources.end())
        return it->second;
    AudioMixer::Source source;
    if (clip.SampleRate() == OutputRate) {
        if (auto owner = clip.weak_from_this().lock()) {
            source = {owner, owner->Samples()};
            _sources.emplace(clip.Id(), source);
            return source;
        }
        // A copy, as the service cannot know how long the caller keeps a clip it does not
        // share.
        auto samples = std::make_shared<const std::vector<std::int16_t>>(clip.Samples());
        source = {samples, *samples};
    } else {
        auto samples = std::make_shared<const std::vector<std::int16_t>>(Resampled(clip));
        if (samples->empty() && !clip.Samples().empty())
            Log::Warning("Cannot prepare sound {}: {}", clip.Name(), SDL_GetError());
        source = {samples, *samples};
    }
    _sources.emplace(clip.Id(), source);
    return source;
}

void SdlAudioService::PlayOneShot(const SoundClip& clip, float volume) {
    if (_device == 0)
        return;
    const AudioMixer::Source source = SourceFor(clip);
    if (source.samples.empty())
        return;
    SDL_LockAudioDevice(_device);
    _mixer.PlayOneShot(source, volume);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioService::PlayMusic(const SoundClip& clip, float volume) {
    _musicPlaying = true;
    if (_device == 0)
        return;
    // Music still being made on a worker starts once it is ready, rather than holding up the
    // frame that asks for it.
    if (WorkThreads && !clip.Ready() && clip.SampleRate() == OutputRate) {
        if (auto owner = clip.weak_from_this().lock()) {
            SDL_LockAudioDevice(_device);
            _mixer.PlayMusicWhenReady(std::move(owner), volume);
            SDL_UnlockAudioDevice(_device);
            return;
        }
    }
    const AudioMixer::Source source = SourceFor(clip);
    SDL_LockAudioDevice(_device);
    _mixer.PlayMusic(source, volume);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioService::SetMusicVolume(float volume) {
    if (_device == 0)
        return;
    SDL_LockAudioDevice(_device);
    _mixer.SetMusicGain(volume);
    SDL_UnlockAudioDevice(_device);
}

void SdlAudioService::StopMusic() {
    _musicPlaying = false;
    if (_device == 0)
        return;
    SDL_LockAudioDevice(_device);
    _mixer.StopMusic();
    SDL_UnlockAudioDevice(_device);
}

int SdlAudioService::PlayingOneShots() const {
    if (_device == 0)
        return 0;
    SDL_LockAudioDevice(_device);
    const int playing = _mixer.PlayingOneShots();
    SDL_UnlockAudioDevice(_device);
    return playing;
}

} // namespace Engine
