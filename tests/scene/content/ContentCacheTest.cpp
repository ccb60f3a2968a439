// The content cache gives back exactly what was made, and a cache file that cannot be trusted
// (absent, made under another key, damaged, cut short) is never used for what it cannot give:
// that is made again, as a fresh make would, and the file is written again.
#include "scene/content/ContentCache.h"

#include "scene/content/GameContent.h"
#include "scene/content/HudArt.h"
#include "scene/content/IconArt.h"
#include "scene/content/SoundEffects.h"
#include "scene/content/WordArt.h"
#include "tests/support/TemporaryStorage.h"

#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Stackfall::Content;
namespace fs = std::filesystem;

namespace {

// Compares every stored property with plain equality, floats included, because a cache has to give
// back the exact values and not close ones. The null checks come first and leave the helper, since
// the lines after them dereference both sprites.
void ExpectSameSprite(const Engine::SpritePtr& got, const Engine::SpritePtr& made) {
    ASSERT_TRUE(got && made);
    SCOPED_TRACE(made->name);
    EXPECT_EQ(got->name, made->name);
    EXPECT_EQ(got->rect.x, made->rect.x);
    EXPECT_EQ(got->rect.y, made->rect.y);
    EXPECT_EQ(got->rect.w, made->rect.w);
    EXPECT_EQ(got->rect.h, made->rect.h);
    EXPECT_EQ(got->pixelsPerUnit, made->pixelsPerUnit);
    EXPECT_EQ(got->pivot.x, made->pivot.x);
    EXPECT_EQ(got->pivot.y, made->pivot.y);
    EXPECT_EQ(got->border.left, made->border.left);
    EXPECT_EQ(got->border.bottom, made->border.bottom);
    EXPECT_EQ(got->border.right, made->border.right);
    EXPECT_EQ(got->border.top, made->border.top);
    ASSERT_TRUE(got->texture && made->texture);
    EXPECT_EQ(got->texture->Name(), made->texture->Name());
    EXPECT_EQ(got->texture->smooth, made->texture->smooth);
    EXPECT_EQ(got->texture->Width(), made->texture->Width());
    EXPECT_EQ(got->texture->Height(), made->texture->Height());
    // Comparing inside EXPECT_TRUE keeps a failure to one line instead of printing the pixels.
    EXPECT_TRUE(got->texture->Pixels() == made->texture->Pixels()) << "the pixels differ";
}

void ExpectSameClip(const Engine::SoundClipPtr& got, const Engine::SoundClipPtr& made) {
    ASSERT_TRUE(got && made);
    SCOPED_TRACE(made->Name());
    EXPECT_EQ(got->Name(), made->Name());
    EXPECT_EQ(got->SampleRate(), made->SampleRate());
    EXPECT_TRUE(got->Samples() == made->Samples()) << "the samples differ";
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content, so writing fewer bytes really shortens the file. The unnamed stream
// is closed by the end of the statement, before a cache opens the file again.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A few items of every kind the content has: pictures with a nine-slice border and with
// their own pivot, a clip, samples made on a worker, and a picture that may not be asked for.
struct Items {
    Engine::SpritePtr panel, word, spark;
    Engine::SoundClipPtr clip;
    std::vector<std::int16_t> samples;

    // Used both as the maker given to the cache and as the reference in ExpectAsMade, so the two
    // cannot drift apart.
    static Engine::SpritePtr Word() {
        return WordArt::Word("¡GENIAL!", {1, 1, 0.3f}, {1, 0.5f, 0.1f}, "wordGreat");
    }
    static std::vector<std::int16_t> Samples() { return SoundEffects::LevelUp()->Samples(); }

    // Through `cache`, asking for all but the spark.
    static Items From(ContentCache& cache) {
        Items items;
        // Expect only announces the spark and its maker. It is not asked for here, yet a written
        // file must contain it.
        cache.Expect("spark", HudArt::Spark);
        items.panel = cache.Sprite("panel", HudArt::Panel);
        items.word = cache.Sprite("wordGreat", Word);
        items.clip = cache.Clip("pieceMove", SoundEffects::PieceMove);
        // get() waits for the worker, so this item is finished and counted by the time a test
        // reads ItemsMade.
        items.samples = cache.SamplesLater("levelUp", 44100, Samples).get();
        return items;
    }
    // The number of items From asks for: two sprites, a clip and the samples. It must change
    // together with From, because the tests compare the cache's counters with it.
    static constexpr int Asked = 4;

    // The references are made anew on each call, which works only as long as the makers give the
    // same result every time.
    void ExpectAsMade() const {
        ExpectSameSprite(panel, HudArt::Panel());
        ExpectSameSprite(word, Word());
        ExpectSameClip(clip, SoundEffects::PieceMove());
        EXPECT_TRUE(samples == Samples());
    }
};

} // namespace

// Each case goes through the same four steps: write a good file, damage it or change the key, read
// through a second cache and write again, then read through a third. The items must be right every
// time; what differs between the cases is how many had to be made.
TEST(ContentCache, AFileThatCannotBeTrustedIsMadeAgainAndRewritten) {
    struct Case {
        const char* what;
        // The key is passed by reference so that a case can leave the file alone and change the
        // key instead.
        std::function<void(const fs::path&, std::string& key)> damage;
        int made; // of the items asked for
    };
    auto flip = [](std::size_t at) {
        // The position is captured by value, because the inner lambda outlives the call that
        // creates it.
        return [at](const fs::path& file, std::string&) {
            std::string bytes = ReadFile(file);
            ASSERT_LT(at, bytes.size());
            // XOR with a non-zero mask always changes the byte, whatever it held.
            bytes[at] = char(bytes[at] ^ 0x10);
            WriteFile(file, bytes);
        };
    };
    auto flipFromEnd = [](std::size_t back) {
        return [back](const fs::path& file, std::string&) {
            std::string bytes = ReadFile(file);
            // back counts from 1, the last byte, and may not exceed the file's size.
            bytes[bytes.size() - back] = char(bytes[bytes.size() - back] ^ 0x01);
            WriteFile(file, bytes);
        };
    };
    // To `bytes`, or to a fraction of the file.
    auto cutTo = [](double bytesOrFraction) {
        return [bytesOrFraction](const fs::path& file, std::string&) {
            const std::string bytes = ReadFile(file);
            // Values below 1 are fractions: 0.6 keeps 6000 bytes of 10000, while 20 keeps 20
            // bytes. 0 also takes the fraction branch and leaves an empty file.
            const double keep =
                bytesOrFraction < 1 ? double(bytes.size()) * bytesOrFraction : bytesOrFraction;
            WriteFile(file, bytes.substr(0, std::size_t(keep)));
        };
    };
    // Damage to the header or the index costs every item, and cutting the file at 0.6 loses the
    // index at its end. Damage inside one item costs that item alone: by name the first is
    // levelUp, which is among those asked for, so exactly one is made.
    const Case cases[] = {
        {"absent", [](const fs::path& file, std::string&) { fs::remove(file); }, Items::Asked},
        {"made under another key", [](const fs::path&, std::string& key) { key += " es"; },
         Items::Asked},
        {"a byte of the header flipped", flip(10), Items::Asked},
        {"a byte of the index (last) flipped", flipFromEnd(5), Items::Asked},
        // The items are laid out by name from the first boundary after the header.
        {"a byte of the first item flipped", flip(64), 1},
        {"cut short in its items", cutTo(0.6), Items::Asked},
        {"cut short in its header", cutTo(20), Items::Asked},
        {"empty", cutTo(0), Items::Asked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so every case starts in a fresh folder without the file of the
        // case before.
        Stackfall::Testing::TemporaryStorage storage;
        const fs::path file = storage.Folder() / "cache" / ContentCache::FileName;
        std::string key = "test build";
        {
            // The block ends this cache before the file is damaged, so nothing still holds the
            // file while it changes.
            ContentCache first(file, key);
            // The result is dropped: the call is needed only to have the cache make the items it
            // will write.
            Items::From(first);
            ASSERT_TRUE(first.NeedsWrite());
            std::string error;
            ASSERT_TRUE(first.Write(&error)) << error;
        }
        c.damage(file, key);

        ContentCache damaged(file, key);
        const Items items = Items::From(damaged);
        items.ExpectAsMade();
        // Read before Write, and without the spark, which has been announced but not asked for.
        EXPECT_EQ(damaged.ItemsMade(), c.made);
        // One item made again is enough to call for a new file, or the damage would cost the same
        // work at every start.
        EXPECT_TRUE(damaged.NeedsWrite());
        std::string error;
        ASSERT_TRUE(damaged.Write(&error)) << error;
        EXPECT_FALSE(damaged.NeedsWrite());

        // The file written again gives every item, the one not asked for included.
        ContentCache rewritten(file, key);
        Items::From(rewritten).ExpectAsMade();
        // The maker given here returns null, so a cache that called it would fail the comparison.
        // A correct spark can only have come from the file.
        ExpectSameSprite(rewritten.Sprite("spark", [] { return nullptr; }), HudArt::Spark());
        EXPECT_EQ(rewritten.ItemsMade(), 0);
        // The four items of From and the spark just asked for. With none made, this shows that the
        // rewritten file is complete.
        EXPECT_EQ(rewritten.ItemsRead(), Items::Asked + 1);
        EXPECT_FALSE(rewritten.NeedsWrite());
    }
}

// The whole content read from a cache is what a fresh make gives, and files of the assets
// folder still replace what was read.
TEST(ContentCache, ContentReadFromTheCacheIsTheContentMade) {
    Stackfall::Testing::TemporaryStorage storage;
    const fs::path file = storage.Folder() / "cache" / ContentCache::FileName;
    const fs::path assets = storage.Folder() / "assets";
    fs::create_directories(assets);
    Engine::Texture replacement(48, 48);
    for (auto& p : replacement.Pixels())
        p = {10, 200, 30, 255};
    ASSERT_TRUE(Engine::ImageFile::SavePng(replacement, (assets / "panel.png").string()));

    // The reference is made without any cache, so an error common to writing and reading cannot
    // hide.
    const GameContent made = GameContent::Create("");
    {
        auto cache = std::make_shared<ContentCache>(file, "test build");
        const GameContent first = GameContent::Create("", {}, cache);
        EXPECT_GT(cache->ItemsMade(), 0);
        ASSERT_TRUE(cache->NeedsWrite());
        std::string error;
        // Nothing has asked for a background by now, yet below all of them are compared without
        // one being made, so the file must hold unasked content too.
        ASSERT_TRUE(cache->Write(&error)) << error;
    }
    auto cache = std::make_shared<ContentCache>(file, "test build");
    // Only this second run gets the assets folder, so the file was written from purely generated
    // content and the replacement has to be applied on top of what is read.
    const GameContent read = GameContent::Create(assets.string(), {}, cache);
    for (std::size_t i = 0; i < made.blocks.size(); ++i) {
        ExpectSameSprite(read.blocks[i], made.blocks[i]);
        ExpectSameSprite(read.patternBlocks[i], made.patternBlocks[i]);
    }
    for (std::size_t i = 0; i < made.stars.size(); ++i)
        ExpectSameSprite(read.stars[i], made.stars[i]);
    // The sizes are asserted before the loop because it indexes both lists by one counter.
    ASSERT_EQ(read.words.size(), made.words.size());
    for (std::size_t i = 0; i < made.words.size(); ++i)
        ExpectSameSprite(read.words[i], made.words[i]);
    // Pointers to members let one loop compare the same field of both objects. The panel is left
    // out on purpose, since the assets folder replaces it; it is checked at the end.
    for (auto sprite : {&GameContent::shadow, &GameContent::contrastShadow, &GameContent::heartFull,
                        &GameContent::heartEmpty, &GameContent::starEmpty, &GameContent::iconLeft,
                        &GameContent::iconRotate, &GameContent::iconRight, &GameContent::iconDown,
                        &GameContent::iconDrop, &GameContent::iconPause, &GameContent::buttonFace,
                        &GameContent::buttonRing, &GameContent::buttonShade,
                        &GameContent::panelBorder, &GameContent::dust, &GameContent::spark})
        ExpectSameSprite(read.*sprite, made.*sprite);
    ASSERT_EQ(read.backgrounds.Size(), made.backgrounds.Size());
    // Get fetches a background on demand, so this loop has to run before the counter is checked
    // below.
    for (std::size_t i = 0; i < made.backgrounds.Size(); ++i)
        ExpectSameSprite(read.backgrounds.Get(i), made.backgrounds.Get(i));
    for (auto clip : {&GameContent::pauseClip, &GameContent::resumeClip, &GameContent::newGameClip,
                      &GameContent::pieceMoveClip, &GameContent::pieceRotateClip,
                      &GameContent::pieceDropClip, &GameContent::levelUpSound, &GameContent::music})
        ExpectSameClip(read.*clip, made.*clip);
    // Checked after every item has been fetched, because an item made late would count only then.
    EXPECT_EQ(cache->ItemsMade(), 0);
    EXPECT_FALSE(cache->NeedsWrite());

    ASSERT_TRUE(read.panel);
    // 48 pixels wide and in the file's colour: the picture from the folder won over the panel in
    // the cache.
    EXPECT_EQ(read.panel->texture->Width(), 48);
    EXPECT_EQ(read.panel->texture->At(20, 20), (Engine::Rgba8{10, 200, 30, 255}));
}
