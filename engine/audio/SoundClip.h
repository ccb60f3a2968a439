// A sound in memory: mono 16-bit PCM. Made by code (synthesised) or loaded from a WAV file.
// A long sound may still be in the making when the clip is handed out (SamplesLater): the
// samples are then waited for, or made, where they are first read, and Ready() tells whether
// that read would wait.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Clips are shared (SoundClipPtr) so that a player may hold on to the one it plays.
class SoundClip : public std::enable_shared_from_this<SoundClip> {
public:
    SoundClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = 44100)
        : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate),
          _id(NextId()) {}
    using SamplesLater = std::shared_future<std::vector<std::int16_t>>;
    SoundClip(std::string name, SamplesLater samples, int sampleRate = 44100)
        : _name(std::move(name)), _later(std::move(samples)), _sampleRate(sampleRate),
          _id(NextId()) {}
    const std::string& Name() const { return _name; }
    const std::vector<std::int16_t>& Samples() const {
        return _later.valid() ? _later.get() : _samples;
    }
    // False while the samples are being made on another thread.
    bool Ready() const {
        return !_later.valid() ||
               _later.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    int SampleRate() const { return _sampleRate; }
    float LengthSeconds() const {
        return _sampleRate > 0 ? float(Samples().size()) / float(_sampleRate) : 0.0f;
    }
    std::uint64_t Id() const { return _id; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::string _name;
    std::vector<std::int16_t> _samples;
    SamplesLater _later;
    int _sampleRate;
    std::uint64_t _id;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;

} // namespace Engine
