// ContentCache: the file's layout, its checks, and the items read from it or kept for it.
//
// Layout, in the machine's byte order (the file never leaves the machine):
//   "SFCACHE1", u64 offset of the index, u64 size of the index, u64 checksum of the index;
//   each item's bytes (RGBA8 rows from the top, or 16-bit mono samples) at a 64-byte boundary;
//   the index, last (so that items are written as they come): the key (u32 size, bytes), u32
//   count, then each item's name and Entry.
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

// Serves pictures and sounds by name from one file, and runs the caller's maker for what the file
// lacks or holds damaged. The constructor opens and checks the file; Sprite, Clip and SamplesLater
// then look there first and note each name in _held, along with what had to be made. Write packs
// the noted names into a new file through Append, which copies from the old file what this run did
// not make. _mutex guards _held because work may run alongside, while _entries is filled during
// construction and afterwards just read. An empty path turns storing off, and everything is made.
const char* const ContentCache::FileName = "content.cache";

namespace {

constexpr char Magic[8] = {'S', 'F', 'C', 'A', 'C', 'H', 'E', '1'};
// Comes to 32 bytes: the 8 of Magic and three 64-bit numbers.
constexpr std::size_t HeaderBytes = sizeof Magic + 3 * sizeof(std::uint64_t);
// Check allocates the index by a size taken from the header, before any checksum has vouched for
// it; this limit bounds that allocation.
constexpr std::uint64_t MaxIndexBytes = 1 << 20;
// Keeps a picture at 16384 x 16384 x 4 bytes, or 1 GiB, at most.
constexpr std::int32_t MaxSide = 16384;
constexpr std::int32_t MaxSampleRate = 384000;
constexpr std::size_t Alignment = 64;

// Pixels are copied between file and texture as raw memory, and ReadIndex counts four bytes for
// each.
static_assert(sizeof(Engine::Rgba8) == 4);

// 64 bits from four lanes of multiply and xor-shift over 8-byte words, so that the lanes'
// multiplications overlap; each step is invertible, so a changed word always changes the sum.
std::uint64_t Checksum(const void* data, std::size_t size) {
    constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
    std::uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                              0x082EFA98EC4E6C89ull};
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
    // The tail goes to the lanes in 8-byte pieces, the last one padded with zeros: 45 bytes make
    // one round of 32, then 8 bytes for lane 0 and 5 for lane 1.
    for (int i = 0; left > 0; i = (i + 1) % 4) {
        std::uint64_t word = 0;
        const std::size_t n = std::min<std::size_t>(left, 8);
        std::memcpy(&word, p, n);
        lanes[i] = step(lanes[i], word);
        p += n;
        left -= n;
    }
    // Mixing in the size separates data that differs just in trailing zero bytes, which the
    // padding would otherwise make equal.
    std::uint64_t sum = step(0, size);
    for (const std::uint64_t lane : lanes)
        sum = step(sum * K + lane, lane);
    return sum;
}

// Appends plain values and sized strings.
class Out {
public:
    explicit Out(std::string& bytes) : _bytes(bytes) {}
    // Writes the value's raw bytes, as many as its type has, so a field must be read back with the
    // very type it was written with.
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
    // On failure the value stays as it was and nothing is consumed.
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
        // The stored size is compared with what is left before it is used, so a damaged size
        // cannot lead the copy past the end.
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

// pread takes its own offset and leaves the descriptor's position alone, so several tasks can read
// through one descriptor at once. Short reads are continued and interrupted ones repeated;
// reaching the end of the file early is a failure.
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
    // An empty path fails to open as well, which leaves _fd at -1 and no entries.
    _fd = ::open(_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0)
        return; // none yet: everything is made, and the file written
    std::string why = Check();
    // No reason and no entries means another key or an empty index: the file is closed without a
    // message.
    if (why.empty() && !_entries.empty()) {
        for (const auto& [name, entry] : _entries)
            _inFile.insert(name);
        return;
    }
    if (!why.empty())
        Engine::Log::Info("ℹ The content cache {0} is not used ({1}); the content is made again",
                          _file.string(), why);
    // Check may fail after some entries were already filled in; they must go, or Find would offer
    // items whose file is closed.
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
    std::uint64_t indexAt = 0, indexBytes = 0, checksum = 0;
    std::memcpy(&indexAt, header + sizeof Magic, 8);
    std::memcpy(&indexBytes, header + sizeof Magic + 8, 8);
    std::memcpy(&checksum, header + sizeof Magic + 16, 8);
    const auto fileBytes = std::uint64_t(status.st_size);
    // The index must end exactly where the file does, so a cut or lengthened file is refused: with
    // 1000 bytes and an index at 900, its size must be 100. Testing indexAt against the file's
    // size first keeps the subtraction from wrapping.
    if (indexBytes > MaxIndexBytes || indexAt < HeaderBytes || indexAt > fileBytes ||
        fileBytes - indexAt != indexBytes)
        return "its index is not where its header says";
    std::vector<char> index(indexBytes);
    if (!ReadFully(_fd, index.data(), index.size(), indexAt) ||
        Checksum(index.data(), index.size()) != checksum)
        return "its index is damaged";
    if (std::string why = ReadIndex(index); !why.empty())
        return why;
    for (const auto& [name, entry] : _entries)
        if (entry.offset < HeaderBytes || entry.offset + entry.bytes > indexAt)
            return "its index is damaged";
    return {};
}

// Fills the entries from a checked index; why it does not hold, else empty.
std::string ContentCache::ReadIndex(const std::vector<char>& index) {
    In in(index.data(), index.size());
    std::string key;
    std::uint32_t count = 0;
    if (!in.GetText(key) || !in.Get(count))
        return "its index is short";
    // Returns before any entry is read, which is how Open recognises a stale file.
    if (key != _key)
        return {};
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        Entry e;
        std::uint8_t kind = 0;
        // The order and types must match what Append puts. The chain stops at the first field that
        // is cut short.
        const bool read = in.GetText(name) && in.Get(kind) && in.Get(e.width) && in.Get(e.height) &&
                          in.Get(e.smooth) && in.Get(e.rect) && in.Get(e.pixelsPerUnit) &&
                          in.Get(e.border) && in.Get(e.pivot) && in.GetText(e.ownName) &&
                          in.GetText(e.textureName) && in.Get(e.sampleRate) && in.Get(e.offset) &&
                          in.Get(e.bytes) && in.Get(e.checksum);
        e.kind = Kind(kind);
        // Ties the byte count to the sides, so that ReadSprite can read straight into a texture of
        // that size: 128 x 128 needs exactly 65536 bytes. The product is formed in 64 bits, after
        // the sides are known to be positive.
        const bool picture = e.kind == Kind::Picture && e.width > 0 && e.width <= MaxSide &&
                             e.height > 0 && e.height <= MaxSide &&
                             e.bytes == std::uint64_t(e.width) * std::uint64_t(e.height) * 4;
        const bool sound = e.kind == Kind::Sound && e.sampleRate > 0 &&
                           e.sampleRate <= MaxSampleRate && e.bytes % 2 == 0 &&
                           e.bytes <= std::numeric_limits<std::uint32_t>::max();
        if (!read || !(picture || sound) || e.offset > std::numeric_limits<std::uint32_t>::max())
            return "its index is damaged";
        // A name that appears twice keeps its last record.
        _entries[name] = std::move(e);
    }
    // Bytes left over mean the count and the records disagree, so the index is refused.
    return in.AtEnd() ? "" : "its index is damaged";
}

const ContentCache::Entry* ContentCache::Find(const std::string& name, Kind kind) const {
    const auto it = _entries.find(name);
    // A name stored as the other kind counts as absent, so sound bytes are not read as pixels.
    return it != _entries.end() && it->second.kind == kind ? &it->second : nullptr;
}

// The buffer must have room for entry.bytes. It is filled before the checksum is compared, so
// after a false result its contents must be thrown away.
bool ContentCache::ReadBytes(const std::string& name, const Entry& entry, void* into) const {
    if (ReadFully(_fd, into, entry.bytes, entry.offset) &&
        Checksum(into, entry.bytes) == entry.checksum)
        return true;
    Engine::Log::Info("ℹ The content cache {0} does not hold {1} intact; it is made again",
                      _file.string(), name);
    return false;
}

Engine::SpritePtr ContentCache::ReadSprite(const std::string& name) const {
    const Entry* e = Find(name, Kind::Picture);
    if (!e)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture>(e->width, e->height, e->textureName);
    if (!ReadBytes(name, *e, texture->Pixels().data()))
        return nullptr;
    texture->smooth = e->smooth != 0;
    auto sprite = std::make_shared<Engine::Sprite>(
        std::move(texture), e->pixelsPerUnit,
        Engine::SpriteBorder{e->border[0], e->border[1], e->border[2], e->border[3]}, e->ownName);
    // The constructor call is given neither rect nor pivot, so the stored ones are set afterwards.
    sprite->rect = {e->rect[0], e->rect[1], e->rect[2], e->rect[3]};
    sprite->pivot = {e->pivot[0], e->pivot[1]};
    return sprite;
}

bool ContentCache::ReadSamples(const std::string& name, std::vector<std::int16_t>& samples) const {
    const Entry* e = Find(name, Kind::Sound);
    if (!e)
        return false;
    samples.resize(e->bytes / 2);
    return ReadBytes(name, *e, samples.data());
}

Engine::SoundClipPtr ContentCache::ReadClip(const std::string& name) const {
    std::vector<std::int16_t> samples;
    if (!ReadSamples(name, samples))
        return nullptr;
    // Find cannot return null here, as ReadSamples has just found the same entry.
    const Entry& e = *Find(name, Kind::Sound);
    return std::make_shared<Engine::SoundClip>(e.ownName, std::move(samples), e.sampleRate);
}

// Takes the result of the read, null when that failed, and calls the maker in that case. The
// member pointer picks the field of Held, so one body serves pictures and sounds. The maker runs
// outside the lock, so slow painting does not block other users of _held.
template <class Item, class Maker>
Item ContentCache::ReadOrMake(const std::string& name, Item read, const Maker& make,
                              Item Held::*slot) {
    const bool made = !read;
    ++(made ? _made : _read);
    if (made)
        read = make();
    if (!_file.empty()) {
        const std::lock_guard lock(_mutex);
        // An item that was read still gets its place in _held, with a null pointer: the name alone
        // tells Write to carry it over from the old file. Names that nobody asks for or expects in
        // this run are thus left out of the next file.
        _held[name].*slot = made ? read : nullptr;
    }
    return read;
}

Engine::SpritePtr ContentCache::Sprite(const std::string& name, const SpriteMaker& make) {
    return ReadOrMake(name, ReadSprite(name), make, &Held::sprite);
}

Engine::SoundClipPtr ContentCache::Clip(const std::string& name, const ClipMaker& make) {
    return ReadOrMake(name, ReadClip(name), make, &Held::clip);
}

Engine::SoundClip::SamplesLater ContentCache::SamplesLater(const std::string& name, int sampleRate,
                                                           SamplesMaker make) {
    // The work uses this object from elsewhere, so the cache must outlive it; the destructor sees
    // to that. A failed read may leave damaged samples in out, which are dropped in favour of
    // make().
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
        // Plain samples do not carry their rate, so it is kept here for the record Append writes.
        held.sampleRate = sampleRate;
    }
    return samples;
}

// Stores the maker without running it. Append calls it if the picture was neither made in this run
// nor readable from the old file, so a picture not needed yet can still reach the file.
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
    // Even when nothing was made, a picture that is expected but absent from the file calls for a
    // write.
    for (const auto& [name, held] : _held)
        if (held.expected && !held.sprite && !_inFile.contains(name))
            return true;
    return false;
}

int ContentCache::ItemsRead() const {
    return _read;
}

int ContentCache::ItemsMade() const {
    return _made;
}

// Builds the whole file in memory before writing it, so the reads from the old file are over by
// then. On failure the made items stay in _held.
bool ContentCache::Write(std::string* error) {
    if (_file.empty())
        return true;
    std::vector<std::string> names;
    {
        const std::lock_guard lock(_mutex);
        // Taken before packing starts, so that whatever is made in the meantime still counts as
        // new. The names are copied because Append locks the mutex itself, and holding it across
        // those calls would lock it twice.
        _madeWhenWritten = _made;
        for (const auto& [name, held] : _held)
            names.push_back(name);
    }
    // Reserves the header's place with zeros; the index's position is known once the items are in.
    std::string bytes(HeaderBytes, '\0');
    std::memcpy(bytes.data(), Magic, sizeof Magic);
    std::string index;
    Out out(index);
    out.PutText(_key);
    // Holds the place for the count, which is overwritten below because Append may skip names. It
    // lies after the key's 4-byte size and the key itself.
    out.Put(std::uint32_t(names.size()));
    std::uint32_t count = 0;
    for (const std::string& name : names)
        count += Append(name, bytes, index) ? 1 : 0;
    std::memcpy(index.data() + sizeof(std::uint32_t) + _key.size(), &count, sizeof count);

    // Position, size and checksum must be taken before the index is joined to the bytes.
    const std::uint64_t indexAt = bytes.size(), indexBytes = index.size();
    const std::uint64_t checksum = Checksum(index.data(), index.size());
    std::memcpy(bytes.data() + sizeof Magic, &indexAt, 8);
    std::memcpy(bytes.data() + sizeof Magic + 8, &indexBytes, 8);
    std::memcpy(bytes.data() + sizeof Magic + 16, &checksum, 8);
    bytes += index;
    index = {};

    Engine::Storage::RemoveStaleTemporaries(_file.parent_path(), _file.filename().string());
    if (!Engine::Storage::WriteAllText(_file, bytes, error, Engine::Storage::Durability::Unsynced))
        return false;
    // The file holds them now: what was made is no longer kept for it.
    const std::lock_guard lock(_mutex);
    for (const std::string& name : names) {
        // The entry itself stays, so the name is included in a later Write too.
        Held& held = _held[name];
        held.sprite = nullptr;
        held.clip = nullptr;
        held.samples = {};
        _inFile.insert(name);
    }
    return true;
}

// Appends the bytes of item `name` at the next boundary and its record to the index: what this
// run made of it, else what the old file holds of it, else the picture made now. False when
// there is nothing to write.
bool ContentCache::Append(const std::string& name, std::string& bytes, std::string& record) const {
    Held held;
    {
        const std::lock_guard lock(_mutex);
        // Works on a copy, whose shared pointers keep the item alive once the lock is released.
        // Waiting for samples and running a maker then happen without holding up others.
        held = _held.at(name);
    }
    if (held.samples.valid())
        held.samples.wait();
    Engine::SpritePtr sprite = held.sprite;
    Engine::SoundClipPtr clip = held.clip;
    if (!sprite && !clip && !held.samples.valid()) {
        sprite = ReadSprite(name);
        clip = sprite ? nullptr : ReadClip(name);
        if (!sprite && !clip && held.expected)
            sprite = held.expected();
    }

    Entry e;
    const void* data = nullptr;
    // A sprite without a texture has nothing to store and ends in the false branch.
    if (sprite && sprite->texture) {
        const Engine::Sprite& s = *sprite;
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
        data = t.Pixels().data();
    } else if (clip || held.samples.valid()) {
        const auto& samples = clip ? clip->Samples() : held.samples.get();
        e.kind = Kind::Sound;
        // Samples made later have no clip to give a name, so they are recorded under the item's
        // name.
        e.ownName = clip ? clip->Name() : name;
        e.sampleRate = clip ? clip->SampleRate() : held.sampleRate;
        e.bytes = samples.size() * sizeof(std::int16_t);
        data = samples.data();
    } else {
        return false;
    }
    // Rounds up to a multiple of 64: after the 32-byte header the first item starts at 64, and a
    // 65536-byte picture there puts the next at 65600. As bytes begins with the header, this is
    // the offset in the file.
    e.offset = (bytes.size() + Alignment - 1) / Alignment * Alignment;
    e.checksum = Checksum(data, e.bytes);
    bytes.resize(e.offset, '\0');
    bytes.append(static_cast<const char*>(data), e.bytes);

    Out index(record);
    // The record is written after the item's bytes, and a false return above leaves both strings
    // untouched, so Write's count matches the records.
    index.PutText(name);
    index.Put(std::uint8_t(e.kind));
    index.Put(e.width), index.Put(e.height), index.Put(e.smooth), index.Put(e.rect);
    index.Put(e.pixelsPerUnit), index.Put(e.border), index.Put(e.pivot);
    index.PutText(e.ownName);
    index.PutText(e.textureName);
    index.Put(e.sampleRate), index.Put(e.offset), index.Put(e.bytes), index.Put(e.checksum);
    return true;
}

} // namespace Stackfall::Content
