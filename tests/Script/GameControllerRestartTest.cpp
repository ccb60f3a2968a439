// The controller across program runs and with its views: a quit saves the game that the next
// start restores, and the board view draws the controller's board and puffs dust on a lock.
#include "Script/GameConfig.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"
#include "Script/SaveManager.h"
#include "Script/View/BoardView.h"
#include "Script/View/LevelView.h"
#include "Script/View/PieceView.h"
#include "Script/View/ScoreView.h"
#include "engine/storage/TextFile.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Label.h"
#include "support/FlowParts.h"
#include "support/TemporaryStorage.h"
#include "tests/Script/Model/BoardBuilder.h"
#include "tests/Script/View/ViewScene.h"

#include <gtest/gtest.h>

using Engine::Key;
using Stackfall::GameController;
using Stackfall::LifeManagerUI;
using namespace Stackfall::Testing;

namespace {

// The store, the controller and the lives, as the play scene orders them.
void BuildFlowScene(Engine::Scene& scene) {
    // Controller and lives manager point at each other, so both objects are created before the
    // links are set, and the links are set inside Build, before a frame runs. The config gets no
    // views, so the tests on this scene read the game and the hearts directly.
    scene.Build([&] {
        scene.CreateObject("SaveManager").AddComponent<Stackfall::SaveManager>();
        auto& object = scene.CreateObject("GameController");
        auto& controller = object.AddComponent<GameController>();
        controller.gameConfig = &object.AddComponent<Stackfall::GameConfig>();
        auto& lives = scene.CreateObject("Hearts").AddComponent<LifeManagerUI>();
        lives.heartPrefab = ImageTemplate("Heart");
        lives.gameController = &controller;
        controller.lifeManagerUI = &lives;
    });
}

TEST(GameControllerRestart, AQuitGameComesBackAtTheNextStart) {
    Engine::Testing::SceneDriver driver(BuildFlowScene);
    // The game exists only after the first frame, so this step must come before GetGame is
    // dereferenced.
    driver.Step();
    auto* controller = driver.Find<GameController>("GameController");
    ASSERT_NE(controller, nullptr);
    auto& game = *controller->GetGame();
    game.Score->SetValue(350);
    game.Level->SetLines(14);
    // A life lost by play: the next piece cannot enter.
    auto& board = game.Board();
    board.RemoveAllBlocks();
    // Blocks fill columns 2 to 8 of the top four rows. Three of the ten columns stay open, so no
    // row counts as full and is cleared away.
    for (int row = 16; row < 20; ++row)
        for (int column = 2; column < 9; ++column)
            AddBlockAt(board, {row, column});
    // The square already rests on the floor in the bottom left corner, away from the blocks above,
    // so the key locks it in place and the next piece has to enter.
    PutPiece(board, PieceType::O, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    driver.TapKey(Key::Space);
    // The restart is only worth checking with a life gone, so the test stops here if the top-out
    // did not cost one.
    ASSERT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);

    driver.Restart(Engine::Testing::RestartKind::AfterQuit);
    driver.Step();
    // The restart builds the scene anew, so the controller is looked up again; the earlier pointer
    // and the references game and board must not be used from here on.
    controller = driver.Find<GameController>("GameController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGame()->Score->Value, 350);
    EXPECT_EQ(controller->GetGame()->Level->Lines, 14);
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);
    // The list holds one heart for each possible life, not for each life left: three hearts with
    // two lives.
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->hearts.size(), 3u);
    EXPECT_FALSE(controller->GetGame()->IsPaused());
}

TEST(GameControllerRestart, AKilledProgramKeepsScoreAndLinesWithTheLives) {
    Engine::Testing::SceneDriver driver(BuildFlowScene);
    driver.Step();
    auto& game = *driver.Find<GameController>("GameController")->GetGame();
    game.Score->SetValue(900);
    game.Level->SetLines(21);
    // Score and lines are set before this call because its write is the only one before the kill.
    // If they were set afterwards, 900 and 21 would not be on disk.
    driver.Find<LifeManagerUI>("Hearts")->LoseLife(); // writes the lives record at once

    driver.Restart(Engine::Testing::RestartKind::AfterKill); // no quit, no save
    driver.Step();
    // A fresh reference to the new run's game; game above belongs to the run that was killed.
    auto& restored = *driver.Find<GameController>("GameController")->GetGame();
    EXPECT_EQ(restored.Score->Value, 900);
    EXPECT_EQ(restored.Level->Lines, 21);
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);
}

TEST(GameControllerViews, TheViewsShowTheRestoredGameAndTheBoardPuffsDustOnALock) {
    // Declared first, so the folder exists before the save is written and outlives the scene that
    // uses it.
    TemporaryStorage storage;
    ViewScene v;
    auto& boardObject = v.AddRectObject("Board", {500, 1000});
    auto& boardView = boardObject.AddComponent<Stackfall::View::BoardView>();
    boardView.blockPrefab = ViewScene::BlockTemplate();
    boardView.blockSprites = ViewScene::SevenSprites();
    boardView.shadowBlockSprite = ViewScene::MakeSprite("shadow");
    boardView.dustEffectPrefab = ViewScene::DustTemplate();
    auto& preview =
        v.AddRectObject("Preview", {200, 200}).AddComponent<Stackfall::View::PieceView>();
    preview.blockPrefab = ViewScene::BlockTemplate();
    preview.blockSprites = ViewScene::SevenSprites();
    auto& scoreView =
        v.AddRectObject("Score", {300, 80}).AddComponent<Stackfall::View::ScoreView>();
    scoreView.scoreText = &scoreView.Object().AddComponent<Engine::Ui::Label>();
    auto& levelView =
        v.AddRectObject("Level", {300, 80}).AddComponent<Stackfall::View::LevelView>();
    levelView.levelText = &levelView.Object().AddComponent<Engine::Ui::Label>();
    levelView.linesText = &v.AddRectObject("Lines", {300, 80}).AddComponent<Engine::Ui::Label>();
    // The save must be in place before the first frame, when the controller starts and reads it.
    // Its 350 points are shown padded to nine digits, and its 14 lines give level 2.
    Engine::Storage::WriteAllText(
        storage.Folder() / "lastGame.json",
        Stackfall::SaveManager::ToJson(GameState(350, 14, 2, 0, GamePhase::Playing)));
    GameController* controller = nullptr;
    v.scene.Build([&] {
        v.scene.CreateObject("SaveManager").AddComponent<Stackfall::SaveManager>();
        auto& object = v.scene.CreateObject("GameController");
        controller = &object.AddComponent<GameController>();
        auto* config = &object.AddComponent<Stackfall::GameConfig>();
        // The views are handed over through the config before the first frame, so they are known
        // when the controller builds the game.
        config->boardView = &boardView;
        config->nextPieceView = &preview;
        config->scoreView = &scoreView;
        config->levelView = &levelView;
        controller->gameConfig = config;
    });
    v.Frames(1);
    // The restored game is on the labels from the first frame on.
    EXPECT_EQ(scoreView.scoreText->text, "000000350");
    EXPECT_EQ(levelView.levelText->text, "2");
    EXPECT_EQ(levelView.linesText->text, "14");
    ASSERT_NE(preview.BlockViewPool(), nullptr) << "the preview has the board";
    v.Frames(1);
    ASSERT_NE(boardView.BlockViewPool(), nullptr);
    int shown = 0;
    // Entries may be null, so only real views are counted: four blocks of the piece and four of
    // its shadow.
    for (const auto* view : boardView.BlockViewPool()->ActiveItems())
        shown += view != nullptr;
    EXPECT_EQ(shown, 8) << "the piece and its shadow";

    auto& board = controller->GetGame()->Board();
    board.RemoveAllBlocks();
    // The square hangs over an empty board in rows 5 and 6, so the fall that follows has a clear
    // way to the floor.
    PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
    v.Frames(1); // drawn where it is
    // The action is set on the game itself instead of through a key, and the next frame carries it
    // out: the piece drops and locks.
    controller->GetGame()->SetNextAction(Stackfall::Model::PlayerAction::Fall);
    v.Frames(1);
    int dust = 0;
    // Items also lists puffs that lie idle in the pool, so only those with an active object count.
    for (const auto* puff : boardView.DustPool()->Items())
        dust += puff->Object().ActiveSelf() ? 1 : 0;
    EXPECT_GE(dust, 4) << "one puff per block of the locked piece";
}

} // namespace
