// WAV files to sound clips: any format SDL reads, converted to mono 16-bit at 44100 Hz.
#pragma once

#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

class WavFile {
public:
    static constexpr int SampleRate = 44100;
    static constexpr long long MaxFileBytes = 16LL * 1024 * 1024;
    // What the conversion may take: about 25 minutes of sound.
    static constexpr long long MaxConvertedBytes = 128LL * 1024 * 1024;

    // The clip, or null (and a warning) when the file is missing, too large or not a WAV.
    static SoundClipPtr Load(const std::string& path);
    // The same for the bytes of a WAV already in memory; `name` names the clip and the log
    // lines.
    static SoundClipPtr Decode(std::span<const std::uint8_t> bytes, const std::string& name);

private:
    static SoundClipPtr Decode(std::span<const std::uint8_t> bytes, const std::string& label,
                               std::string clipName);
};

} // namespace Engine
