// The game controller in a small scene: start-up and restore, the frame loop and what holds it,
// sounds and celebrations on the game's events, lost lives, music, background, and the records
// written on application pause, resume and quit.
#include "Script/GameController.h"
#include "Script/Audio/AudioPlayer.h"
#include "Script/GameConfig.h"
#include "Script/GameEffectsManager.h"
#include "Script/LifeManagerUI.h"
#include "Script/Model/Settings.h"
#include "Script/SaveManager.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/FakeBackend.h"
#include "support/FlowParts.h"
#include "support/TemporaryStorage.h"
#include "tests/Script/Model/BoardBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Engine::AppEvent;
using Engine::Key;
using Engine::Log;
using Stackfall::Game;
using Stackfall::GameController;
using Stackfall::LifeManagerUI;
using Stackfall::SaveManager;
using Stackfall::Model::Settings;
using namespace Stackfall::Testing;

namespace {

// Fixture that runs the controller in a scene close to the play scene, with recorded sound,
// temporary storage and scripted keys. A test first writes settings or a save if it needs them,
// then calls Create, which builds the objects and runs the first frame. After that it arranges the
// board, queues keys or application events, and advances with Frame; the results are read from the
// board, the recorded sounds, the captured log and the save file.
class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() {
        // The captured log is shared by all tests in the process, and lines left from an earlier
        // one could satisfy a check here.
        Log::ClearCaptured();
        Engine::Device::Reset();
        // A fixed network state keeps the outcome independent of the machine that runs the tests.
        Engine::Device::OverrideReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Keys are fed while the backend pumps, so a key queued by a test is already down when the
        // components update in that frame.
        backend.onPump = [this] { FeedKeys(); };
    }
    // Device state is static and would otherwise carry over into the next test.
    ~GameControllerTest() override { Engine::Device::Reset(); }

    // The play scene's pieces, in its order: the store before the lives manager.
    void Create() {
        scene.Build([&] {
            scene.CreateObject("SaveManager").AddComponent<SaveManager>();

            auto& sounds = scene.CreateObject("Sounds");
            sounds.AddComponent<Engine::SoundSource>();
            audioPlayer = &sounds.AddComponent<Stackfall::Audio::AudioPlayer>();
            audioPlayer->pieceMoveClip = MakeClip("move");
            audioPlayer->pieceRotateClip = MakeClip("rotate");
            audioPlayer->pieceDropClip = MakeClip("drop");

            redPanel = &scene.CreateObject("RedPanel");
            effects = &scene.CreateObject("Effects").AddComponent<GameEffectsManager>();
            effects->levelUpSound = MakeClip("levelUp");
            effects->redPanel = redPanel;

            auto& music = scene.CreateObject("Music");
            musicSource = &music.AddComponent<Engine::MusicSource>();
            musicSource->clip = MakeClip("tune");

            auto& background = scene.CreateObject("Background");
            fondo = &background.AddComponent<Engine::SpriteRenderer>();
            backgroundCollider = &background.AddComponent<Engine::Collider2D>();

            auto& controllerObject = scene.CreateObject("GameController");
            // The config has no views here, so the tests look at the board and not at drawn
            // blocks.
            auto& config = controllerObject.AddComponent<Stackfall::GameConfig>();
            controller = &controllerObject.AddComponent<GameController>();

            lives = &scene.CreateObject("Hearts").AddComponent<LifeManagerUI>();
            lives->heartPrefab = ImageTemplate("Heart");
            lives->heartFull = MakeSprite("full");
            lives->heartEmpty = MakeSprite("empty");
            lives->gameController = controller;

            // The links are set once all the objects exist and still inside Build, because the
            // controller uses them when it starts in the first frame.
            controller->gameConfig = &config;
            controller->audioPlayer = audioPlayer;
            controller->effectsManager = effects;
            controller->musicAudioSource = musicSource;
            controller->lifeManagerUI = lives;
            controller->fondoRenderer = fondo;
            std::vector<Engine::LazySprites::Maker> pictures;
            // Each maker copies the pointer name, which refers to a string literal and so stays
            // valid when the picture is made later.
            for (const char* name : {"forest", "lava", "ice", "city"})
                pictures.emplace_back([name] { return MakeSprite(name); });
            controller->fondosDisponibles = Engine::LazySprites(std::move(pictures));
        });
        Frame(); // Start builds and restores the game
        // ASSERT_NE returns from the function it stands in, so Create has to stay void.
        ASSERT_NE(controller->GetGame(), nullptr);
    }

    // Everything goes, the store too, as when the program ends.
    void DestroyAll() {
        // The fixture's pointers still hold the old addresses afterwards, so a test must call
        // Create again before it uses them.
        for (auto* root : scene.RootObjects())
            Engine::Destroy(*root);
        Frame();
    }

    // Dereferences without a check, as do the two helpers below, so they are for use after Create.
    // Without a current piece PieceCell cannot be used either.
    Game& TheGame() const { return *controller->GetGame(); }
    Stackfall::Model::Board& TheBoard() const { return TheGame().Board(); }
    // Follows the first block only. For the squares and T pieces placed by the tests this is the
    // first cell in the list given to PutPiece.
    Stackfall::Model::Position PieceCell() const { return TheBoard().Piece->blocks[0]->Position; }

    void Frame() { scene.Frame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame();
    }
    // Down in the next frame, up in the one after.
    void PressKey(Key key) { _toPress.push_back(key); }
    // Releases what went down at the last pump, then presses what was queued since. After
    // PressKey(Left), the first frame finds nothing to release and sets Left down; the second sets
    // it up and has nothing new to press. Releasing first lets a key queued in two successive
    // frames go up and down again.
    void FeedKeys() {
        for (Key key : _toRelease)
            Engine::Input::SetKey(key, false);
        // The exchange also empties the queue, so a key goes down once for each PressKey.
        _toRelease = std::exchange(_toPress, {});
        for (Key key : _toRelease)
            Engine::Input::SetKey(key, true);
    }

    // Only has an effect on a start that follows, so it is called before Create.
    void WriteSave(const GameState& state) const {
        Engine::Storage::WriteAllText(storage.Folder() / "lastGame.json",
                                      SaveManager::ToJson(state));
    }
    // Answers nullopt both when there is no file and when its text cannot be read as a game; the
    // reason in error is dropped.
    std::optional<GameState> Saved() const {
        std::string error;
        const auto text = Engine::Storage::ReadAllText(storage.Folder() / "lastGame.json");
        return text.Ok() ? SaveManager::FromJson(text.text, error) : std::nullopt;
    }

    // Two rows full but for columns 4 and 5, and a square above the gap.
    void ArrangeDoubleClear() {
        auto& board = TheBoard();
        board.RemoveAllBlocks();
        FillRow(board, 0, {4, 5});
        FillRow(board, 1, {4, 5});
        // The square falls straight down from rows 5 and 6 into the gap in rows 0 and 1, where its
        // two blocks per row complete the eight already there.
        PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
    }
    // A square at the bottom left and blocks where the next piece enters: the next spawn
    // cannot fit once the square locks.
    void ArrangeTopOut() {
        auto& board = TheBoard();
        board.RemoveAllBlocks();
        // Seven of the ten columns are filled in rows 16 to 19. That blocks the entry of a new
        // piece, yet leaves each row incomplete so that none is cleared.
        for (int row = 16; row < 20; ++row)
            for (int column = 2; column < 9; ++column)
                AddBlockAt(board, {row, column});
        // Already on the floor, the square locks on the next drop without touching the blocks
        // above.
        PutPiece(board, PieceType::O, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    }
    int GameOverRequests() const {
        int count = 0;
        for (const auto& line : Log::Captured())
            count += line.text.find("game-over dialog is requested") != std::string::npos;
        return count;
    }

    // The order of these members matters: the scene is built after the storage, the sound recorder
    // and the backend it is given, and is destroyed before them.
    TemporaryStorage storage;
    InstalledRecordingAudio sound;
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    Stackfall::Audio::AudioPlayer* audioPlayer = nullptr;
    GameEffectsManager* effects = nullptr;
    Engine::SceneObject* redPanel = nullptr;
    Engine::MusicSource* musicSource = nullptr;
    Engine::SpriteRenderer* fondo = nullptr;
    Engine::Collider2D* backgroundCollider = nullptr;
    GameController* controller = nullptr;
    LifeManagerUI* lives = nullptr;

private:
    // Keys waiting for the next pump; _toRelease holds those that are down now and go up at the
    // pump after.
    std::vector<Key> _toPress;
    std::vector<Key> _toRelease;
};

TEST_F(GameControllerTest, AFirstStartIsANewGameWithMusicAndTheFirstBackground) {
    Create();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(TheBoard().Columns(), 10);
    EXPECT_EQ(TheBoard().Rows(), 20);
    EXPECT_EQ(TheGame().Score->Value, 0);
    EXPECT_EQ(TheGame().Level->Number(), 1);
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_EQ(lives->currentLives, 3);
    EXPECT_TRUE(musicSource->Object().ActiveSelf());
    EXPECT_TRUE(sound.audio.MusicPlaying());
    EXPECT_EQ(fondo->sprite, controller->fondosDisponibles.Get(0));
    // Create touches neither the sorting order nor the collider, so both values come from the
    // controller's start.
    EXPECT_EQ(fondo->sortingOrder, -1000);
    EXPECT_FALSE(backgroundCollider->Enabled());
    EXPECT_EQ(Saved(), std::nullopt) << "a new game writes nothing before a pause or a life";
}

// A stored game and what the start should make of it. The flag running is false when the game
// comes back over and held.
struct RestoreCase {
    const char* what;
    GameState saved;
    std::int32_t score, lines, level, lives;
    bool running;
};

TEST_F(GameControllerTest, AStartRestoresScoreLinesAndLives) {
    // The lives decide whether play goes on, not the stored phase: a game saved as over with two
    // lives runs, and only the one with none is held. Seven lives are cut to the three hearts, and
    // -4 lines become 0. The level follows from the lines, one for each full ten and one more: 14
    // gives 2 and 31 gives 4.
    const RestoreCase cases[] = {
        {"playing", GameState(350, 14, 2, 0, GamePhase::Playing), 350, 14, 2, 2, true},
        {"saved over", GameState(350, 14, 2, 0, GamePhase::GameOver), 350, 14, 2, 2, true},
        {"awaiting an advertisement", GameState(90, 3, 1, 0, GamePhase::WatchingAd), 90, 3, 1, 1,
         true},
        {"more lives than hearts", GameState(10, 0, 7, 0, GamePhase::Playing), 10, 0, 1, 3, true},
        {"no lives left", GameState(1200, 31, 0, 0, GamePhase::GameOver), 1200, 31, 4, 0, false},
        {"negative lines", GameState(5, -4, 1, 0, GamePhase::Playing), 5, 0, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSave(c.saved);
        // Cleared before the start, so that the requests counted below belong to this case alone.
        Log::ClearCaptured();
        Create();
        EXPECT_EQ(TheGame().Score->Value, c.score);
        EXPECT_EQ(TheGame().Level->Lines, c.lines);
        EXPECT_EQ(TheGame().Level->Number(), c.level);
        EXPECT_EQ(lives->currentLives, c.lives);
        EXPECT_EQ(lives->IsGameOver(), !c.running);
        EXPECT_EQ(TheGame().IsPaused(), !c.running);
        EXPECT_EQ(GameOverRequests() > 0, !c.running);
        // Play goes on from an empty board with a new piece.
        EXPECT_EQ(TheBoard().Blocks().size(), 4u);
        const auto row = PieceCell().Row;
        // Long enough for a running piece to fall by at least one row, while a held game must
        // leave it where it is.
        Frames(70);
        EXPECT_EQ(PieceCell().Row < row, c.running);
        // The scene is shared by the cases, so its objects go before the next Create builds them
        // again; the save file is overwritten at the top of the loop.
        DestroyAll();
    }
}

TEST_F(GameControllerTest, AnUnreadableSaveStartsANewGame) {
    // The score in this text is readable and only the line count is not, yet none of it is used:
    // the score starts at 0 and not at 350.
    std::ofstream(storage.Folder() / "lastGame.json") << R"({"score":350,"levelLines":"x"})";
    Create();
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Error, "Error cargando el juego: "));
    EXPECT_EQ(TheGame().Score->Value, 0);
    EXPECT_EQ(lives->currentLives, 3);
    EXPECT_FALSE(TheGame().IsPaused());
}

// An application event and whether the lives manager has already declared the game over when it
// arrives.
struct SaveCase {
    const char* what;
    AppEvent event;
    bool gameOver;
};

TEST_F(GameControllerTest, PauseResumeAndQuitWriteTheFullRecord) {
    Create();
    const SaveCase cases[] = {
        {"pause", AppEvent::Pause, false},
        {"resume", AppEvent::Resume, false},
        {"quit", AppEvent::Quit, false},
        {"pause after the game over", AppEvent::Pause, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With the old file gone, whatever Saved reads must have been written during this turn of
        // the loop.
        std::filesystem::remove(storage.Folder() / "lastGame.json");
        TheGame().Score->SetValue(777);
        TheGame().Level->SetLines(23);
        // The flag alone sets the phase in the record; the lives stay at 3 in all four cases.
        lives->gameOverTriggered = c.gameOver;
        // The event waits in the backend and is delivered in the next frame. The same game goes
        // through all the cases, so it also has to survive the quit event.
        backend.queued.push_back(c.event);
        Frame();
        EXPECT_EQ(Saved(),
                  GameState(777, 23, 3, 0, c.gameOver ? GamePhase::GameOver : GamePhase::Playing));
    }
}

TEST_F(GameControllerTest, ALostLifeWithLivesLeftEmptiesTheBoardAndPlayGoesOn) {
    Create();
    TheGame().Score->SetValue(500);
    TheGame().Level->SetLines(12);
    ArrangeTopOut();
    PressKey(Key::Space);
    // The first frame drops and locks the square, finds no room for the next piece and takes a
    // life; in the second the key goes up.
    Frames(2);

    EXPECT_EQ(lives->currentLives, 2);
    EXPECT_FALSE(lives->IsGameOver());
    EXPECT_EQ(TheBoard().Blocks().size(), 4u) << "only the new piece is on the board";
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_EQ(TheGame().Score->Value, 500);
    // The lives record keeps the game's score and lines.
    EXPECT_EQ(Saved(), GameState(500, 12, 2, 0, GamePhase::Playing));
    EXPECT_FALSE(redPanel->ActiveSelf());

    // Taken after the life is lost, so the check below shows that the new piece falls by itself.
    const auto row = PieceCell().Row;
    Frames(70);
    EXPECT_LT(PieceCell().Row, row);
}

TEST_F(GameControllerTest, TheLastLifeEndsTheGameOnceAndHoldsPlay) {
    // With one life in the save, a single top-out is enough to reach zero.
    WriteSave(GameState(40, 2, 1, 0, GamePhase::Playing));
    Create();
    ArrangeTopOut();
    PressKey(Key::Space);
    Frame();

    EXPECT_EQ(lives->currentLives, 0);
    EXPECT_TRUE(lives->IsGameOver());
    EXPECT_TRUE(TheGame().IsPaused());
    EXPECT_EQ(TheBoard().Blocks().size(), 4u) << "a new piece stands on the empty board";
    EXPECT_TRUE(redPanel->ActiveSelf());
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Info, "🎮 Game Over Effect Played!"));
    EXPECT_GE(GameOverRequests(), 1);
    // The record written as the last life goes has the phase WatchingAd. The application pause
    // further down replaces it with GameOver, with the same score, lines and lives.
    EXPECT_EQ(Saved(), GameState(40, 2, 0, 0, GamePhase::WatchingAd));

    // Held: keys and time move nothing.
    const auto cell = PieceCell();
    PressKey(Key::Left);
    // The key press and 70 frames test both ways a piece can move, by input and by time.
    Frames(70);
    EXPECT_EQ(PieceCell(), cell);

    backend.queued.push_back(AppEvent::Pause);
    Frame();
    EXPECT_EQ(Saved(), GameState(40, 2, 0, 0, GamePhase::GameOver));
}

TEST_F(GameControllerTest, AMultiRowClearIsCelebratedOnce) {
    Create();
    const int vibrationsBefore = Engine::Device::VibrationCount();
    ArrangeDoubleClear();
    // Emptying the board vibrates as well, so this share is measured before the key is pressed and
    // taken out of the count below.
    const int removedBlocks = Engine::Device::VibrationCount() - vibrationsBefore;
    PressKey(Key::Space);
    Frame();
    EXPECT_EQ(TheGame().Board().LinesRemovedThisTurn, 2);
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);
    EXPECT_EQ(sound.audio.OneShotCount("drop"), 1);
    // One vibration for the whole celebration: the twenty blocks of the two cleared rows add none
    // of their own.
    EXPECT_EQ(Engine::Device::VibrationCount() - vibrationsBefore, removedBlocks + 1);
    // LinesRemovedThisTurn keeps its value for many frames after the lock, so the controller has
    // to remember that it has already celebrated.
    Frames(30);
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1) << "not repeated while the count stays";

    // The very next lock clears two rows again: the count never dropped below two in
    // between, so the celebration is not repeated.
    ArrangeDoubleClear();
    PressKey(Key::Space);
    Frame();
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);

    // A single row is no celebration.
    auto& board = TheBoard();
    board.RemoveAllBlocks();
    // Only row 0 can be completed: the lower half of the square fills its gap, and the upper half
    // stays in an otherwise empty row.
    FillRow(board, 0, {4, 5});
    PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
    PressKey(Key::Space);
    Frame();
    EXPECT_EQ(TheGame().Board().LinesRemovedThisTurn, 1);
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);
    // The count of one has reset the flag, so a later clear of two rows can be celebrated again.
    EXPECT_FALSE(controller->effectPlayedThisTurn);
}

TEST_F(GameControllerTest, VibrationOffMeansNoVibrationAtAll) {
    Create();
    Settings::SetVibrationEnabled(false);
    // Read after the setting is off, so it also covers the blocks removed while the board is
    // arranged.
    const int before = Engine::Device::VibrationCount();
    ArrangeDoubleClear();
    PressKey(Key::Space);
    Frame();
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);
    EXPECT_EQ(Engine::Device::VibrationCount(), before);

    Settings::SetVibrationEnabled(true);
    // Switched on again, the board vibrates once for each block it removes, so the number of
    // blocks present is the expected increase.
    const auto onBoard = static_cast<int>(TheBoard().Blocks().size());
    TheBoard().RemoveAllBlocks();
    EXPECT_EQ(Engine::Device::VibrationCount(), before + onBoard);
}

TEST_F(GameControllerTest, MusicFollowsTheSetting) {
    Create();
    Settings::SetMusicEnabled(false);
    // Checked without a frame in between: the controller reacts to the setting's event, not in its
    // update.
    EXPECT_FALSE(musicSource->Object().ActiveSelf());
    EXPECT_FALSE(sound.audio.MusicPlaying());
    Settings::SetMusicEnabled(true);
    EXPECT_TRUE(musicSource->Object().ActiveSelf());
    EXPECT_TRUE(sound.audio.MusicPlaying());
    EXPECT_EQ(sound.audio.CurrentMusic(), "tune");
}

TEST_F(GameControllerTest, StartingWithTheMusicOffKeepsItOff) {
    // Set before Create, so no change event reaches the controller and it has to read the setting
    // when it starts.
    Settings::SetMusicEnabled(false);
    Create();
    EXPECT_FALSE(musicSource->Object().ActiveSelf());
    EXPECT_FALSE(sound.audio.MusicPlaying());
}

// A key, the sideways step expected of the first block, and the clip that must sound once.
struct KeyCase {
    Key key;
    int columnChange;
    const char* clip;
};

TEST_F(GameControllerTest, AKeyMovesThePieceInTheFrameItGoesDown) {
    Create();
    const KeyCase cases[] = {
        {Key::Left, -1, "move"},
        {Key::Right, 1, "move"},
        {Key::Up, 0, "rotate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        TheBoard().RemoveAllBlocks();
        // Placed in mid-board, far from walls and floor, so nothing hinders a step or a turn. The
        // first block is the centre of the T and keeps its cell when the piece turns, hence a
        // column change of 0 for Up.
        PutPiece(TheBoard(), PieceType::T, {{10, 4}, {10, 3}, {10, 5}, {11, 4}});
        // Leaves only the sounds of this key, since Left and Right share the move clip.
        sound.audio.Clear();
        PressKey(c.key);
        Frame();
        EXPECT_EQ(PieceCell().Column, 4 + c.columnChange);
        EXPECT_EQ(sound.audio.OneShotCount(c.clip), 1);
        Frame(); // the key goes up
    }
}

// A button and the cell where the first block, which starts at row 10 and column 4, should be
// afterwards. A turn leaves that cell unchanged, so rotates asks for a further check.
struct ButtonCase {
    const char* what;
    std::function<void(GameController&)> tap;
    Stackfall::Model::Position cellAfter;
    bool rotates;
};

TEST_F(GameControllerTest, ButtonsAreCarriedOutAtTheNextUpdate) {
    Create();
    const ButtonCase cases[] = {
        {"left", [](GameController& g) { g.OnMoveLeftButtonTap(); }, {10, 3}, false},
        {"right", [](GameController& g) { g.OnMoveRightButtonTap(); }, {10, 5}, false},
        {"down", [](GameController& g) { g.OnMoveDownButtonTap(); }, {9, 4}, false},
        {"rotate", [](GameController& g) { g.OnRotateButtonTap(); }, {10, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TheBoard().RemoveAllBlocks();
        auto piece = PutPiece(TheBoard(), PieceType::T, {{10, 4}, {10, 3}, {10, 5}, {11, 4}});
        // The fourth block is the stem of the T, above the centre. It leaves its cell when the
        // piece turns, which the first block cannot show.
        const auto before = piece->blocks[3]->Position;
        c.tap(*controller);
        Frame();
        EXPECT_EQ(PieceCell(), c.cellAfter);
        if (c.rotates) {
            EXPECT_NE(piece->blocks[3]->Position, before);
        }
    }
}

TEST_F(GameControllerTest, ButtonsBeforeTheGameExistDoNothing) {
    // No frame follows the build, so the controller has not started and has no game. The taps must
    // cope with that.
    scene.Build([&] { controller = &scene.CreateObject("C").AddComponent<GameController>(); });
    controller->OnMoveLeftButtonTap();
    controller->OnPauseButtonTap();
    EXPECT_EQ(controller->GetGame(), nullptr);
}

// One way of stopping play. Each is applied directly to the controller or the lives manager.
struct HoldCase {
    const char* what;
    std::function<void(GameController&, LifeManagerUI&)> hold;
};

TEST_F(GameControllerTest, PlayIsHeldWhileGameOverOrWaitingForAnAdvertisement) {
    Create();
    const HoldCase cases[] = {
        {"game over", [](GameController&, LifeManagerUI& l) { l.gameOverTriggered = true; }},
        {"no lives", [](GameController&, LifeManagerUI& l) { l.currentLives = 0; }},
        {"waiting for an advertisement",
         [](GameController& g, LifeManagerUI&) { g.waitingForAd = true; }},
        {"pause button", [](GameController& g, LifeManagerUI&) { g.OnPauseButtonTap(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(*controller, *lives);
        // Read after the hold is applied, so it is the cell that must not change while play is
        // stopped.
        const auto cell = PieceCell();
        PressKey(Key::Left);
        Frames(70);
        EXPECT_EQ(PieceCell(), cell);
        // Released again, play goes on.
        lives->gameOverTriggered = false;
        lives->currentLives = 3;
        controller->waitingForAd = false;
        // Without a dialog in this scene the pause button shows no menu to resume from.
        controller->isUIPanelOpen = false;
        // The game has its own paused state, which clearing the flags does not undo.
        TheGame().Resume();
        Frames(70);
        // Shows that the piece stood still because of the hold and not because it had nowhere to
        // fall.
        EXPECT_LT(PieceCell().Row, cell.Row);
    }
}

TEST_F(GameControllerTest, MainThreadActionsRunFirstInTheNextFrame) {
    Create();
    std::vector<std::string> ran;
    controller->mainThreadActions.push([&] {
        ran.push_back("first");
        // Queued while the queue is being worked off, this action goes behind the second one and
        // still runs in the same frame.
        controller->mainThreadActions.push([&] { ran.push_back("queued meanwhile"); });
    });
    // A null action is passed over and does not stop the one behind it.
    controller->mainThreadActions.push(nullptr);
    controller->mainThreadActions.push([&] { ran.push_back("second"); });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued meanwhile"}));
    EXPECT_TRUE(controller->mainThreadActions.empty());
}

TEST_F(GameControllerTest, ALevelIsCelebratedOncePerRunAndPlayContinues) {
    Create();
    // The second run reaches level 2 in the same way but must stay silent, because the controller
    // keeps its record of celebrated levels when the game starts anew.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TheGame().Start(true);
        // One line short of the next level: the single row cleared below makes it 10 and the level
        // 2.
        TheGame().Level->SetLines(9);
        TheGame().Resume();
        auto& board = TheBoard();
        board.RemoveAllBlocks();
        FillRow(board, 0, {4, 5});
        // Kept to compare with the current piece after the lock, which must be a different one.
        const auto locked = PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
        PressKey(Key::Space);
        Frame();
        EXPECT_EQ(TheGame().Level->Number(), 2);
        // Play goes on with a new piece; the locked one stays where it settled.
        ASSERT_NE(TheBoard().Piece, nullptr);
        EXPECT_NE(TheBoard().Piece, locked);
        // The lower half of the square goes with the cleared row. Its upper two blocks remain, and
        // the new piece adds four.
        EXPECT_EQ(TheBoard().Blocks().size(), 2u + 4u);
        EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1) << "only the first run celebrates";
        EXPECT_TRUE(controller->levelNextPanelShown[2]);
        EXPECT_FALSE(TheGame().IsPaused());
    }
}

// The stored index, where nullopt means that nothing is stored, and the index of the picture
// expected on screen.
struct BackgroundCase {
    std::optional<std::int32_t> stored;
    std::size_t shown;
};

TEST_F(GameControllerTest, TheStoredBackgroundIsShownWithinRange) {
    // There are four pictures, 0 to 3. An index of 9 is cut to 3, -1 is raised to 0, and no stored
    // value shows the first.
    const BackgroundCase cases[] = {{std::nullopt, 0}, {2, 2}, {9, 3}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-99));
        // Removes the index left by the previous case or an earlier test, which the case without a
        // stored value would otherwise read.
        Engine::Storage::Preferences::DeleteKey(GameController::PREF_FONDO_KEY);
        if (c.stored)
            Engine::Storage::Preferences::SetInt(GameController::PREF_FONDO_KEY, *c.stored);
        Create();
        EXPECT_EQ(fondo->sprite, controller->fondosDisponibles.Get(c.shown));
        // Clears the scene for the next case, since each start reads the stored index once more.
        DestroyAll();
    }
}

TEST_F(GameControllerTest, DestroyingTheControllerLeavesTheSettingsEvent) {
    Create();
    // Counted while the controller is subscribed. Other handlers may be there too, so the check is
    // for one fewer and not for zero.
    const auto handlers = Settings::changedEvent.Count();
    Engine::Destroy(controller->Object());
    Frame();
    EXPECT_EQ(Settings::changedEvent.Count(), handlers - 1);
    Settings::SetMusicEnabled(false); // must not reach the destroyed controller
}

} // namespace
