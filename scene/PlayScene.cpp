// PlayScene: the order in which the play screen is built, and the wiring between its parts.
// Each section of the screen is built in its own file under scene/play/.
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
//   7. The play canvas, its layout and its safe area
//   8. Top bar: hearts and the pause button
//   9. The board: border, background, blocks, shadow and dust
//  10. The side panel: next piece, score, level, lines
//  11. On-screen buttons
//  12. Effects: red panel, fireworks, words, game-over burst
//  13. Dialogs, advertisements and the level-complete panel
//  14. Keyboard shortcuts
//  15. Wiring: the controller's references
//
// Units: the play canvas works in screen pixels, y up; each section is drawn in reference pixels
// of the 1080 x 1920 portrait screen and scaled into its place by the layout (PlayLayout); the
// world (camera, background, fireworks, words) in units of 100 reference pixels, scaled the
// same way.
#include "scene/PlayScene.h"

#include "Script/AdsManager.h"
#include "Script/GameConfig.h"
#include "Script/GameController.h"
#include "Script/GameEffectsManager.h"
#include "Script/LevelCompletePanel.h"
#include "Script/LifeManagerUI.h"
#include "Script/SaveManager.h"
#include "Script/Shared/SafeArea.h"
#include "Script/View/AlertView.h"
#include "Script/View/BestScoreView.h"
#include "Script/View/BlockSpriteChooser.h"
#include "Script/View/ControlsView.h"
#include "Script/View/OptionsView.h"
#include "Script/View/SettingsView.h"
#include "Script/View/StatisticsView.h"
#include "Script/View/ThemeController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/PauseKeys.h"
#include "scene/PlaySceneResources.h"
#include "scene/dialogs/PlayDialogs.h"
#include "scene/play/BoardArea.h"
#include "scene/play/PlayDrawOrder.h"
#include "scene/play/PlayEffects.h"
#include "scene/play/PlayLayoutView.h"
#include "scene/play/PlaySound.h"
#include "scene/play/PlayWidgets.h"
#include "scene/play/PlayWorld.h"
#include "scene/play/ScreenControls.h"
#include "scene/play/SidePanel.h"
#include "scene/play/TopBar.h"

namespace Stackfall {
namespace {

using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;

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
        _widgets.emplace(_content, *_resources);
    }

    // The player's block patterns and high-contrast shadow, for the board and the preview.
    void BuildBlockSpriteChooser() {
        auto& chooser =
            _scene.CreateObject("BlockSprites").AddComponent<View::BlockSpriteChooser>();
        chooser.boardView = _board.boardView;
        chooser.pieceView = _side.pieceView;
        chooser.plainBlocks.assign(_content.blocks.begin(), _content.blocks.end());
        chooser.patternBlocks.assign(_content.patternBlocks.begin(), _content.patternBlocks.end());
        chooser.plainShadow = _content.shadow;
        chooser.contrastShadow = _content.contrastShadow;
    }

    PlayScene Build() {
        _result.saveManager = &_scene.CreateObject("SaveManager").AddComponent<SaveManager>();
        _world = PlayWorld::Build(_scene, _content);
        BuildController();
        _sound = PlaySound::Build(_scene, _content);
        BuildThemes();
        BuildCanvas();
        _topBar = TopBar::Build(*_widgets, *_safeArea, *_controller);
        _board = BoardArea::Build(*_widgets, *_safeArea);
        _side = SidePanel::Build(*_widgets, *_safeArea);
        BuildBlockSpriteChooser();
        _controls = ScreenControls::Build(*_widgets, *_safeArea, *_controller);
        _effects = PlayEffects::Build(_scene, _content, *_canvas);
        WireLayout();
        BuildDialogs();
        _scene.CreateObject("PauseKeys").AddComponent<PauseKeys>().controller = _controller;
        WireController();
        return _result;
    }

private:
    // Input and the controller.
    void BuildController() {
        if (_options.players)
            _options.players->CreateObjects(_scene);
        _navigator = &Dialogs::PlayDialogs::CreateNavigator(_scene);
        auto& object = _scene.CreateObject("GameController");
        _config = &object.AddComponent<GameConfig>();
        _controller = &object.AddComponent<GameController>();
        _result.controller = _controller;
    }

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

    // The play canvas works in screen pixels: its layout places and scales every section. The
    // layout updates before every section, and the safe-area rectangle holds them all.
    void BuildCanvas() {
        auto& canvas = _scene.CreateObject("PlayCanvas");
        canvas.AddComponent<Engine::Ui::Rect>();
        auto& playCanvas = canvas.AddComponent<Engine::Ui::Canvas>();
        playCanvas.sortingOrder = PlayDrawOrder::PlayCanvas;
        playCanvas.scaling = Engine::Ui::CanvasScaling::ScreenPixels;
        _layout = &canvas.AddComponent<PlayLayoutView>();
        _canvas = &canvas;
        _safeArea = &WidgetBuilder(canvas, "SafeArea").Fill().Object();
        _safeArea->AddComponent<Shared::SafeArea>().mainCamera = _world.camera;
    }

    void WireLayout() {
        using Engine::Ui::Rect;
        _layout->hearts = Rect::Of(*_topBar.hearts);
        _layout->pauseButton = Rect::Of(*_topBar.pauseButton);
        _layout->boardFrame = Rect::Of(*_board.frame);
        _layout->sidePanel = Rect::Of(*_side.panel);
        _layout->sidePanelRows = _side.rows;
        for (std::size_t i = 0; i < _controls.buttons.size(); ++i)
            _layout->buttons[i] = Rect::Of(*_controls.buttons[i]);
        _layout->background = _world.background;
        _layout->boardView = _board.boardView;
        _layout->celebrations = _effects.celebrations;
    }

    void BuildDialogs() {
        auto art = Dialogs::PlayDialogs::ArtFrom(_content, &_resources->themeProvider,
                                                 &_resources->localizationProvider);
        art.backdropSortingOrder = PlayDrawOrder::DialogBackdrops;
        _dialogs = Dialogs::PlayDialogs::Build(_scene, art, _sound.effects, *_navigator,
                                               PlayDrawOrder::Dialogs);

        auto& ads = _scene.CreateObject("AdsManager");
        _ads = &ads.AddComponent<AdsManager>();
        _ads->localization = _resources->localizationProvider.currentLocalization.get();

        // Builds itself, hidden, under the play canvas; the game shows level completion on the
        // alert dialog.
        _scene.CreateObject("LevelCompletePanel").AddComponent<LevelCompletePanel>();

        using Engine::Ui::Rect;
        _layout->dialogs = {
            Rect::Of(_dialogs.alertView->Object()), Rect::Of(_dialogs.settingsView->Object()),
            Rect::Of(_dialogs.optionsView->Object()), Rect::Of(_dialogs.statisticsView->Object()),
            Rect::Of(_dialogs.controlsView->Object())};
    }

    void WireController() {
        _config->boardView = _board.boardView;
        _config->nextPieceView = _side.pieceView;
        _config->scoreView = _side.scoreView;
        _config->levelView = _side.levelView;
        if (_side.bestScoreView)
            _side.bestScoreView->stats = &_controller->Stats();

        _controller->gameConfig = _config;
        _controller->alertView = _dialogs.alertView;
        _controller->settingsView = _dialogs.settingsView;
        _controller->statisticsView = _dialogs.statisticsView;
        _dialogs.statisticsView->stats = &_controller->Stats();
        _controller->controlsView = _dialogs.controlsView;
        _controller->adsManager = _ads;
        _controller->audioPlayer = _sound.effects;
        _controller->musicAudioSource = _sound.music;
        _controller->lifeManagerUI = _topBar.lives;
        _controller->effectsManager = _effects.manager;
        _controller->newBestLine = _dialogs.newBestLine;
        _controller->fondoRenderer = _world.background;
        _controller->fondosDisponibles = _content.backgrounds;
        _controller->localization = _resources->localizationProvider.currentLocalization.get();
        _controller->starSprites.assign(_content.stars.begin(), _content.stars.end());
        if (_options.seed)
            _controller->pieceSeed = _options.seed;

        _topBar.lives->gameController = _controller;
        _result.lives = _topBar.lives;
        if (_options.players)
            _options.players->Wire(
                {_controller, _dialogs.alertView, _dialogs.settingsView, _navigator});
    }

    Engine::Scene& _scene;
    const PlaySceneOptions& _options;
    const Content::GameContent& _content;
    PlaySceneResources* _resources = nullptr;
    std::optional<PlayWidgets> _widgets;
    PlayScene _result;

    PlayWorld _world;
    PlaySound _sound;
    GameController* _controller = nullptr;
    GameConfig* _config = nullptr;
    SceneObject* _canvas = nullptr;
    SceneObject* _safeArea = nullptr;
    TopBar _topBar;
    BoardArea _board;
    SidePanel _side;
    ScreenControls _controls;
    PlayLayoutView* _layout = nullptr;
    PlayEffects _effects;
    View::DialogNavigator* _navigator = nullptr;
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
