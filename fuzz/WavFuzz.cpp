// A WAV file in the asset folder: any bytes give a clip or nothing, without a fault.
#include "FuzzInput.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const auto clip = Engine::WavFile::Decode(input.Bytes(), "fuzz");
    if (clip)
        Fuzz::Require(clip->SampleRate() == Engine::WavFile::SampleRate);
    return 0;
}
