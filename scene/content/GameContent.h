// Everything the play screen shows and plays, made by code: sprites, the four background
// pictures, the sound effects, the music and the four themes.
//
// Create makes what a first frame needs: the sprites, the effects and the words (on a worker,
// bench/ContentBench.cpp has the figures). The rest comes later, so that the first frame does
// not wait for it: the music is made on a worker of its own (Engine::StartWork; without
// threads where it is first played), and each background picture when it is first asked for,
// on the thread that asks (the one shown at start is asked for by the first frame, the others
// when chosen). Overrides are loaded where their item is made. Nothing here touches the scene.
//
// Given a ContentCache, every generated item is read from its file when it holds it, and what
// had to be made is kept for writing it again; overrides still replace what was read.
//
// Sizes: block and shadow sprites are one world unit wide (BlockView::SetSize(s) shows them
// s units wide); backgrounds cover the camera's 10.8 x 19.2 units; interface sprites are at
// 100 pixels per unit like the reference canvas; each word is one unit high.
//
// Overrides: a file "<assetsDir>/<name>.png" or "<name>.wav" replaces the generated item of
// that name (see AssetOverrides). The names:
//   blockI blockO blockT blockS blockZ blockJ blockL shadow heartFull heartEmpty
//   patternBlockI patternBlockO patternBlockT patternBlockS patternBlockZ patternBlockJ
//   patternBlockL contrastShadow
//   star1 star2 star3 starEmpty wordGreat wordAwesome wordAmazing wordPerfect
//   iconLeft iconRotate iconRight iconDown iconDrop iconPause
//   panel panelBorder buttonFace buttonRing buttonShade dust spark
//   backgroundForest backgroundLavaCave backgroundIceTemple backgroundCyberCity
//   pause resume newGame pieceMove pieceRotate pieceDrop levelUp music
#pragma once

#include "Script/Model/Localization.h"
#include "Script/View/Theme.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/LazySprites.h"
#include "engine/render/Sprite.h"
#include "scene/content/ContentCache.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Stackfall::Content {

struct GameContent {
    // Board: one sprite per shape, indexed by the PieceType value (I 0, O 1, T 2, S 3, Z 4,
    // J 5, L 6), and the shadow cell.
    std::array<Engine::SpritePtr, 7> blocks;
    Engine::SpritePtr shadow;
    // The player's "block patterns" and "high-contrast shadow": the blocks with a mark of each
    // shape, in the same order, and the shadow that stands out.
    std::array<Engine::SpritePtr, 7> patternBlocks;
    Engine::SpritePtr contrastShadow;

    // Lives and the level-complete stars (left, middle and right of the row; they fan out).
    Engine::SpritePtr heartFull, heartEmpty;
    std::array<Engine::SpritePtr, 3> stars;
    Engine::SpritePtr starEmpty;

    // Celebration: the congratulation words in the language of the texts given to Create, one
    // picked at random each time.
    std::vector<Engine::SpritePtr> words;

    // Buttons: white icons to be tinted, round faces and rings for the on-screen buttons, and
    // a dark translucent disc to lay untinted behind them (light icons over pale pictures).
    Engine::SpritePtr iconLeft, iconRotate, iconRight, iconDown, iconDrop, iconPause;
    Engine::SpritePtr buttonFace, buttonRing, buttonShade;
    // White nine-slice rounded rectangle and its rim, for panels, dialogs and buttons.
    Engine::SpritePtr panel, panelBorder;

    // Particles: the dust of a locking piece and the spark of the fireworks.
    Engine::SpritePtr dust, spark;

    // Backgrounds in the chooser's order, and the names a person knows them by. Each is painted
    // when first asked for; one is shown at a time, so the others may be let go.
    Engine::LazySprites backgrounds;
    std::array<std::string, 4> backgroundNames;

    // The sound player's clips, the celebration sound and the looping music (whose samples may
    // still be in the making: SoundClip::Ready).
    Engine::SoundClipPtr pauseClip, resumeClip, newGameClip, pieceMoveClip, pieceRotateClip,
        pieceDropClip, levelUpSound, music;

    // The settings dialog's four themes.
    View::Theme defaultTheme, autumnTheme, summerTheme, tealTheme;

    // Where the items came from, and where they are kept for the next start when `Create` was
    // given a cache file (ContentCache::NeedsWrite, Write); overrides are not kept.
    std::shared_ptr<ContentCache> cache;

    // Makes everything (reads what `cache` holds of it); assetsDir may be empty (no overrides)
    // or name a missing folder. The words are painted from `texts`.
    static GameContent Create(const std::string& assetsDir, const Model::Localization& texts = {},
                              std::shared_ptr<ContentCache> cache = nullptr);
    // What the made content depends on besides its code: the program's build (which covers the
    // code) and the words' texts (the pictures' sizes are fixed). Empty when the program has no
    // build identifier, so that nothing is kept that a changed build could not tell apart.
    static std::string CacheKey(const Model::Localization& texts);
};

} // namespace Stackfall::Content
