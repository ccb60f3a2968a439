// Everything the play screen shows and plays, made by code once at start-up: sprites, the
// four background pictures, the sound effects, the music and the four themes.
//
// Creation takes 60 to 80 ms of wall time in a release build on a 15-core desktop
// (bench/ContentBench.cpp; about 220 ms of CPU in all): the music (~35 ms) and each of the
// four pictures (20-30 ms) are made on worker threads of their own while the calling thread
// draws the sprites and the effects (~30 ms); overrides are loaded on the calling thread
// afterwards. Nothing here touches the scene, so the whole call may also run on a thread.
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
#include "engine/render/Sprite.h"

#include <array>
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

    // Backgrounds in the chooser's order, and the names a person knows them by.
    std::array<Engine::SpritePtr, 4> backgrounds;
    std::array<std::string, 4> backgroundNames;

    // The sound player's clips, the celebration sound and the looping music.
    Engine::SoundClipPtr pauseClip, resumeClip, newGameClip, pieceMoveClip, pieceRotateClip,
        pieceDropClip, levelUpSound, music;

    // The settings dialog's four themes.
    View::Theme defaultTheme, autumnTheme, summerTheme, tealTheme;

    // Makes everything; assetsDir may be empty (no overrides) or name a missing folder. The
    // words are painted from `texts`.
    static GameContent Create(const std::string& assetsDir, const Model::Localization& texts = {});
};

} // namespace Stackfall::Content
