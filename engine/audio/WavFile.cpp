// WAV decoding through SDL, resampled and mixed down with an SDL_AudioCVT.
#include "engine/audio/WavFile.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

bool SizeAcceptable(const std::string& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) {
        Log::Warning("Cannot read sound {}: {}", path, error.message());
        return false;
    }
    if (bytes > static_cast<std::uintmax_t>(WavFile::MaxFileBytes)) {
        Log::Warning("Sound {} is too large ({} bytes)", path, bytes);
        return false;
    }
    return true;
}

// SDL_AudioCVT converts the whole buffer at once (SDL 2.26's audio stream holds back the
// tail of a resampled clip even after a flush).
std::vector<std::int16_t> Convert(const SDL_AudioSpec& wavFormat, const Uint8* data, Uint32 length) {
    std::vector<std::int16_t> samples;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS, 1,
                          WavFile::SampleRate) < 0)
        return samples;
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(data, data + length, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return samples;
    const auto count = static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t);
    samples.resize(count);
    std::memcpy(samples.data(), buffer.data(), count * sizeof(std::int16_t));
    return samples;
}

// Reads and frees `source`; `label` names the sound in the log.
SoundClipPtr Read(SDL_RWops* source, const std::string& label, std::string clipName) {
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &wavFormat, &data, &length) == nullptr) {
        Log::Warning("Cannot read sound {}: {}", label, SDL_GetError());
        return nullptr;
    }
    auto samples = Convert(wavFormat, data, length);
    SDL_FreeWAV(data);
    if (samples.empty() && length > 0) {
        Log::Warning("Cannot convert sound {}: {}", label, SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SoundClip>(std::move(clipName), std::move(samples),
                                       WavFile::SampleRate);
}

} // namespace

SoundClipPtr WavFile::Load(const std::string& path) {
    if (!SizeAcceptable(path))
        return nullptr;
    return Read(SDL_RWFromFile(path.c_str(), "rb"), path,
                std::filesystem::path(path).stem().string());
}

SoundClipPtr WavFile::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() > static_cast<std::size_t>(MaxFileBytes)) {
        Log::Warning("Sound {} is too large ({} bytes)", name, bytes.size());
        return nullptr;
    }
    return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, name);
}

} // namespace Engine
