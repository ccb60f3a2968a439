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

#include "engine/core/Work.h"

#include <functional>
#include <future>
#include <memory>

namespace Stackfall::Content {

namespace {

using Engine::Color;

struct WordRecipe {
    std::string_view textID;
    const char* name;
    Color top, bottom;
};

const WordRecipe Words[] = {
    {Model::TextID::WordGreat, "wordGreat", {1.0f, 0.93f, 0.35f}, {1.0f, 0.5f, 0.1f}},
    {Model::TextID::WordAwesome, "wordAwesome", {0.55f, 0.95f, 1.0f}, {0.15f, 0.5f, 1.0f}},
    {Model::TextID::WordAmazing, "wordAmazing", {1.0f, 0.62f, 0.92f}, {0.78f, 0.2f, 0.92f}},
    {Model::TextID::WordPerfect, "wordPerfect", {0.8f, 1.0f, 0.45f}, {0.2f, 0.78f, 0.3f}},
};

constexpr const char* BlockNames[] = {"blockI", "blockO", "blockT", "blockS",
                                      "blockZ", "blockJ", "blockL"};
constexpr const char* PatternBlockNames[] = {"patternBlockI", "patternBlockO", "patternBlockT",
                                             "patternBlockS", "patternBlockZ", "patternBlockJ",
                                             "patternBlockL"};
constexpr const char* BackgroundFiles[] = {"backgroundForest", "backgroundLavaCave",
                                           "backgroundIceTemple", "backgroundCyberCity"};

// The board's cells: the blocks of both looks and the shadows.
struct BoardSprites {
    std::array<Engine::SpritePtr, 7> blocks, patternBlocks;
    Engine::SpritePtr shadow, contrastShadow;
};

BoardSprites CreateBoardSprites() {
    BoardSprites b;
    for (std::size_t i = 0; i < b.blocks.size(); ++i)
        b.blocks[i] = BlockArt::Block(BlockArt::ShapeColors()[i], BlockNames[i]);
    b.shadow = BlockArt::Shadow();
    for (std::size_t i = 0; i < b.patternBlocks.size(); ++i)
        b.patternBlocks[i] =
            BlockArt::PatternBlock(BlockArt::ShapeColors()[i], int(i), PatternBlockNames[i]);
    b.contrastShadow = BlockArt::ContrastShadow();
    return b;
}

void CreateSprites(GameContent& c) {
    c.heartFull = HudArt::HeartFull();
    c.heartEmpty = HudArt::HeartEmpty();
    const float tilts[] = {-12.0f, 0.0f, 12.0f};
    for (std::size_t i = 0; i < c.stars.size(); ++i)
        c.stars[i] = HudArt::Star(tilts[i], "star" + std::to_string(i + 1));
    c.starEmpty = HudArt::StarEmpty();
    using Arrow = IconArt::Arrow;
    c.iconLeft = IconArt::ArrowIcon(Arrow::Left, "iconLeft");
    c.iconRight = IconArt::ArrowIcon(Arrow::Right, "iconRight");
    c.iconDown = IconArt::ArrowIcon(Arrow::Down, "iconDown");
    c.iconRotate = IconArt::RotateIcon();
    c.iconDrop = IconArt::DropIcon();
    c.iconPause = IconArt::PauseIcon();
    c.buttonFace = HudArt::ButtonFace();
    c.buttonRing = HudArt::ButtonRing();
    c.buttonShade = HudArt::ButtonShade();
    c.panel = HudArt::Panel();
    c.panelBorder = HudArt::PanelBorder();
    c.dust = HudArt::Dust();
    c.spark = HudArt::Spark();
}

std::vector<Engine::SpritePtr> CreateWords(const Model::Localization& texts) {
    std::vector<Engine::SpritePtr> words;
    for (const auto& w : Words)
        words.push_back(
            WordArt::Word(texts.GetLocalizedTextForID(w.textID), w.top, w.bottom, w.name));
    return words;
}

void CreateEffects(GameContent& c) {
    c.pauseClip = SoundEffects::Pause();
    c.resumeClip = SoundEffects::Resume();
    c.newGameClip = SoundEffects::NewGame();
    c.pieceMoveClip = SoundEffects::PieceMove();
    c.pieceRotateClip = SoundEffects::PieceRotate();
    c.pieceDropClip = SoundEffects::PieceDrop();
    c.levelUpSound = SoundEffects::LevelUp();
}

// Files in the assets folder replace what was generated. Loading happens here, on the calling
// thread, after every worker has finished.
void ApplyOverrides(GameContent& c, AssetOverrides& assets) {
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
    clip(c.music, "music");
}

// The pictures are painted one at a time, when asked for: painting takes 8 MiB of floats each.
// The pictures' replacements share the other overrides' pixel budget.
Engine::LazySprites Backgrounds(const std::shared_ptr<AssetOverrides>& assets) {
    std::vector<Engine::LazySprites::Maker> makers;
    for (int i = 0; i < BackgroundArt::Count; ++i)
        makers.emplace_back(
            [assets, i] { return assets->Sprite(BackgroundFiles[i], BackgroundArt::Picture(i)); });
    return Engine::LazySprites(std::move(makers));
}

// The track is made on a worker; the clip is handed out at once and its samples wait for it.
Engine::SoundClipPtr LaterMusic() {
    auto samples = Engine::StartWork([] { return MusicTrack::Create()->Samples(); });
    return std::make_shared<Engine::SoundClip>("music", samples.share(), Synth::SampleRate);
}

} // namespace

GameContent GameContent::Create(const std::string& assetsDir, const Model::Localization& texts) {
    GameContent c;
    // The words and the board's sprites share nothing with the others: they are painted on
    // workers meanwhile.
    c.music = LaterMusic();
    auto words = Engine::StartWork(CreateWords, std::cref(texts));
    auto board = Engine::StartWork(CreateBoardSprites);
    CreateSprites(c);
    CreateEffects(c);
    c.defaultTheme = Themes::Default();
    c.autumnTheme = Themes::Autumn();
    c.summerTheme = Themes::Summer();
    c.tealTheme = Themes::Teal();
    c.backgroundNames = BackgroundArt::Names();
    c.words = words.get();
    BoardSprites made = board.get();
    c.blocks = std::move(made.blocks);
    c.patternBlocks = std::move(made.patternBlocks);
    c.shadow = std::move(made.shadow);
    c.contrastShadow = std::move(made.contrastShadow);
    const auto assets = std::make_shared<AssetOverrides>(assetsDir);
    ApplyOverrides(c, *assets);
    c.backgrounds = Backgrounds(assets);
    return c;
}

} // namespace Stackfall::Content
