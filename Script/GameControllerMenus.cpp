// GameController: the menus of the play screen: level complete, pause, settings, the statistics
// screen and the background chooser.
//
// Sections: level complete; pause, settings and statistics; backgrounds.
#include "Script/GameController.h"

#include "Script/AdsManager.h"
#include "Script/GameEffectsManager.h"
#include "Script/Model/Settings.h"
#include "Script/View/AlertView.h"
#include "Script/View/ControlsView.h"
#include "Script/View/SettingsView.h"
#include "Script/View/StatisticsView.h"
#include "engine/device/Device.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Collider3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Stackfall {

using Model::Settings;

// Menus: level complete --------------------------------------------------------------------

int GameController::StarsForScore(std::int32_t score) {
    if (score < 500)
        return 1;
    return score < 1000 ? 2 : 3;
}

void GameController::ContinueAfterLevelUp() {
    if (!_game)
        return;
    _game->Resume();
    // The game held back the next piece; without it the locked piece would still be the
    // falling one and could be moved again.
    _game->AddPiece();
    _pieceHeldBack = false;
}

void GameController::ResumeGame() {
    if (!_game)
        return;
    _game->Resume();
    // A level-up under an open menu held back the next piece (see ContinueAfterLevelUp).
    if (std::exchange(_pieceHeldBack, false))
        _game->AddPiece();
}

void GameController::OnLevelUp(std::int32_t newLevel) {
    if (const auto shown = levelNextPanelShown.find(newLevel);
        shown != levelNextPanelShown.end() && shown->second) {
        ContinueAfterLevelUp();
        return;
    }
    levelNextPanelShown[newLevel] = true;
    _pieceHeldBack = true;
    if (_game)
        _game->Pause();
    if (effectsManager)
        effectsManager->PassLevel();
    if (Settings::VibrationEnabled())
        Engine::Device::Vibrate();
    if (isUIPanelOpen)
        return; // the open menu resumes the game
    isUIPanelOpen = true;
    if (!alertView) {
        ContinueAfterLevelUp();
        isUIPanelOpen = false;
        return;
    }
    const std::int32_t score = _game && _game->Score ? _game->Score->Value : 0;
    alertView->ClearButtons();
    alertView->ClearStars();
    alertView->SetTitle("level-complete");
    alertView->Show();
    alertView->ShowStars(StarsForScore(score));
    alertView->AddButton("next-level", [this] { OnNextLevelChosen(); });
    alertView->AddButton("restart-level", [this] { OnRestartLevelChosen(); });
    alertView->HoldChoices(ChoiceHoldSeconds);
}

void GameController::OnNextLevelChosen() {
    alertView->Hide();
    // The menu counts as open until the interstitial has closed: a pause menu opened under
    // the advertisement would have the next level start running beneath it.
    auto startNextLevel = [self = Engine::Ref<GameController>(this)] {
        GameController* controller = self.Get();
        if (!controller)
            return;
        controller->isUIPanelOpen = false;
        controller->_pieceHeldBack = false;
        if (controller->_game)
            controller->_game->StartNextLevel();
        if (controller->effectsManager)
            controller->effectsManager->HideRedPanel();
    };
    if (AdsManager* ads = adsManager.Get())
        ads->ShowInterstitial(std::move(startNextLevel));
    else
        startNextLevel();
}

void GameController::OnRestartLevelChosen() {
    // A whole new game at level 1, not a replay of the level; no advertisement.
    StartNewGame();
}

// Menus: pause and settings ----------------------------------------------------------------

void GameController::OnPauseButtonTap() {
    if (isUIPanelOpen)
        return;
    isUIPanelOpen = true;
    if (_game)
        _game->Pause();
    ShowPauseView();
}

void GameController::ShowPauseView() {
    if (!alertView)
        return;
    alertView->ClearButtons();
    alertView->SetTitle("game-paused");
    alertView->AddButton("resume", [this] {
        alertView->Hide();
        isUIPanelOpen = false;
        ResumeGame();
    });
    alertView->AddButton("new-game", [this] { StartNewGame(); });
    // The game and isUIPanelOpen stay as they are: closing the settings brings this menu back.
    alertView->AddButton("settings",
                         [this] { ShowSettingsView([this] { ShowPauseViewFrom("settings"); }); });
    alertView->AddButton("backgrounds", [this] { OnBackgroundButtonTap(); });
    // Additions after the given four.
    alertView->AddButton("statistics", [this] { ShowStatisticsView(); });
    alertView->AddButton("controls", [this] { ShowControlsView(); });
    alertView->Show();
    isUIPanelOpen = true;
}

void GameController::ShowPauseViewFrom(std::string_view choice) {
    ShowPauseView();
    if (alertView)
        alertView->SetFocusChoice(choice);
}

void GameController::ShowStatisticsView() {
    // Like the settings: the game and isUIPanelOpen stay, and closing brings this menu back.
    if (statisticsView)
        statisticsView->Show([this] { ShowPauseViewFrom("statistics"); });
    else
        ShowPauseViewFrom("statistics");
}

void GameController::ShowControlsView() {
    // Like the settings: the game and isUIPanelOpen stay, and closing brings this menu back.
    if (controlsView)
        controlsView->Show([this] { ShowPauseViewFrom("controls"); });
    else
        ShowPauseViewFrom("controls");
}

void GameController::ShowSettingsView(std::function<void()> onClose) {
    if (!settingsView) {
        // No dialog to close later: as if it had closed at once, so that the menu that asked
        // comes back instead of leaving a stopped game with no menu.
        if (onClose)
            onClose();
        return;
    }
    settingsView->Show([onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
}

// Menus: backgrounds -----------------------------------------------------------------------

void GameController::OnBackgroundButtonTap() {
    if (!isUIPanelOpen)
        return;
    if (alertView)
        alertView->Hide();
    if (_game && !_game->IsPaused())
        _game->Pause();
    StartRoutine(OpenFondosViewDelayed());
}

Engine::Routine GameController::OpenFondosViewDelayed() {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // After the click has closed the pause menu.
    co_await Engine::EndOfFrame{};
    if (!dialog)
        co_return;
    if (fondosDisponibles.Empty() || !fondoRenderer) {
        // Nothing to choose from: back to the pause menu rather than to no menu at all.
        ShowPauseViewFrom("backgrounds");
        co_return;
    }
    ShowFondosView();
}

std::string GameController::BackgroundTextID(std::size_t index) {
    if (index < 4)
        return "background" + std::to_string(index + 1);
    return "background-" + std::to_string(index + 1);
}

void GameController::ShowFondosView() {
    if (!alertView || fondosDisponibles.Empty() || !fondoRenderer)
        return;
    alertView->ClearButtons();
    alertView->SetTitle("backgrounds");
    for (std::size_t i = 0; i < fondosDisponibles.Size(); ++i)
        alertView->AddButton(BackgroundTextID(i), [this, i] { ChooseBackground(i); });
    alertView->AddButton("close", [this] { CloseBackgroundChooser(); });
    alertView->Show();
    isUIPanelOpen = true;
    // The picture on screen is marked, as the settings mark the theme in use.
    const std::size_t shown = fondosDisponibles.IndexOf(fondoRenderer->sprite);
    if (shown < fondosDisponibles.Size())
        alertView->MarkButton(BackgroundTextID(shown));
}

void GameController::ShowBackground(std::size_t index) {
    if (!fondoRenderer || index >= fondosDisponibles.Size())
        return;
    fondoRenderer->sprite = fondosDisponibles.Get(index);
    // One picture on screen at a time: the one shown before is painted again if chosen again.
    fondosDisponibles.KeepOnly(index);
}

void GameController::ChooseBackground(std::size_t index) {
    ShowBackground(index);
    TryEnsureBackgroundDoesNotBlockUI();
    Engine::Storage::Preferences::SetInt(PREF_FONDO_KEY, static_cast<std::int32_t>(index));
    Engine::Storage::Preferences::Flush();
    CloseBackgroundChooser();
}

void GameController::CloseBackgroundChooser() {
    if (alertView)
        alertView->Hide();
    // The game stays paused: the pause menu comes back at the end of the frame, and a game
    // running under it would lose lives to keys the menu takes.
    isUIPanelOpen = false;
    StartRoutine(ReopenPauseDelayed());
}

Engine::Routine GameController::ReopenPauseDelayed() {
    const Engine::Ref<View::AlertView> dialog(alertView);
    // After the click has closed the chooser.
    co_await Engine::EndOfFrame{};
    if (!dialog)
        co_return;
    Engine::Ui::Canvas::UpdateAll();
    ShowPauseViewFrom("backgrounds");
}

void GameController::LoadSelectedBackground() {
    if (fondosDisponibles.Empty() || !fondoRenderer)
        return;
    const std::int32_t last = static_cast<std::int32_t>(fondosDisponibles.Size()) - 1;
    const std::int32_t index =
        std::clamp(Engine::Storage::Preferences::GetInt(PREF_FONDO_KEY, 0), 0, last);
    ShowBackground(static_cast<std::size_t>(index));
    TryEnsureBackgroundDoesNotBlockUI();
}

void GameController::TryEnsureBackgroundDoesNotBlockUI() {
    if (!fondoRenderer)
        return;
    // Behind everything, and never in the way of a pointer.
    fondoRenderer->sortingOrder = -1000;
    if (auto* collider = fondoRenderer->GetComponent<Engine::Collider2D>())
        collider->SetEnabled(false);
    if (auto* collider = fondoRenderer->GetComponent<Engine::Collider3D>())
        collider->SetEnabled(false);
    Engine::Ui::Canvas::UpdateAll();
}

} // namespace Stackfall
