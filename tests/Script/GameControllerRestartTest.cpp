// The controller across program runs and with its views: a quit saves the game that the next
// start restores, and the board view draws the controller's board and puffs dust on a lock.
#include "Script/GameConfig.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"
#include "Script/SaveManager.h"
#include "Script/View/BoardView.h"
#include "engine/testing/SceneDriver.h"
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
    driver.Step();
    auto* controller = driver.Find<GameController>("GameController");
    ASSERT_NE(controller, nullptr);
    auto& game = *controller->GetGame();
    game.Score->SetValue(350);
    game.Level->SetLines(14);
    // A life lost by play: the next piece cannot enter.
    auto& board = game.Board();
    board.RemoveAllBlocks();
    for (int row = 16; row < 20; ++row)
        for (int column = 2; column < 9; ++column)
            AddBlockAt(board, {row, column});
    PutPiece(board, PieceType::O, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    driver.TapKey(Key::Space);
    ASSERT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);

    driver.Restart(Engine::Testing::RestartKind::AfterQuit);
    driver.Step();
    controller = driver.Find<GameController>("GameController");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGame()->Score->Value, 350);
    EXPECT_EQ(controller->GetGame()->Level->Lines, 14);
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->hearts.size(), 3u);
    EXPECT_FALSE(controller->GetGame()->IsPaused());
}

TEST(GameControllerRestart, AKilledProgramKeepsScoreAndLinesWithTheLives) {
    Engine::Testing::SceneDriver driver(BuildFlowScene);
    driver.Step();
    auto& game = *driver.Find<GameController>("GameController")->GetGame();
    game.Score->SetValue(900);
    game.Level->SetLines(21);
    driver.Find<LifeManagerUI>("Hearts")->LoseLife(); // writes the lives record at once

    driver.Restart(Engine::Testing::RestartKind::AfterKill); // no quit, no save
    driver.Step();
    auto& restored = *driver.Find<GameController>("GameController")->GetGame();
    EXPECT_EQ(restored.Score->Value, 900);
    EXPECT_EQ(restored.Level->Lines, 21);
    EXPECT_EQ(driver.Find<LifeManagerUI>("Hearts")->currentLives, 2);
}

TEST(GameControllerViews, TheBoardViewDrawsTheGameAndPuffsDustOnALock) {
    TemporaryStorage storage;
    ViewScene v;
    auto& boardObject = v.AddRectObject("Board", {500, 1000});
    auto& boardView = boardObject.AddComponent<Stackfall::View::BoardView>();
    boardView.blockPrefab = ViewScene::BlockTemplate();
    boardView.blockSprites = ViewScene::SevenSprites();
    boardView.shadowBlockSprite = ViewScene::MakeSprite("shadow");
    boardView.dustEffectPrefab = ViewScene::DustTemplate();
    GameController* controller = nullptr;
    v.scene.Build([&] {
        auto& object = v.scene.CreateObject("GameController");
        controller = &object.AddComponent<GameController>();
        controller->gameConfig = &object.AddComponent<Stackfall::GameConfig>();
        controller->gameConfig->boardView = &boardView;
    });
    v.Frames(2);
    ASSERT_NE(boardView.BlockViewPool(), nullptr);
    int shown = 0;
    for (const auto* view : boardView.BlockViewPool()->ActiveItems())
        shown += view != nullptr;
    EXPECT_EQ(shown, 8) << "the piece and its shadow";

    auto& board = controller->GetGame()->Board();
    board.RemoveAllBlocks();
    PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
    v.Frames(1); // drawn where it is
    controller->GetGame()->SetNextAction(Stackfall::Model::PlayerAction::Fall);
    v.Frames(1);
    int dust = 0;
    for (const auto* puff : boardView.DustPool()->Items())
        dust += puff->Object().ActiveSelf() ? 1 : 0;
    EXPECT_GE(dust, 4) << "one puff per block of the locked piece";
}

} // namespace
