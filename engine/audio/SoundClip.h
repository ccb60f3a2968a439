// A sound in memory: mono 16-bit PCM. Made by code (synthesised) or loaded from a WAV file.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SoundClip {
public:
    SoundClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100)
        : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate),
          _id(NextId()) {}
    const std::string& Name() const { return _name; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    float LengthSeconds() const {
        return _sampleRate > 0 ? float(_samples.size()) / float(_sampleRate) : 0.0f;
    }
    std::uint64_t Id() const { return _id; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _sampleRate;
    std::uint64_t _id;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;

} // namespace Engine
