// The made content kept in one file, so that a later start reads its pictures and sounds
// instead of painting and synthesising them again.
//
// The file starts with a header: a key naming everything the content depends on (the program's
// build and the words' texts, see GameContent::CacheKey) and an index of the items (their
// names, sizes and sprite settings, and a checksum of each item's bytes), with a checksum of
// its own. Each item is read from the file when it is first asked for, straight into its
// picture or clip, so a picture that is not shown is never read. A file that is missing, holds
// another key, is short or damaged is not used: the items it cannot give are made, and the
// file is written again (Write), after the first frame.
//
// Every member may be called from any thread.
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Stackfall::Content {

class ContentCache {
public:
    using SpriteMaker = std::function<Engine::SpritePtr()>;
    using ClipMaker = std::function<Engine::SoundClipPtr()>;
    using SamplesMaker = std::function<std::vector<std::int16_t>()>;

    // "content.cache".
    static const char* const FileName;

    // No file: every item is made, and nothing is kept.
    ContentCache() = default;
    // The items of `file` when it holds content made under `key`.
    ContentCache(std::filesystem::path file, std::string key);
    ~ContentCache();
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;

    // The item `name`: read from the file when it holds it intact, else made. Either way it is
    // kept for Write.
    Engine::SpritePtr Sprite(const std::string& name, const SpriteMaker& make);
    Engine::SoundClipPtr Clip(const std::string& name, const ClipMaker& make);
    // The samples of a long sound, read or made on a worker (Engine::StartWork), for a clip that
    // is handed out before they are ready (the music).
    Engine::SoundClip::SamplesLater SamplesLater(const std::string& name, int sampleRate,
                                                 SamplesMaker make);
    // A picture that may not be asked for in this run (a background not shown): Write makes it
    // when the file cannot give it.
    void Expect(const std::string& name, SpriteMaker make);

    // Whether the file lacks an item that this run made, so that it is to be written again.
    bool NeedsWrite() const;
    // Replaces the file by one holding every item asked for or expected (those not yet made are
    // made or read now). The music's samples are waited for. False, with the reason in
    // `error`, when it cannot be written.
    bool Write(std::string* error);

    // The item counts of this run: read from the file, and made.
    int ItemsRead() const;
    int ItemsMade() const;

private:
    enum class Kind : std::uint8_t { Picture = 1, Sound = 2 };
    // An item's record in the file's index.
    struct Entry {
        Kind kind = Kind::Picture;
        std::int32_t width = 0, height = 0; // pictures
        std::uint8_t smooth = 1;
        float rect[4] = {}, pixelsPerUnit = 100, border[4] = {}, pivot[2] = {};
        std::string ownName, textureName; // the sprite's or clip's, and the texture's
        std::int32_t sampleRate = 0;      // sounds
        std::uint64_t offset = 0, bytes = 0, checksum = 0;
    };
    // An item asked for or expected in this run, with what was made of it until it is written.
    struct Held {
        Engine::SpritePtr sprite;
        Engine::SoundClipPtr clip;
        Engine::SoundClip::SamplesLater samples;
        int sampleRate = 0;
        SpriteMaker expected;
    };

    void Open();
    std::string Check();
    std::string ReadIndex(const std::vector<char>& index);
    const Entry* Find(const std::string& name, Kind kind) const;
    bool ReadBytes(const std::string& name, const Entry& entry, void* into) const;
    Engine::SpritePtr ReadSprite(const std::string& name) const;
    Engine::SoundClipPtr ReadClip(const std::string& name) const;
    // `read` when the file gave it, else made; what was made is held for Write in `slot`.
    template <class Item, class Maker>
    Item ReadOrMake(const std::string& name, Item read, const Maker& make, Item Held::*slot);
    bool ReadSamples(const std::string& name, std::vector<std::int16_t>& samples) const;
    bool Append(const std::string& name, std::string& bytes, std::string& index) const;

    std::filesystem::path _file;
    std::string _key;
    int _fd = -1;
    std::map<std::string, Entry> _entries;
    std::set<std::string> _inFile; // the items the file on disk holds

    std::atomic<int> _read = 0, _made = 0;
    int _madeWhenWritten = 0;
    mutable std::mutex _mutex;
    // Last, so that it goes first: samples still in the making read the members above.
    std::map<std::string, Held> _held;
};

} // namespace Stackfall::Content
