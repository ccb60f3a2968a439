// WAV loading: every format comes out as mono 16-bit at 44100 Hz.
#include "engine/audio/WavFile.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// Writes small WAV files byte by byte, loads them back, and checks either the converted clip or
// the warning that explains a refusal. Put16 and Put32 write low byte first, as the format
// requires, and WriteWav builds the header and samples from them. The failure cases start from
// such files, read back as bytes by FileText, and go through both Load and Decode. The last test
// covers the default audio service instead.
void Put16(std::ofstream& f, std::uint16_t v) {
    f.put(char(v & 0xFF)).put(char(v >> 8));
}
void Put32(std::ofstream& f, std::uint32_t v) {
    Put16(f, std::uint16_t(v & 0xFFFF));
    Put16(f, std::uint16_t(v >> 16));
}

// A PCM WAV of `frames` frames whose every sample of channel c is values[c].
void WriteWav(const std::filesystem::path& path, int channels, int rate, int bits, int frames,
              const std::vector<int>& values) {
    // The stream closes when the function returns, so the caller can read the complete file
    // straight away.
    std::ofstream f(path, std::ios::binary);
    const std::uint32_t bytesPerSample = std::uint32_t(bits / 8);
    const std::uint32_t dataBytes = std::uint32_t(frames * channels) * bytesPerSample;
    f << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data chunk's header make 36.
    Put32(f, 36 + dataBytes);
    f << "WAVEfmt ";
    Put32(f, 16);
    // Format tag 1 means uncompressed PCM.
    Put16(f, 1);
    Put16(f, std::uint16_t(channels));
    Put32(f, std::uint32_t(rate));
    Put32(f, std::uint32_t(rate * channels) * bytesPerSample);
    Put16(f, std::uint16_t(std::uint32_t(channels) * bytesPerSample));
    Put16(f, std::uint16_t(bits));
    f << "data";
    Put32(f, dataBytes);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            // 8-bit samples are stored unsigned, so 192 is written as that byte; wider samples go
            // out as signed 16-bit.
            if (bits == 8)
                f.put(char(values[std::size_t(c)]));
            else
                Put16(f, std::uint16_t(std::int16_t(values[std::size_t(c)])));
        }
}

struct WavCase {
    const char* name;
    int channels, rate, bits;
    std::vector<int> values;
    int expectedSample; // in the steady middle of the clip
};

TEST(WavFile, ConvertsToMono16BitAt44100) {
    // The stereo case averages its channels, (1000 + 3000) / 2 = 2000. The 8-bit case is centred
    // and widened, (192 - 128) * 256 = 16384.
    const WavCase cases[] = {
        {"mono 44100 s16", 1, 44100, 16, {1200}, 1200},
        {"stereo 22050 s16", 2, 22050, 16, {1000, 3000}, 2000},
        {"mono 8000 u8", 1, 8000, 8, {192}, 16384}, // unsigned 8-bit: 128 is silence
    };
    for (const auto& c : cases) {
        // The process id keeps test processes running at the same time from overwriting each
        // other's file.
        const auto path = std::filesystem::temp_directory_path() /
                          ("stackfall-test-tone-" + std::to_string(getpid()) + ".wav");
        // A tenth of the rate in frames gives 0.1 s at each rate, the length checked below.
        WriteWav(path, c.channels, c.rate, c.bits, c.rate / 10, c.values);
        const SoundClipPtr clip = WavFile::Load(path.string());
        // Removed before the assertions, since a failing ASSERT returns from the test at once.
        std::filesystem::remove(path);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->SampleRate(), 44100) << c.name;
        EXPECT_NEAR(clip->LengthSeconds(), 0.1f, 0.005f) << c.name;
        EXPECT_EQ(clip->Name(), path.stem().string());
        const auto& s = clip->Samples();
        ASSERT_FALSE(s.empty());
        // The middle sample is clear of any resampling effects at the clip's edges.
        EXPECT_NEAR(s[s.size() / 2], c.expectedSample, 40) << c.name;
    }
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WavFile, UnreadableFilesGiveNullAndAWarning) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("stackfall-test-bad-" + std::to_string(getpid()) + ".wav");
    WriteWav(path, 1, 1, 16, 2000, {0}); // one sample a second: 44100 times longer once converted
    const std::string slow = FileText(path);
    // One frame at this rate lasts about 0.02 of a sample at 44100 Hz.
    WriteWav(path, 1, 2031680, 16, 1, {0}); // one sample, shorter than one at 44100 Hz
    const std::string instant = FileText(path);
    WriteWav(path, 1, 8000, 16, 4, {0});
    std::string overlong = FileText(path);
    // Byte 40 is the low byte of the data length, after 12 bytes of RIFF header, 24 of fmt chunk
    // and the 4-byte data tag. The length goes from 8 to 127.
    overlong[40] = '\x7F'; // the data chunk's length: more than the file holds
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"text", "RIFF nonsense", "not a WAV file"},
        {"a chunk longer than the file", overlong, "a chunk runs past the end of the file"},
        {"a rate that makes it too long", slow, "1 Hz makes it too long"},
        {"too short for one sample", instant, "it converts to no sound at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream is destroyed at the end of this statement, so the bytes are on file
        // before Load opens it.
        std::ofstream(path, std::ios::binary) << c.bytes;
        // Without this, a warning from an earlier case could satisfy the check.
        Log::ClearCaptured();
        EXPECT_EQ(WavFile::Load(path.string()), nullptr);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, path.string() + ": " + c.reason));
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(WavFile::Decode(bytes, "memory"), nullptr);
    }
    std::filesystem::remove(path);

    const auto missing = path.parent_path() / "stackfall-missing.wav";
    Log::ClearCaptured();
    EXPECT_EQ(WavFile::Load(missing.string()), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, missing.string()));
}

TEST(AudioService, SilentByDefaultAndRestoredByInstallingNull) {
    AudioService::Install(nullptr);
    AudioService& silent = AudioService::Get();
    const SoundClip clip("beep", {1, 2, 3});
    silent.PlayOneShot(clip, 1.0f);
    silent.PlayMusic(clip, 0.5f);
    // The silent service still keeps track of whether music is playing, so callers can ask it as
    // they would a real one.
    EXPECT_TRUE(silent.MusicPlaying());
    silent.StopMusic();
    EXPECT_FALSE(silent.MusicPlaying());
}

} // namespace
