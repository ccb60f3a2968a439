// ContentCache: the file's layout, its checks, and the items read from it or kept for it.
//
// Layout, in the machine's byte order (the file never leaves the machine):
//   "SFCACHE1", u64 checksum of the index, u64 size of the index,
//   the index: key (u32 size, bytes), u32 count, then each item's name and Entry,
//   each item's bytes (RGBA8 rows from the top, or 16-bit mono samples) at a 64-byte boundary.
#include "scene/content/ContentCache.h"

#include "engine/core/Log.h"
#include "engine/core/Work.h"
#include "engine/storage/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace Stackfall::Content {

const char* const ContentCache::FileName = "content.cache";

namespace {

constexpr char Magic[8] = {'S', 'F', 'C', 'A', 'C', 'H', 'E', '1'};
constexpr std::size_t HeaderBytes = sizeof Magic + 2 * sizeof(std::uint64_t);
constexpr std::uint64_t MaxIndexBytes = 1 << 20;
constexpr std::int32_t MaxSide = 16384;
constexpr std::int32_t MaxSampleRate = 384000;
constexpr std::size_t Alignment = 64;

static_assert(sizeof(Engine::Rgba8) == 4);

// 64 bits from four lanes of multiply and xor-shift over 8-byte words, so that the lanes'
// multiplications overlap; each step is invertible, so a changed word always changes the sum.
std::uint64_t Checksum(const void* data, std::size_t size) {
    constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
    std::uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull,
                              0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    auto step = [](std::uint64_t lane, std::uint64_t word) {
        lane = (lane ^ word) * K;
        return lane ^ (lane >> 29);
    };
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t left = size;
    for (; left >= 32; p += 32, left -= 32)
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * i, 8);
            lanes[i] = step(lanes[i], word);
        }
    for (int i = 0; left > 0; i = (i + 1) % 4) {
        std::uint64_t word = 0;
        const std::size_t n = std::min<std::size_t>(left, 8);
        std::memcpy(&word, p, n);
        lanes[i] = step(lanes[i], word);
        p += n;
        left -= n;
    }
    std::uint64_t sum = step(0, size);
    for (const std::uint64_t lane : lanes)
        sum = step(sum * K + lane, lane);
    return sum;
}

// Appends plain values and sized strings.
class Out {
public:
    explicit Out(std::string& bytes) : _bytes(bytes) {}
    template <class T> void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void PutText(const std::string& text) {
        Put(std::uint32_t(text.size()));
        _bytes.append(text);
    }

private:
    std::string& _bytes;
};

// Reads what Out wrote, refusing to read past the end.
class In {
public:
    In(const char* at, std::size_t size) : _at(at), _left(size) {}
    template <class T> bool Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (_left < sizeof value)
            return false;
        std::memcpy(&value, _at, sizeof value);
        _at += sizeof value;
        _left -= sizeof value;
        return true;
    }
    bool GetText(std::string& text) {
        std::uint32_t size = 0;
        if (!Get(size) || _left < size)
            return false;
        text.assign(_at, size);
        _at += size;
        _left -= size;
        return true;
    }
    bool AtEnd() const { return _left == 0; }

private:
    const char* _at;
    std::size_t _left;
};

bool ReadFully(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, at, size, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return true;
}

} // namespace

ContentCache::ContentCache(std::filesystem::path file, std::string key)
    : _file(std::move(file)), _key(std::move(key)) {
    Open();
}

ContentCache::~ContentCache() {
    // Samples in the making read the file: they are waited for before it is closed.
    _held.clear();
    if (_fd >= 0)
        ::close(_fd);
}

void ContentCache::Open() {
    _fd = ::open(_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0)
        return; // none yet: everything is made, and the file written
    std::string why = Check();
    if (why.empty() && !_entries.empty())
        return;
    if (!why.empty())
        Engine::Log::Info("ℹ The content cache {0} is not used ({1}); the content is made again",
                          _file.string(), why);
    _entries.clear();
    ::close(_fd);
    _fd = -1;
}

// Reads the index of the open file: empty when it holds, else why not. A file made under
// another key reads as no entries, without a reason (a stale cache is no fault).
std::string ContentCache::Check() {
    struct stat status = {};
    char header[HeaderBytes];
    if (::fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode))
        return "not a readable file";
    if (!ReadFully(_fd, header, sizeof header, 0))
        return "shorter than its header";
    if (std::memcmp(header, Magic, sizeof Magic) != 0)
        return "not a content cache";
    std::uint64_t checksum = 0, indexBytes = 0;
    std::memcpy(&checksum, header + sizeof Magic, sizeof checksum);
    std::memcpy(&indexBytes, header + sizeof Magic + sizeof checksum, sizeof indexBytes);
    const auto fileBytes = std::uint64_t(status.st_size);
    if (indexBytes > MaxIndexBytes || HeaderBytes + indexBytes > fileBytes)
        return "shorter than its index";
    std::vector<char> index(indexBytes);
    if (!ReadFully(_fd, index.data(), index.size(), HeaderBytes) ||
        Checksum(index.data(), index.size()) != checksum)
        return "its index is damaged";
    if (std::string why = ReadIndex(index); !why.empty())
        return why;
    for (const auto& [name, entry] : _entries)
        if (entry.offset + entry.bytes > fileBytes)
            return "shorter than its items";
    return {};
}

// Fills the entries from a checked index; why it does not hold, else empty.
std::string ContentCache::ReadIndex(const std::vector<char>& index) {
    In in(index.data(), index.size());
    std::string key;
    std::uint32_t count = 0;
    if (!in.GetText(key) || !in.Get(count))
        return "its index is short";
    if (key != _key)
        return {};
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        Entry e;
        std::uint8_t kind = 0;
        const bool read = in.GetText(name) && in.Get(kind) && in.Get(e.width) &&
                          in.Get(e.height) && in.Get(e.smooth) && in.Get(e.rect) &&
                          in.Get(e.pixelsPerUnit) && in.Get(e.border) && in.Get(e.pivot) &&
                          in.GetText(e.ownName) && in.GetText(e.textureName) && in.Get(e.sampleRate) &&
                          in.Get(e.offset) && in.Get(e.bytes) && in.Get(e.checksum);
        e.kind = Kind(kind);
        const bool picture = e.kind == Kind::Picture && e.width > 0 && e.width <= MaxSide &&
                             e.height > 0 && e.height <= MaxSide &&
                             e.bytes == std::uint64_t(e.width) * std::uint64_t(e.height) * 4;
        const bool sound = e.kind == Kind::Sound && e.sampleRate > 0 &&
                           e.sampleRate <= MaxSampleRate && e.bytes % 2 == 0 &&
                           e.bytes <= std::numeric_limits<std::uint32_t>::max();
        if (!read || !(picture || sound) || e.offset > std::numeric_limits<std::uint32_t>::max())
            return "its index is damaged";
        _entries[name] = std::move(e);
    }
    return in.AtEnd() ? "" : "its index is damaged";
}

const ContentCache::Entry* ContentCache::Find(const std::string& name, Kind kind) const {
    const auto it = _entries.find(name);
    return it != _entries.end() && it->second.kind == kind ? &it->second : nullptr;
}

bool ContentCache::ReadBytes(const Entry& entry, void* into) const {
    if (!ReadFully(_fd, into, entry.bytes, entry.offset))
        return false;
    return Checksum(into, entry.bytes) == entry.checksum;
}

Engine::SpritePtr ContentCache::ReadSprite(const std::string& name) const {
    const Entry* e = Find(name, Kind::Picture);
    if (!e)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture>(e->width, e->height, e->textureName);
    if (!ReadBytes(*e, texture->Pixels().data()))
        return nullptr;
    texture->smooth = e->smooth != 0;
    auto sprite = std::make_shared<Engine::Sprite>(
        std::move(texture), e->pixelsPerUnit,
        Engine::SpriteBorder{e->border[0], e->border[1], e->border[2], e->border[3]}, e->ownName);
    sprite->rect = {e->rect[0], e->rect[1], e->rect[2], e->rect[3]};
    sprite->pivot = {e->pivot[0], e->pivot[1]};
    return sprite;
}

bool ContentCache::ReadSamples(const std::string& name, std::vector<std::int16_t>& samples) const {
    const Entry* e = Find(name, Kind::Sound);
    if (!e)
        return false;
    samples.resize(e->bytes / 2);
    return ReadBytes(*e, samples.data());
}

Engine::SoundClipPtr ContentCache::ReadClip(const std::string& name) const {
    std::vector<std::int16_t> samples;
    if (!ReadSamples(name, samples))
        return nullptr;
    const Entry& e = *Find(name, Kind::Sound);
    return std::make_shared<Engine::SoundClip>(e.ownName, std::move(samples), e.sampleRate);
}

Engine::SpritePtr ContentCache::Sprite(const std::string& name, const SpriteMaker& make) {
    Engine::SpritePtr sprite = ReadSprite(name);
    ++(sprite ? _read : _made);
    if (!sprite)
        sprite = make();
    if (!_file.empty()) {
        const std::lock_guard lock(_mutex);
        _held[name].sprite = sprite;
    }
    return sprite;
}

Engine::SoundClipPtr ContentCache::Clip(const std::string& name, const ClipMaker& make) {
    Engine::SoundClipPtr clip = ReadClip(name);
    ++(clip ? _read : _made);
    if (!clip)
        clip = make();
    if (!_file.empty()) {
        const std::lock_guard lock(_mutex);
        _held[name].clip = clip;
    }
    return clip;
}

Engine::SoundClip::SamplesLater ContentCache::SamplesLater(const std::string& name, int sampleRate,
                                                          SamplesMaker make) {
    auto samples = Engine::StartWork([this, name, make = std::move(make)] {
                       std::vector<std::int16_t> out;
                       const bool read = ReadSamples(name, out);
                       ++(read ? _read : _made);
                       return read ? out : make();
                   }).share();
    if (!_file.empty()) {
        const std::lock_guard lock(_mutex);
        Held& held = _held[name];
        held.samples = samples;
        held.sampleRate = sampleRate;
    }
    return samples;
}

void ContentCache::Expect(const std::string& name, SpriteMaker make) {
    if (_file.empty())
        return;
    const std::lock_guard lock(_mutex);
    _held[name].expected = std::move(make);
}

bool ContentCache::NeedsWrite() const {
    if (_file.empty())
        return false;
    const std::lock_guard lock(_mutex);
    if (_made != _madeWhenWritten)
        return true;
    for (const auto& [name, held] : _held)
        if (held.expected && !held.sprite && !Find(name, Kind::Picture))
            return true;
    return false;
}

int ContentCache::ItemsRead() const {
    return _read;
}

int ContentCache::ItemsMade() const {
    return _made;
}

bool ContentCache::Write(std::string* error) {
    if (_file.empty())
        return true;
    std::vector<std::pair<std::string, SpriteMaker>> notAskedFor;
    {
        const std::lock_guard lock(_mutex);
        for (const auto& [name, held] : _held)
            if (held.expected && !held.sprite)
                notAskedFor.emplace_back(name, held.expected);
    }
    for (const auto& [name, make] : notAskedFor)
        Sprite(name, make);
    std::vector<Engine::SoundClip::SamplesLater> inTheMaking;
    {
        const std::lock_guard lock(_mutex);
        for (const auto& [name, held] : _held)
            if (held.samples.valid())
                inTheMaking.push_back(held.samples);
    }
    for (const auto& samples : inTheMaking)
        samples.wait();
    std::string bytes;
    {
        const std::lock_guard lock(_mutex);
        _madeWhenWritten = _made;
        bytes = Serialise();
    }
    const auto folder = _file.parent_path();
    Engine::Storage::RemoveStaleTemporaries(folder, _file.filename().string());
    return Engine::Storage::WriteAllText(_file, bytes, error, Engine::Storage::Durability::Unsynced);
}

std::string ContentCache::Serialise() const {
    struct Item {
        const std::string* name;
        Entry entry;
        const void* data;
    };
    std::vector<Item> items;
    for (const auto& [name, held] : _held) {
        Item item{&name, {}, nullptr};
        Entry& e = item.entry;
        if (held.sprite && held.sprite->texture) {
            const Engine::Sprite& s = *held.sprite;
            const Engine::Texture& t = *s.texture;
            e.kind = Kind::Picture;
            e.width = t.Width();
            e.height = t.Height();
            e.smooth = t.smooth ? 1 : 0;
            e.rect[0] = s.rect.x, e.rect[1] = s.rect.y, e.rect[2] = s.rect.w, e.rect[3] = s.rect.h;
            e.pixelsPerUnit = s.pixelsPerUnit;
            e.border[0] = s.border.left, e.border[1] = s.border.bottom;
            e.border[2] = s.border.right, e.border[3] = s.border.top;
            e.pivot[0] = s.pivot.x, e.pivot[1] = s.pivot.y;
            e.ownName = s.name;
            e.textureName = t.Name();
            e.bytes = t.Pixels().size() * sizeof(Engine::Rgba8);
            item.data = t.Pixels().data();
        } else if (held.clip || held.samples.valid()) {
            const auto& samples = held.clip ? held.clip->Samples() : held.samples.get();
            e.kind = Kind::Sound;
            e.ownName = held.clip ? held.clip->Name() : name;
            e.sampleRate = held.clip ? held.clip->SampleRate() : held.sampleRate;
            e.bytes = samples.size() * sizeof(std::int16_t);
            item.data = samples.data();
        } else {
            continue;
        }
        e.checksum = Checksum(item.data, e.bytes);
        items.push_back(std::move(item));
    }

    // The index's size does not depend on the offsets in it, so it is laid out twice: once to
    // learn where the items start, once with their offsets.
    auto layIndex = [&] {
        std::string index;
        Out out(index);
        out.PutText(_key);
        out.Put(std::uint32_t(items.size()));
        for (const Item& item : items) {
            const Entry& e = item.entry;
            out.PutText(*item.name);
            out.Put(std::uint8_t(e.kind));
            out.Put(e.width), out.Put(e.height), out.Put(e.smooth), out.Put(e.rect);
            out.Put(e.pixelsPerUnit), out.Put(e.border), out.Put(e.pivot);
            out.PutText(e.ownName);
            out.PutText(e.textureName);
            out.Put(e.sampleRate), out.Put(e.offset), out.Put(e.bytes), out.Put(e.checksum);
        }
        return index;
    };
    auto aligned = [](std::uint64_t at) { return (at + Alignment - 1) / Alignment * Alignment; };
    std::uint64_t at = aligned(HeaderBytes + layIndex().size());
    for (Item& item : items) {
        item.entry.offset = at;
        at = aligned(at + item.entry.bytes);
    }
    const std::string index = layIndex();

    std::string bytes;
    bytes.reserve(at);
    bytes.append(Magic, sizeof Magic);
    Out out(bytes);
    out.Put(Checksum(index.data(), index.size()));
    out.Put(std::uint64_t(index.size()));
    bytes += index;
    for (const Item& item : items) {
        bytes.resize(item.entry.offset, '\0');
        bytes.append(static_cast<const char*>(item.data), item.entry.bytes);
    }
    return bytes;
}

} // namespace Stackfall::Content
