// Creation of the play screen's content, with optional overrides from the assets folder.
#include "scene/content/GameContent.h"

#include "Script/Model/TextID.h"
#include "scene/content/AssetOverrides.h"
#include "scene/content/BackgroundArt.h"
#include "scene/content/BlockArt.h"
#include "scene/content/HudArt.h"
#include "scene/content/IconArt.h"
#include "scene/content/MusicTrack.h"
#include "scene/content/SoundEffects.h"
#include "scene/content/Synth.h"
#include "scene/content/Themes.h"
#include "scene/content/WordArt.h"

#include "engine/core/BuildId.h"
#include "engine/core/Work.h"

#include <functional>
#include <future>
#include <memory>

namespace Stackfall::Content {

namespace {

using Engine::Color;

// One congratulation word: the text it is painted from, the name it is kept under, and the two
// colours passed to WordArt::Word. The name stays the same in every language while the picture
// follows the text, which is why CacheKey has to include the texts.
struct WordRecipe {
    std::string_view textID;
    const char* name;
    Color top, bottom;
};

// The order counts: CreateWords fills its list in this order, and ApplyOverrides pairs position i
// of that list with Words[i].name.
const WordRecipe Words[] = {
    {Model::TextID::WordGreat, "wordGreat", {1.0f, 0.93f, 0.35f}, {1.0f, 0.5f, 0.1f}},
    {Model::TextID::WordAwesome, "wordAwesome", {0.55f, 0.95f, 1.0f}, {0.15f, 0.5f, 1.0f}},
    {Model::TextID::WordAmazing, "wordAmazing", {1.0f, 0.62f, 0.92f}, {0.78f, 0.2f, 0.92f}},
    {Model::TextID::WordPerfect, "wordPerfect", {0.8f, 1.0f, 0.45f}, {0.2f, 0.78f, 0.3f}},
};

// Indexed by PieceType value, like GameContent::blocks. The same index picks the colour in
// BlockArt::ShapeColors, so index 2 gives "blockT" its colour. Each name is both the item's name
// in the cache and the name looked up for an override.
constexpr const char* BlockNames[] = {"blockI", "blockO", "blockT", "blockS",
                                      "blockZ", "blockJ", "blockL"};
constexpr const char* PatternBlockNames[] = {"patternBlockI", "patternBlockO", "patternBlockT",
                                             "patternBlockS", "patternBlockZ", "patternBlockJ",
                                             "patternBlockL"};
// Position i belongs to BackgroundArt::Picture(i), so a change of order there has to be made here
// too.
constexpr const char* BackgroundFiles[] = {"backgroundForest", "backgroundLavaCave",
                                           "backgroundIceTemple", "backgroundCyberCity"};

// The board's cells: the blocks of both looks and the shadows.
struct BoardSprites {
    std::array<Engine::SpritePtr, 7> blocks, patternBlocks;
    Engine::SpritePtr shadow, contrastShadow;
};

// Runs on a worker and returns its own struct instead of filling GameContent, so only the thread
// in Create writes to the content. The cache is shared with the other threads, which its members
// allow.
BoardSprites CreateBoardSprites(ContentCache& cache) {
    BoardSprites b;
    for (std::size_t i = 0; i < b.blocks.size(); ++i)
        b.blocks[i] = cache.Sprite(BlockNames[i], [i] {
            return BlockArt::Block(BlockArt::ShapeColors()[i], BlockNames[i]);
        });
    b.shadow = cache.Sprite("shadow", BlockArt::Shadow);
    for (std::size_t i = 0; i < b.patternBlocks.size(); ++i)
        b.patternBlocks[i] = cache.Sprite(PatternBlockNames[i], [i] {
            return BlockArt::PatternBlock(BlockArt::ShapeColors()[i], int(i), PatternBlockNames[i]);
        });
    b.contrastShadow = cache.Sprite("contrastShadow", BlockArt::ContrastShadow);
    return b;
}

// Makes the sprites that stay on the calling thread. Each name given here has to match the one in
// ApplyOverrides, and must differ from every clip's name too, because the cache keeps pictures and
// sounds in one map keyed by name alone.
void CreateSprites(GameContent& c, ContentCache& cache) {
    c.heartFull = cache.Sprite("heartFull", HudArt::HeartFull);
    c.heartEmpty = cache.Sprite("heartEmpty", HudArt::HeartEmpty);
    // One angle for each entry of c.stars: "star1" gets -12, "star2" 0 and "star3" 12. A longer
    // row of stars needs more angles here.
    const float tilts[] = {-12.0f, 0.0f, 12.0f};
    for (std::size_t i = 0; i < c.stars.size(); ++i) {
        const std::string name = "star" + std::to_string(i + 1);
        // The maker may refer to locals of the loop, because Sprite hands back the finished
        // picture and so needs the maker only during the call.
        c.stars[i] = cache.Sprite(name, [&] { return HudArt::Star(tilts[i], name); });
    }
    c.starEmpty = cache.Sprite("starEmpty", HudArt::StarEmpty);
    using Arrow = IconArt::Arrow;
    auto arrow = [&](Arrow direction, const char* name) {
        return cache.Sprite(name, [=] { return IconArt::ArrowIcon(direction, name); });
    };
    c.iconLeft = arrow(Arrow::Left, "iconLeft");
    c.iconRight = arrow(Arrow::Right, "iconRight");
    c.iconDown = arrow(Arrow::Down, "iconDown");
    c.iconRotate = cache.Sprite("iconRotate", IconArt::RotateIcon);
    c.iconDrop = cache.Sprite("iconDrop", IconArt::DropIcon);
    c.iconPause = cache.Sprite("iconPause", IconArt::PauseIcon);
    c.buttonFace = cache.Sprite("buttonFace", HudArt::ButtonFace);
    c.buttonRing = cache.Sprite("buttonRing", HudArt::ButtonRing);
    c.buttonShade = cache.Sprite("buttonShade", HudArt::ButtonShade);
    c.panel = cache.Sprite("panel", HudArt::Panel);
    c.panelBorder = cache.Sprite("panelBorder", HudArt::PanelBorder);
    c.dust = cache.Sprite("dust", HudArt::Dust);
    c.spark = cache.Sprite("spark", HudArt::Spark);
}

// Runs on a worker. It reads `texts` by reference, so the caller has to keep them alive until the
// result is fetched.
std::vector<Engine::SpritePtr> CreateWords(const Model::Localization& texts, ContentCache& cache) {
    std::vector<Engine::SpritePtr> words;
    for (const auto& w : Words)
        words.push_back(cache.Sprite(w.name, [&] {
            return WordArt::Word(texts.GetLocalizedTextForID(w.textID), w.top, w.bottom, w.name);
        }));
    return words;
}

// The names follow the override files and not always the fields: levelUpSound is kept as
// "levelUp".
void CreateEffects(GameContent& c, ContentCache& cache) {
    c.pauseClip = cache.Clip("pause", SoundEffects::Pause);
    c.resumeClip = cache.Clip("resume", SoundEffects::Resume);
    c.newGameClip = cache.Clip("newGame", SoundEffects::NewGame);
    c.pieceMoveClip = cache.Clip("pieceMove", SoundEffects::PieceMove);
    c.pieceRotateClip = cache.Clip("pieceRotate", SoundEffects::PieceRotate);
    c.pieceDropClip = cache.Clip("pieceDrop", SoundEffects::PieceDrop);
    c.levelUpSound = cache.Clip("levelUp", SoundEffects::LevelUp);
}

// Files in the assets folder replace what was generated. Loading happens here, on the calling
// thread, after every worker has finished.
void ApplyOverrides(GameContent& c, AssetOverrides& assets) {
    // The generated sprite is passed along as the one to fall back on, so the field has to be
    // filled before this runs. Only the pointer in the content is replaced; the cache still holds
    // the generated item, so an override does not end up in its file.
    auto sprite = [&](Engine::SpritePtr& s, const std::string& name) {
        s = assets.Sprite(name, s);
    };
    for (std::size_t i = 0; i < c.blocks.size(); ++i)
        sprite(c.blocks[i], BlockNames[i]);
    sprite(c.shadow, "shadow");
    for (std::size_t i = 0; i < c.patternBlocks.size(); ++i)
        sprite(c.patternBlocks[i], PatternBlockNames[i]);
    sprite(c.contrastShadow, "contrastShadow");
    sprite(c.heartFull, "heartFull");
    sprite(c.heartEmpty, "heartEmpty");
    for (std::size_t i = 0; i < c.stars.size(); ++i)
        sprite(c.stars[i], "star" + std::to_string(i + 1));
    sprite(c.starEmpty, "starEmpty");
    for (std::size_t i = 0; i < c.words.size(); ++i)
        sprite(c.words[i], Words[i].name);
    sprite(c.iconLeft, "iconLeft");
    sprite(c.iconRotate, "iconRotate");
    sprite(c.iconRight, "iconRight");
    sprite(c.iconDown, "iconDown");
    sprite(c.iconDrop, "iconDrop");
    sprite(c.iconPause, "iconPause");
    sprite(c.buttonFace, "buttonFace");
    sprite(c.buttonRing, "buttonRing");
    sprite(c.buttonShade, "buttonShade");
    sprite(c.panel, "panel");
    sprite(c.panelBorder, "panelBorder");
    sprite(c.dust, "dust");
    sprite(c.spark, "spark");
    auto clip = [&](Engine::SoundClipPtr& s, const std::string& name) { s = assets.Clip(name, s); };
    clip(c.pauseClip, "pause");
    clip(c.resumeClip, "resume");
    clip(c.newGameClip, "newGame");
    clip(c.pieceMoveClip, "pieceMove");
    clip(c.pieceRotateClip, "pieceRotate");
    clip(c.pieceDropClip, "pieceDrop");
    clip(c.levelUpSound, "levelUp");
    // The clip made by LaterMusic is passed on while its samples may still be in the making.
    clip(c.music, "music");
}

// The pictures are painted one at a time, when asked for: painting takes 8 MiB of floats each.
// The pictures' replacements share the other overrides' pixel budget.
// A cache keeps every picture, those not shown included.
Engine::LazySprites Backgrounds(const std::shared_ptr<AssetOverrides>& assets,
                                const std::shared_ptr<ContentCache>& cache) {
    std::vector<Engine::LazySprites::Maker> makers;
    for (int i = 0; i < BackgroundArt::Count; ++i) {
        // Captures the index by value, since it runs long after the loop. It must not capture the
        // cache: Expect stores this maker inside the cache, which would then keep itself alive.
        auto paint = [i] { return BackgroundArt::Picture(i); };
        cache->Expect(BackgroundFiles[i], paint);
        // Runs when the picture is first asked for, after Create has returned, so it shares
        // ownership of the overrides and the cache. The cache's picture is fetched first, as an
        // argument, and then offered to the override lookup as the fallback.
        makers.emplace_back([assets, cache, i, paint] {
            return assets->Sprite(BackgroundFiles[i], cache->Sprite(BackgroundFiles[i], paint));
        });
    }
    return Engine::LazySprites(std::move(makers));
}

// The track is made (or read) on a worker; the clip is handed out at once and its samples wait
// for it.
Engine::SoundClipPtr LaterMusic(ContentCache& cache) {
    // The lambda returns the samples by value, so they outlive the temporary track they come from.
    // The rate given here and the one given to the clip below must be the same.
    auto samples = cache.SamplesLater("music", Synth::SampleRate,
                                      [] { return MusicTrack::Create()->Samples(); });
    return std::make_shared<Engine::SoundClip>("music", std::move(samples), Synth::SampleRate);
}

} // namespace

// Joins the build and each word's text, in the order of Words, as "build <id> words <text>
// <text>...". A changed translation therefore gives another key, and the file made under the old
// one is not used.
std::string GameContent::CacheKey(const Model::Localization& texts) {
    const std::string build = Engine::ProgramBuildId();
    if (build.empty())
        return {};
    std::string key = "build " + build + " words";
    for (const auto& w : Words)
        key.append(" ").append(texts.GetLocalizedTextForID(w.textID));
    return key;
}

// Starts the music, the words and the board on workers, makes the remaining sprites and the
// effects on the calling thread, then collects the words and the board, applies the overrides and
// sets up the backgrounds.
GameContent GameContent::Create(const std::string& assetsDir, const Model::Localization& texts,
                                std::shared_ptr<ContentCache> cache) {
    GameContent c;
    // An empty cache stands in for a missing one, so the code below needs no second path: it has
    // no file, and each item is made.
    if (!cache)
        cache = std::make_shared<ContentCache>();
    c.cache = cache;
    // The words and the board's sprites share nothing with the others: they are painted on
    // workers meanwhile.
    c.music = LaterMusic(*cache);
    // The references stay valid because the result is fetched below, before Create returns.
    auto words = Engine::StartWork(CreateWords, std::cref(texts), std::ref(*cache));
    auto board = Engine::StartWork(CreateBoardSprites, std::ref(*cache));
    CreateSprites(c, *cache);
    CreateEffects(c, *cache);
    c.defaultTheme = Themes::Default();
    c.autumnTheme = Themes::Autumn();
    c.summerTheme = Themes::Summer();
    c.tealTheme = Themes::Teal();
    c.backgroundNames = BackgroundArt::Names();
    // Waits for the worker. The words and the board have to be in place before ApplyOverrides,
    // which would otherwise find no words to go through and have its board sprites overwritten by
    // the moves below.
    c.words = words.get();
    BoardSprites made = board.get();
    c.blocks = std::move(made.blocks);
    c.patternBlocks = std::move(made.patternBlocks);
    c.shadow = std::move(made.shadow);
    c.contrastShadow = std::move(made.contrastShadow);
    // Shared, because the background makers go on using it after this call.
    const auto assets = std::make_shared<AssetOverrides>(assetsDir);
    ApplyOverrides(c, *assets);
    // Paints nothing yet; it registers the pictures with the cache and stores their makers.
    c.backgrounds = Backgrounds(assets, cache);
    return c;
}

} // namespace Stackfall::Content
