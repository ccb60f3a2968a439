// WAV decoding through SDL, resampled and mixed down with an SDL_AudioCVT.
#include "engine/audio/WavFile.h"

#include "engine/core/Log.h"
#include "engine/storage/TextFile.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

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
// Empty, with the reason in `error`, when the sound cannot be converted.
std::vector<std::int16_t> Convert(const SDL_AudioSpec& wavFormat, const Uint8* data, Uint32 length,
                                  std::string& error) {
    std::vector<std::int16_t> samples;
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                          1, WavFile::SampleRate) < 0) {
        error = SDL_GetError();
        return samples;
    }
    // A low sample rate multiplies the size: a small file of 1 Hz would become gigabytes.
    const auto bufferBytes = std::uint64_t(length) * std::uint64_t(std::max(1, cvt.len_mult));
    if (bufferBytes > std::uint64_t(WavFile::MaxConvertedBytes)) {
        error = fmt::format("{} Hz makes it too long", wavFormat.freq);
        return samples;
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(bufferBytes));
    std::copy(data, data + length, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return samples;
    }
    const auto count = static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t);
    samples.resize(count);
    if (count > 0) // a clip of less than one sample converts to none
        std::memcpy(samples.data(), buffer.data(), count * sizeof(std::int16_t));
    return samples;
}

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Why the bytes may not go to SDL's reader, or empty. The reader allocates what a chunk's
// length claims before it reads, so a file of a few bytes could ask for gigabytes: every chunk
// must lie inside the bytes (the pad byte of an odd last chunk may be missing).
std::string RiffProblem(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t ChunkHeader = 8;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "not a WAV file";
    for (std::size_t at = 12; at + ChunkHeader <= bytes.size();) {
        const std::uint32_t length = LittleEndian32(bytes, at + 4);
        if (length > bytes.size() - at - ChunkHeader)
            return "a chunk runs past the end of the file";
        at += ChunkHeader + length + (length & 1);
    }
    return {};
}

} // namespace

SoundClipPtr WavFile::Load(const std::string& path) {
    if (!SizeAcceptable(path))
        return nullptr;
    // The storage layer's bounded read, of the caller's path (made absolute, so that it is not
    // taken for one in the data folder).
    const auto read = Storage::ReadAllText(std::filesystem::absolute(path),
                                           static_cast<std::size_t>(MaxFileBytes));
    if (!read.Ok()) {
        Log::Warning("Cannot read sound {}: {}", path, read.error);
        return nullptr;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(read.text.data()),
                          read.text.size());
    return Decode(bytes, path, std::filesystem::path(path).stem().string());
}

SoundClipPtr WavFile::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() > static_cast<std::size_t>(MaxFileBytes)) {
        Log::Warning("Sound {} is too large ({} bytes)", name, bytes.size());
        return nullptr;
    }
    return Decode(bytes, name, name);
}

SoundClipPtr WavFile::Decode(std::span<const std::uint8_t> bytes, const std::string& label,
                             std::string clipName) {
    if (const std::string problem = RiffProblem(bytes); !problem.empty()) {
        Log::Warning("Cannot read sound {}: {}", label, problem);
        return nullptr;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &wavFormat, &data, &length) == nullptr) {
        Log::Warning("Cannot read sound {}: {}", label, SDL_GetError());
        return nullptr;
    }
    std::string error;
    auto samples = Convert(wavFormat, data, length, error);
    SDL_FreeWAV(data);
    if (samples.empty() && length > 0) {
        Log::Warning("Cannot convert sound {}: {}", label,
                     error.empty() ? "it converts to no sound at all" : error);
        return nullptr;
    }
    return std::make_shared<SoundClip>(std::move(clipName), std::move(samples), SampleRate);
}

} // namespace Engine
