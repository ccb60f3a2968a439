// PlayScene: the builder of the play screen.
//
// Sections, in the order the objects are created (creation order is update order):
//   1. Shared records: content, themes, texts
//   2. Persistence: the saved-game store, first, so that the lives find the saved game
//   3. World: camera, background picture
//   4. Input and the controller, before every view, so that a key pressed in a frame moves
//      the piece on screen in that same frame; the dialogs' key navigator before the
//      controller, so that an open dialog takes its keys first
//   5. Sound: effects player, music
//   6. Themes
//   7. The play canvas and its safe area
//   8. Top bar: hearts and the pause button
//   9. The board: border, background, blocks, shadow and dust
//  10. The side panel: next piece, score, level, lines
//  11. On-screen buttons
//  12. Effects: red panel, fireworks, words, game-over burst
//  13. Dialogs, advertisements and the level-complete panel
//  14. Keyboard shortcuts
//  15. Wiring: the controller's references
//
// Units: the play canvas works in reference pixels of the 1080 x 1920 portrait screen, y up;
// the world (camera, background, fireworks, words) in units of 100 reference pixels.
#include "scene/PlayScene.h"

#include "Script/AdsManager.h"
#include "Script/Audio/AudioPlayer.h"
#include "Script/DustParticle.h"
#include "Script/GameConfig.h"
#include "Script/GameController.h"
#include "Script/GameEffectsManager.h"
#include "Script/Imagen/HeartBeatEffect.h"
#include "Script/LevelCompletePanel.h"
#include "Script/LifeManagerUI.h"
#include "Script/Model/TextID.h"
#include "Script/SaveManager.h"
#include "Script/Shared/PushButton.h"
#include "Script/Shared/SafeArea.h"
#include "Script/View/BlockView.h"
#include "Script/View/BoardView.h"
#include "Script/View/ImageView.h"
#include "Script/View/LevelView.h"
#include "Script/View/PanelView.h"
#include "Script/View/PieceView.h"
#include "Script/View/ScoreView.h"
#include "Script/View/TextView.h"
#include "Script/View/ThemeController.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/FloatRange.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/AutoDialogPlayer.h"
#include "scene/AutoPlayer.h"
#include "scene/PauseKeys.h"
#include "scene/PlaySceneResources.h"
#include "scene/dialogs/PlayDialogs.h"

#include <array>
#include <string>

namespace Stackfall {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::SpritePtr;
using Engine::Vector2;
using Engine::Ui::Image;
using Engine::Ui::Label;
using Engine::Ui::Rect;
using Engine::Ui::WidgetBuilder;
using View::ThemeColorName;

// ---- Layout of the portrait screen, in reference pixels ----

namespace LayoutSize {
constexpr float Margin = 30;
constexpr float TopBarHeight = 150;
constexpr float HeartSize = 96;
constexpr float HeartSpacing = 14;
constexpr float PauseButtonSize = 120;
constexpr float ControlsHeight = 270;
constexpr float MoveButtonSize = 196;
constexpr float RotateButtonSize = 220;
constexpr float IconFraction = 0.56f;
constexpr float Cell = 66;
constexpr float BoardWidth = Cell * GameController::BoardColumns;
constexpr float BoardHeight = Cell * GameController::BoardRows;
constexpr float BoardBorder = 14;
constexpr float FrameWidth = BoardWidth + 2 * BoardBorder;
constexpr float FrameHeight = BoardHeight + 2 * BoardBorder;
constexpr float PanelGap = 20;
constexpr float PanelWidth = 1080 - 2 * Margin - FrameWidth - PanelGap;
constexpr float PanelPadding = 18;
constexpr float CaptionHeight = 56;
constexpr float ValueHeight = 66;
constexpr float PreviewHeight = 210;
constexpr int CaptionFontSize = 38;
constexpr int ValueFontSize = 46;
} // namespace LayoutSize

// Draw order of what is not inside the play canvas (higher is in front). Celebrations stay in
// front of the dialogs so that a completed level is celebrated over its own dialog.
namespace SortingOrder {
constexpr int Background = -1000;
constexpr int PlayCanvas = 0;
constexpr int Dialogs = 100;
constexpr int Effects = 200;
} // namespace SortingOrder

// How a one-shot particle effect looks: a burst (or a short emission) that does not loop and
// waits to be played.
struct ParticleLook {
    SpritePtr sprite;
    int sortingOrder = 0;
    float duration = 1.0f;
    float emissionRate = 0;
    int burst = 0;
    Engine::FloatRange lifetime{1.0f};
    Engine::FloatRange speed{1.0f};
    Engine::FloatRange size{0.1f};
    Color colorA = Color::White();
    Color colorB = Color::White();
    Color endTint = Color::White().WithAlpha(0);
    float endSizeFactor = 1.0f;
    float spreadDegrees = 360;
    float gravity = 0;
    float radius = 0;
};

void SetUpParticles(Engine::ParticleEffect& effect, const ParticleLook& look) {
    effect.sprite = look.sprite;
    effect.sortingOrder = look.sortingOrder;
    effect.duration = look.duration;
    effect.loop = false;
    effect.playOnEnable = false;
    effect.emissionRate = look.emissionRate;
    effect.burst = look.burst;
    effect.startLifetime = look.lifetime;
    effect.startSpeed = look.speed;
    effect.startSize = look.size;
    effect.startColorA = look.colorA;
    effect.startColorB = look.colorB;
    effect.endTint = look.endTint;
    effect.endSizeFactor = look.endSizeFactor;
    effect.directionDegrees = 90;
    effect.spreadDegrees = look.spreadDegrees;
    effect.gravity = look.gravity;
    effect.shapeRadius = look.radius;
}

// ---- The builder ----

class Builder {
public:
    Builder(Engine::Scene& scene, std::shared_ptr<const Content::GameContent> content,
            const PlaySceneOptions& options)
        : _scene(scene), _options(options), _content(*content) {
        auto localization = options.localization ? options.localization
                                                 : std::make_shared<const Model::Localization>();
        auto& root = _scene.CreateObject("PlayScene");
        _resources =
            &root.AddComponent<PlaySceneResources>(std::move(content), std::move(localization));
    }

    PlayScene Build() {
        BuildPersistence();
        BuildWorld();
        BuildController();
        BuildSound();
        BuildThemes();
        BuildCanvas();
        BuildTopBar();
        BuildBoard();
        BuildSidePanel();
        BuildControls();
        BuildEffects();
        BuildDialogs();
        BuildShortcuts();
        WireController();
        return _result;
    }

private:
    // ---- 2. Persistence ----

    void BuildPersistence() {
        auto& object = _scene.CreateObject("SaveManager");
        _result.saveManager = &object.AddComponent<SaveManager>();
    }

    // ---- 3. World ----

    void BuildWorld() {
        auto& camera = _scene.CreateObject("Main Camera");
        _camera = &camera.AddComponent<Engine::Camera>();
        _camera->backgroundColor = _content.defaultTheme.gameBackgroundColor;

        auto& background = _scene.CreateObject("Background");
        _background = &background.AddComponent<Engine::SpriteRenderer>();
        _background->sprite = _content.backgrounds.front();
        _background->sortingOrder = SortingOrder::Background;
    }

    // ---- 4. Input and the controller ----

    void BuildController() {
        if (_options.autoplay) {
            auto& player = _scene.CreateObject("AutoPlayer");
            _result.autoPlayer = &player.AddComponent<AutoPlayer>();
            // Before the navigator too, which reads the keys that answer a dialog.
            _dialogPlayer =
                &_scene.CreateObject("AutoDialogPlayer").AddComponent<AutoDialogPlayer>();
        }
        _navigator = &Dialogs::PlayDialogs::CreateNavigator(_scene);
        auto& object = _scene.CreateObject("GameController");
        _config = &object.AddComponent<GameConfig>();
        _controller = &object.AddComponent<GameController>();
        _result.controller = _controller;
    }

    // ---- 5. Sound ----

    void BuildSound() {
        auto& effects = _scene.CreateObject("AudioPlayer");
        effects.AddComponent<Engine::SoundSource>();
        _audioPlayer = &effects.AddComponent<Audio::AudioPlayer>();
        _audioPlayer->pauseClip = _content.pauseClip;
        _audioPlayer->resumeClip = _content.resumeClip;
        _audioPlayer->newGameClip = _content.newGameClip;
        _audioPlayer->pieceMoveClip = _content.pieceMoveClip;
        _audioPlayer->pieceRotateClip = _content.pieceRotateClip;
        _audioPlayer->pieceDropClip = _content.pieceDropClip;

        // The controller switches this object with the music setting.
        auto& music = _scene.CreateObject("Music");
        _music = &music.AddComponent<Engine::MusicSource>();
        _music->clip = _content.music;
        _music->volume = 0.45f;
    }

    // ---- 6. Themes ----

    void BuildThemes() {
        auto& object = _scene.CreateObject("ThemeController");
        auto& themes = object.AddComponent<View::ThemeController>();
        themes.themeProvider = &_resources->themeProvider;
        themes.defaultTheme = &_content.defaultTheme;
        themes.autumnTheme = &_content.autumnTheme;
        themes.summerTheme = &_content.summerTheme;
        themes.tealTheme = &_content.tealTheme;
        // Widgets read the provider from their first frame; give it a theme before any wakes.
        _resources->themeProvider.currentTheme = _content.defaultTheme;
    }

    // A theme-coloured image and label, the two kinds of widget the screen is made of.
    Image& ThemedImage(SceneObject& object, SpritePtr sprite, ThemeColorName color,
                       bool sliced = false) {
        auto& image = WidgetBuilder(object).AddImage(
            std::move(sprite), sliced ? Engine::Ui::ImageType::Sliced : Engine::Ui::ImageType::Simple);
        auto& view = object.AddComponent<View::ImageView>();
        view.themeProvider = &_resources->themeProvider;
        view.image = &image;
        view.colorName = color;
        return image;
    }

    // A panel face: the nine-slice panel coloured by the theme, with its rim over it.
    void ThemedPanel(SceneObject& object, ThemeColorName face, ThemeColorName rim) {
        auto& image = WidgetBuilder(object).AddImage(_content.panel, Engine::Ui::ImageType::Sliced);
        image.raycastTarget = false;
        auto& panel = object.AddComponent<View::PanelView>();
        panel.themeProvider = &_resources->themeProvider;
        panel.backgroundImage = &image;
        panel.backgroundColorName = face;
        auto& border = WidgetBuilder(object, "Border").Fill().Object();
        ThemedImage(border, _content.panelBorder, rim, true).raycastTarget = false;
    }

    // A label in the theme's colour; with a text identifier its text follows the localization.
    Label& ThemedLabel(SceneObject& object, int fontSize, ThemeColorName color,
                       std::optional<std::string_view> textID = {}) {
        auto& label = WidgetBuilder(object).AddLabel(fontSize);
        label.wrap = false;
        label.bold = true;
        auto& view = object.AddComponent<View::TextView>();
        view.themeProvider = &_resources->themeProvider;
        view.localizationProvider = &_resources->localizationProvider;
        view.text = &label;
        view.colorName = color;
        if (textID)
            view.textID = std::string(*textID);
        return label;
    }

    // ---- 7. The play canvas and its safe area ----

    void BuildCanvas() {
        auto& canvas = _scene.CreateObject("PlayCanvas");
        canvas.AddComponent<Rect>();
        canvas.AddComponent<Engine::Ui::Canvas>().sortingOrder = SortingOrder::PlayCanvas;
        _canvas = &canvas;

        _safeArea = &WidgetBuilder(canvas, "SafeArea").Fill().Object();
        _safeArea->AddComponent<Shared::SafeArea>().mainCamera = _camera;
    }

    // ---- 8. Top bar: hearts and the pause button ----

    void BuildTopBar() {
        using namespace LayoutSize;
        auto& bar = _safeArea->CreateChild("TopBar");
        WidgetBuilder(bar).Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-2 * Margin, TopBarHeight});

        auto& hearts = bar.CreateChild("Hearts");
        WidgetBuilder(hearts).Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                {3 * HeartSize + 2 * HeartSpacing, HeartSize});
        auto& row = hearts.AddComponent<Engine::Ui::HorizontalLayout>();
        row.spacing = HeartSpacing;
        row.childAlignment = Engine::TextAlign::MiddleLeft;
        _lives = &hearts.AddComponent<LifeManagerUI>();
        _lives->heartFull = _content.heartFull;
        _lives->heartEmpty = _content.heartEmpty;
        _lives->heartPrefab = HeartTemplate();
        _result.lives = _lives;

        auto& pause = bar.CreateChild("PauseButton");
        WidgetBuilder(pause).Place({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {PauseButtonSize, PauseButtonSize});
        RoundButtonLook(pause, _content.iconPause, ThemeColorName::ButtonBackgroundColor,
                        ThemeColorName::ButtonBorderColor, ThemeColorName::ButtonIconColor);
        auto& button = pause.AddComponent<Engine::Ui::Button>();
        button.onClick.Add([controller = _controller] { controller->OnPauseButtonTap(); });
    }

    Engine::ObjectTemplate HeartTemplate() {
        return {"Heart", [](SceneObject& heart) {
                    using namespace LayoutSize;
                    WidgetBuilder(heart).Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {HeartSize, HeartSize});
                    auto& image = heart.AddComponent<Image>();
                    image.raycastTarget = false;
                    // A gentle beat, in step for every heart; the picture keeps its own red.
                    auto& beat = heart.AddComponent<HeartBeatEffect>();
                    beat.scaleAmount = 1.06f;
                    beat.baseColor = Color::White();
                    beat.pulseColor = Color{1.0f, 0.86f, 0.86f, 1.0f};
                }};
    }

    // A round face, its ring and an icon, each coloured by the theme.
    void RoundButtonLook(SceneObject& button, SpritePtr icon, ThemeColorName face,
                         ThemeColorName ring, ThemeColorName iconColor) {
        ThemedImage(button, _content.buttonFace, face);
        auto& rim = WidgetBuilder(button, "Ring").Fill().Object();
        ThemedImage(rim, _content.buttonRing, ring).raycastTarget = false;
        auto& glyph = button.CreateChild("Icon");
        auto& rect = glyph.AddComponent<Rect>();
        rect.SetAnchors({0.5f - LayoutSize::IconFraction / 2, 0.5f - LayoutSize::IconFraction / 2},
                        {0.5f + LayoutSize::IconFraction / 2, 0.5f + LayoutSize::IconFraction / 2});
        rect.sizeDelta = {};
        auto& image = ThemedImage(glyph, std::move(icon), iconColor);
        image.preserveAspect = true;
        image.raycastTarget = false;
    }

    // ---- 9. The board ----

    // The board and its side panel sit in the area between the top bar and the controls,
    // centred there as one group.
    SceneObject& PlayArea() {
        using namespace LayoutSize;
        if (_playArea)
            return *_playArea;
        auto& area = _safeArea->CreateChild("PlayArea");
        auto& rect = area.AddComponent<Rect>();
        rect.Stretch();
        rect.SetOffsetMin({Margin, ControlsHeight});
        rect.SetOffsetMax({-Margin, -(20 + TopBarHeight)});
        _playArea = &area;
        return area;
    }

    void BuildBoard() {
        using namespace LayoutSize;
        auto& frame = PlayArea().CreateChild("BoardFrame");
        WidgetBuilder(frame).Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {FrameWidth, FrameHeight});
        ThemedPanel(frame, ThemeColorName::BoardBorderColor, ThemeColorName::BoardBorderColor);

        auto& background = WidgetBuilder(frame, "BoardBackground").Fill(BoardBorder - 4).Object();
        auto& backgroundImage = WidgetBuilder(background).AddImage(Engine::BuiltinSprites::White());
        backgroundImage.raycastTarget = false;
        auto& panel = background.AddComponent<View::PanelView>();
        panel.themeProvider = &_resources->themeProvider;
        panel.backgroundImage = &backgroundImage;
        panel.backgroundColorName = ThemeColorName::BoardBackgroundColor;

        auto& board = frame.CreateChild("Board");
        WidgetBuilder(board).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {BoardWidth, BoardHeight});
        _boardView = &board.AddComponent<View::BoardView>();
        _boardView->blockPrefab = BlockTemplate();
        _boardView->blockSprites.assign(_content.blocks.begin(), _content.blocks.end());
        _boardView->shadowBlockSprite = _content.shadow;
        _boardView->dustEffectPrefab = DustTemplate(_content.dust);
    }

    static Engine::ObjectTemplate BlockTemplate() {
        return {"Block", [](SceneObject& block) {
                    block.AddComponent<Engine::SpriteRenderer>();
                    block.AddComponent<View::BlockView>();
                }};
    }

    // A puff of dust in the board's units (reference pixels); the particle shrinks it to 0.4.
    static Engine::ObjectTemplate DustTemplate(SpritePtr sprite) {
        return {"Dust", [sprite](SceneObject& dust) {
                    SetUpParticles(dust.AddComponent<Engine::ParticleEffect>(),
                                   {.sprite = sprite,
                                    .duration = 0.6f,
                                    .lifetime = {0.35f, 0.6f},
                                    .speed = {60.0f, 180.0f},
                                    .size = {40.0f, 80.0f},
                                    .colorA = Color{1, 1, 1, 0.75f},
                                    .colorB = Color{0.85f, 0.85f, 0.9f, 0.6f},
                                    .endSizeFactor = 1.6f,
                                    .spreadDegrees = 150,
                                    .gravity = 160,
                                    .radius = 30});
                    dust.AddComponent<View::DustParticle>();
                }};
    }

    // ---- 10. The side panel ----

    void BuildSidePanel() {
        using namespace LayoutSize;
        auto& panel = PlayArea().CreateChild("SidePanel");
        const float height = PanelPadding * 2 + CaptionHeight + PreviewHeight +
                             3 * (CaptionHeight + ValueHeight) + 3 * PanelPadding;
        // Level with the top of the board.
        WidgetBuilder(panel).Place({1, 0.5f}, {1, 0.5f}, {1, 1}, {0, FrameHeight / 2}, {PanelWidth, height});
        ThemedPanel(panel, ThemeColorName::PanelBackgroundColor, ThemeColorName::PanelBorderColor);

        float top = PanelPadding;
        Caption(panel, "NextLabel", Model::TextID::NextPiece, top);
        auto& preview = panel.CreateChild("NextPiece");
        WidgetBuilder(preview).Place({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -(top + PreviewHeight / 2)},
                {PanelWidth - 2 * PanelPadding, PreviewHeight});
        _pieceView = &preview.AddComponent<View::PieceView>();
        _pieceView->blockPrefab = BlockTemplate();
        _pieceView->blockSprites.assign(_content.blocks.begin(), _content.blocks.end());
        _pieceView->container = preview.GetComponent<Rect>();
        top += PreviewHeight + PanelPadding;

        Caption(panel, "ScoreLabel", Model::TextID::Score, top);
        auto& score = Value(panel, "ScoreValue", ThemeColorName::GameScoreTextColor, top);
        _scoreView = &score.Object().AddComponent<View::ScoreView>();
        _scoreView->scoreText = &score;

        Caption(panel, "LevelLabel", Model::TextID::Level, top);
        auto& level = Value(panel, "LevelValue", ThemeColorName::GameLevelTextColor, top);
        Caption(panel, "LinesLabel", Model::TextID::Lines, top);
        auto& lines = Value(panel, "LinesValue", ThemeColorName::GameLevelTextColor, top);
        _levelView = &level.Object().AddComponent<View::LevelView>();
        _levelView->levelText = &level;
        _levelView->linesText = &lines;
    }

    // A row of the side panel, `top` pixels below its top edge; moves `top` past it.
    SceneObject& PanelRow(SceneObject& panel, const char* name, float height, float& top) {
        using namespace LayoutSize;
        auto& row = panel.CreateChild(name);
        WidgetBuilder(row).Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * PanelPadding, height});
        top += height;
        return row;
    }

    void Caption(SceneObject& panel, const char* name, std::string_view textID, float& top) {
        auto& row = PanelRow(panel, name, LayoutSize::CaptionHeight, top);
        ThemedLabel(row, LayoutSize::CaptionFontSize, ThemeColorName::GameLabelTextColor, textID);
    }

    Label& Value(SceneObject& panel, const char* name, ThemeColorName color, float& top) {
        auto& row = PanelRow(panel, name, LayoutSize::ValueHeight, top);
        auto& label = ThemedLabel(row, LayoutSize::ValueFontSize, color);
        top += LayoutSize::PanelPadding;
        return label;
    }

    // ---- 11. On-screen buttons ----

    void BuildControls() {
        using namespace LayoutSize;
        auto& controls = _safeArea->CreateChild("Controls");
        WidgetBuilder(controls).Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-2 * Margin, ControlsHeight});

        // Moves under the left thumb, the turn under the right one.
        const float slot = MoveButtonSize + 24;
        PushButtonAt(controls, "ButtonLeft", _content.iconLeft, MoveButtonSize, 0,
                     &GameController::OnMoveLeftButtonTap);
        PushButtonAt(controls, "ButtonDown", _content.iconDown, MoveButtonSize, slot,
                     &GameController::OnMoveDownButtonTap);
        PushButtonAt(controls, "ButtonRight", _content.iconRight, MoveButtonSize, 2 * slot,
                     &GameController::OnMoveRightButtonTap);
        PushButtonAt(controls, "ButtonRotate", _content.iconRotate, RotateButtonSize,
                     1080 - 2 * Margin - RotateButtonSize, &GameController::OnRotateButtonTap);
    }

    // A round push button `left` pixels from the controls' left edge; the press and every
    // repeat of the hold call the same handler of the controller.
    void PushButtonAt(SceneObject& controls, const char* name, SpritePtr icon, float size,
                      float left, void (GameController::*handler)()) {
        auto& object = controls.CreateChild(name);
        WidgetBuilder(object).Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {left, 0}, {size, size});
        RoundButtonLook(object, std::move(icon), ThemeColorName::PanelBackgroundColor,
                        ThemeColorName::ScreenButtonBorderColor, ThemeColorName::ScreenButtonColor);
        auto& button = object.AddComponent<Shared::PushButton>();
        auto call = [controller = _controller, handler] { (controller->*handler)(); };
        button.onPush.Add(call);
        button.onPushAndHold.Add(call);
    }

    // ---- 12. Effects ----

    void BuildEffects() {
        auto& object = _scene.CreateObject("GameEffects");
        // Added first, so that the manager finds it rather than adding its own.
        object.AddComponent<Engine::SoundSource>();
        _effects = &object.AddComponent<GameEffectsManager>();
        _effects->levelUpSound = _content.levelUpSound;
        _effects->levelUpWords = _content.words;
        _effects->wordPrefab = WordTemplate();
        _effects->gameOverParticlesPrefab = GameOverBurstTemplate(_content.spark);
        _effects->fireworks = &Fireworks(object);
        _effects->redPanel = &RedPanel();

        // Words rise from the upper middle of the board.
        auto& spawn = _scene.CreateObject("WordSpawnPoint");
        spawn.localPosition = {-1.6f, 2.5f, 0};
        _effects->wordSpawnParent = &spawn;
    }

    // World units. Silenced by the manager at start; each celebration plays a copy.
    Engine::ParticleEffect& Fireworks(SceneObject& parent) {
        auto& object = parent.CreateChild("Fireworks");
        object.localPosition = {-1.6f, 3.0f, 0};
        auto& effect = object.AddComponent<Engine::ParticleEffect>();
        SetUpParticles(effect, {.sprite = _content.spark,
                                .sortingOrder = SortingOrder::Effects,
                                .duration = 1.2f,
                                .emissionRate = 40,
                                .burst = 90,
                                .lifetime = {0.8f, 1.6f},
                                .speed = {2.5f, 6.5f},
                                .size = {0.18f, 0.36f},
                                .colorA = Color{1.0f, 0.85f, 0.3f, 1},
                                .colorB = Color{1.0f, 0.35f, 0.75f, 1},
                                .endTint = Color{0.6f, 0.8f, 1.0f, 0},
                                .endSizeFactor = 0.4f,
                                .gravity = 4.0f,
                                .radius = 0.5f});
        return effect;
    }

    static Engine::ObjectTemplate WordTemplate() {
        return {"Word", [](SceneObject& word) {
                    auto& renderer = word.AddComponent<Engine::SpriteRenderer>();
                    renderer.sortingOrder = SortingOrder::Effects + 1;
                }};
    }

    // World units, around the origin where the manager places it.
    static Engine::ObjectTemplate GameOverBurstTemplate(SpritePtr sprite) {
        return {"GameOverParticles", [sprite](SceneObject& burst) {
                    SetUpParticles(burst.AddComponent<Engine::ParticleEffect>(),
                                   {.sprite = sprite,
                                    .sortingOrder = SortingOrder::Effects,
                                    .duration = 1.0f,
                                    .burst = 160,
                                    .lifetime = {1.0f, 2.2f},
                                    .speed = {2.0f, 7.0f},
                                    .size = {0.15f, 0.4f},
                                    .colorA = Color{1.0f, 0.2f, 0.15f, 1},
                                    .colorB = Color{1.0f, 0.6f, 0.2f, 1},
                                    .endTint = Color{0.3f, 0.0f, 0.0f, 0},
                                    .gravity = 3.0f,
                                    .radius = 1.0f});
                }};
    }

    // Over the whole play canvas; it lets the pointer through to what lies under it.
    SceneObject& RedPanel() {
        auto& panel = WidgetBuilder(*_canvas, "RedPanel").Fill().Object();
        auto& image = WidgetBuilder(panel).AddImage(Engine::BuiltinSprites::White());
        image.color = Color{0.85f, 0.05f, 0.08f, 0.38f};
        image.raycastTarget = false;
        return panel;
    }

    // ---- 13. Dialogs, advertisements and the level-complete panel ----

    void BuildDialogs() {
        const auto art = Dialogs::PlayDialogs::ArtFrom(_content, &_resources->themeProvider,
                                                       &_resources->localizationProvider);
        _dialogs = Dialogs::PlayDialogs::Build(_scene, art, _audioPlayer, *_navigator,
                                               SortingOrder::Dialogs);

        auto& ads = _scene.CreateObject("AdsManager");
        _ads = &ads.AddComponent<AdsManager>();
        _ads->localization = _resources->localizationProvider.currentLocalization.get();

        // Builds itself, hidden, under the play canvas; the game shows level completion on the
        // alert dialog.
        _scene.CreateObject("LevelCompletePanel").AddComponent<LevelCompletePanel>();
    }

    // ---- 14. Keyboard shortcuts ----

    void BuildShortcuts() {
        auto& object = _scene.CreateObject("PauseKeys");
        object.AddComponent<PauseKeys>().controller = _controller;
    }

    // ---- 15. Wiring ----

    void WireController() {
        _config->boardView = _boardView;
        _config->nextPieceView = _pieceView;
        _config->scoreView = _scoreView;
        _config->levelView = _levelView;

        _controller->gameConfig = _config;
        _controller->alertView = _dialogs.alertView;
        _controller->settingsView = _dialogs.settingsView;
        _controller->adsManager = _ads;
        _controller->audioPlayer = _audioPlayer;
        _controller->musicAudioSource = _music;
        _controller->lifeManagerUI = _lives;
        _controller->effectsManager = _effects;
        _controller->fondoRenderer = _background;
        _controller->fondosDisponibles.assign(_content.backgrounds.begin(),
                                              _content.backgrounds.end());
        _controller->localization = _resources->localizationProvider.currentLocalization.get();
        _controller->starSprites.assign(_content.stars.begin(), _content.stars.end());
        if (_options.seed)
            _controller->pieceSeed = _options.seed;

        _lives->gameController = _controller;
        if (_result.autoPlayer)
            _result.autoPlayer->controller = _controller;
        if (_dialogPlayer) {
            _dialogPlayer->alertView = _dialogs.alertView;
            _dialogPlayer->settingsView = _dialogs.settingsView;
            _dialogPlayer->navigator = _navigator;
        }
    }

    Engine::Scene& _scene;
    const PlaySceneOptions& _options;
    const Content::GameContent& _content;
    PlaySceneResources* _resources = nullptr;
    PlayScene _result;

    Engine::Camera* _camera = nullptr;
    Engine::SpriteRenderer* _background = nullptr;
    GameController* _controller = nullptr;
    GameConfig* _config = nullptr;
    Audio::AudioPlayer* _audioPlayer = nullptr;
    Engine::MusicSource* _music = nullptr;
    SceneObject* _canvas = nullptr;
    SceneObject* _safeArea = nullptr;
    SceneObject* _playArea = nullptr;
    LifeManagerUI* _lives = nullptr;
    View::BoardView* _boardView = nullptr;
    View::PieceView* _pieceView = nullptr;
    View::ScoreView* _scoreView = nullptr;
    View::LevelView* _levelView = nullptr;
    GameEffectsManager* _effects = nullptr;
    View::DialogNavigator* _navigator = nullptr;
    AutoDialogPlayer* _dialogPlayer = nullptr;
    Dialogs::PlayDialogs _dialogs;
    AdsManager* _ads = nullptr;
};

} // namespace

PlayScene PlayScene::Build(Engine::Scene& scene,
                           std::shared_ptr<const Content::GameContent> content,
                           const PlaySceneOptions& options) {
    PlayScene result;
    scene.Build([&] { result = Builder(scene, std::move(content), options).Build(); });
    return result;
}

} // namespace Stackfall
