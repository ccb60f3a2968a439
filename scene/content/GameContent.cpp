// Creation of the play screen's content, with optional overrides from the assets folder.
#include "scene/content/GameContent.h"

#include "Script/Model/TextID.h"
#include "engine/core/WorkerLaunch.h"
#include "scene/content/AssetOverrides.h"
#include "scene/content/BackgroundArt.h"
#include "scene/content/BlockArt.h"
#include "scene/content/HudArt.h"
#include "scene/content/IconArt.h"
#include "scene/content/MusicTrack.h"
#include "scene/content/SoundEffects.h"
#include "scene/content/Themes.h"
#include "scene/content/WordArt.h"

#include <functional>
#include <future>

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

void CreateSprites(GameContent& c) {
    for (std::size_t i = 0; i < c.blocks.size(); ++i)
        c.blocks[i] = BlockArt::Block(BlockArt::ShapeColors()[i], BlockNames[i]);
    c.shadow = BlockArt::Shadow();
    for (std::size_t i = 0; i < c.patternBlocks.size(); ++i)
        c.patternBlocks[i] =
            BlockArt::PatternBlock(BlockArt::ShapeColors()[i], int(i), PatternBlockNames[i]);
    c.contrastShadow = BlockArt::ContrastShadow();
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
void ApplyOverrides(GameContent& c, AssetOverrides assets) {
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
    for (std::size_t i = 0; i < c.backgrounds.size(); ++i)
        sprite(c.backgrounds[i], BackgroundFiles[i]);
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

} // namespace

GameContent GameContent::Create(const std::string& assetsDir, const Model::Localization& texts) {
    GameContent c;
    // The music, the pictures and the words are the slow parts and share nothing: each is made
    // on a worker of its own (where there are threads) while this thread draws the small
    // sprites and the effects.
    auto music = std::async(Engine::WorkerLaunch, MusicTrack::Create);
    auto words = std::async(Engine::WorkerLaunch, CreateWords, std::cref(texts));
    std::array<std::future<Engine::SpritePtr>, BackgroundArt::Count> backgrounds;
    for (int i = 0; i < BackgroundArt::Count; ++i)
        backgrounds[std::size_t(i)] = std::async(Engine::WorkerLaunch, BackgroundArt::Picture, i);
    CreateSprites(c);
    CreateEffects(c);
    c.defaultTheme = Themes::Default();
    c.autumnTheme = Themes::Autumn();
    c.summerTheme = Themes::Summer();
    c.tealTheme = Themes::Teal();
    c.backgroundNames = BackgroundArt::Names();
    for (std::size_t i = 0; i < backgrounds.size(); ++i)
        c.backgrounds[i] = backgrounds[i].get();
    c.music = music.get();
    c.words = words.get();
    ApplyOverrides(c, AssetOverrides(assetsDir));
    return c;
}

} // namespace Stackfall::Content
