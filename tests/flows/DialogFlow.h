// The play scene with a scripted advertising service, read and used the way a player meets its
// dialogs: the alert dialog's title and choices, the stars of the level-complete dialog, a
// click on a choice where it is drawn, and the ways to bring about a level's end or the loss
// of the last life.
#pragma once

#include "Script/AdsManager.h"
#include "Script/GameEffectsManager.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/SettingsView.h"
#include "engine/ads/ScopedAdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "tests/Script/Model/BoardBuilder.h"
#include "tests/flows/PlayFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Stackfall::Testing {

// Installs the scripted service before the scene is built and keeps it for the flow's life.
struct ScriptedAds {
    explicit ScriptedAds(bool fillAtOnce)
        : service(std::make_shared<Engine::Ads::ScriptedAdService>()) {
        service->fillAtOnce = fillAtOnce;
    }
    std::shared_ptr<Engine::Ads::ScriptedAdService> service;
    Engine::Ads::ScopedAdService installed{service};
};

class DialogFlow {
public:
    // With fillAtOnce the service initialises and fills every slot as soon as it is asked.
    explicit DialogFlow(bool fillAtOnce = true, Engine::Testing::SceneDriverOptions options = {},
                        PlaySceneOptions playOptions = SeededPlay())
        : _ads(fillAtOnce), flow(std::move(playOptions), std::move(options)) {}

private:
    ScriptedAds _ads;

public:
    PlayFlow flow;

    Engine::Ads::ScriptedAdService& Ads() const { return *_ads.service; }
    Engine::Testing::SceneDriver& Driver() { return flow.driver; }
    GameController& Controller() const { return flow.Controller(); }
    Game& TheGame() const { return flow.GetGame(); }
    LifeManagerUI& Lives() const { return flow.Lives(); }
    View::AlertView& Alert() const { return *Controller().alertView; }
    View::SettingsView& SettingsDialog() const { return *Controller().settingsView; }

    // The display text of a text identifier, as the dialogs show it.
    std::string Text(std::string_view id) const {
        return Controller().localization->GetLocalizedTextForID(id);
    }

    bool AlertShown() const { return Alert().Object().ActiveInHierarchy(); }
    bool SettingsShown() const { return SettingsDialog().Object().ActiveInHierarchy(); }
    std::string Title() const { return Alert().titleText ? Alert().titleText->text : ""; }
    // The identifiers of the choices on screen, in order; empty while the dialog is hidden.
    std::vector<std::string> Choices() const {
        std::vector<std::string> ids;
        if (!AlertShown())
            return ids;
        for (const View::AlertButtonView* button : Alert().Buttons())
            ids.push_back(Alert().ButtonTextID(*button).value_or("?"));
        return ids;
    }
    // The menu on screen: its title's identifier (checked against the shown text) and choices.
    bool Showing(std::string_view titleID, const std::vector<std::string>& choices) const {
        return AlertShown() && Title() == Text(titleID) && Choices() == choices;
    }
    View::AlertButtonView* ChoiceButton(std::string_view id) const {
        for (View::AlertButtonView* button : Alert().Buttons())
            if (Alert().ButtonTextID(*button) == id)
                return button;
        return nullptr;
    }
    std::string LabelOf(std::string_view id) const {
        const View::AlertButtonView* button = ChoiceButton(id);
        return button && button->Text() ? button->Text()->text : "";
    }
    // A press and release at the choice's centre on screen, once the menu takes choices; false
    // when the choice is not there or nothing took the press.
    bool Choose(std::string_view id) {
        if (AlertShown())
            Driver().StepUntil([&] { return !Alert().ChoicesHeld(); }, 60);
        View::AlertButtonView* button = ChoiceButton(id);
        if (!button || !button->Rect() || !AlertShown())
            return false;
        Engine::Ui::Canvas::UpdateAll(Driver().GetScene());
        const Engine::RectF r = button->Rect()->ScreenRect();
        return Driver().ClickAt({r.x + r.w / 2, r.y + r.h / 2});
    }
    bool ClickObject(const Engine::SceneObject& object) {
        const auto* rect = object.GetComponent<Engine::Ui::Rect>();
        if (!rect)
            return false;
        Engine::Ui::Canvas::UpdateAll(Driver().GetScene());
        const Engine::RectF r = rect->ScreenRect();
        return Driver().ClickAt({r.x + r.w / 2, r.y + r.h / 2});
    }

    // Stars of the level-complete dialog that shine (the others are dim).
    int BrightStars() const {
        const Engine::Ui::Rect* container = Alert().starsContainer.Get();
        if (!container)
            return -1;
        int bright = 0;
        for (const auto& star : container->Object().Children())
            if (const auto* image = star->GetComponent<Engine::Ui::Image>())
                bright += image->color.a > 0.99f ? 1 : 0;
        return bright;
    }
    bool RedPanelShown() const {
        const auto* effects = Controller().effectsManager;
        return effects && effects->redPanel && effects->redPanel->ActiveSelf();
    }
    // The falling piece's cells change over the next second: play runs.
    bool PieceFalls() {
        const auto& board = flow.Board();
        if (!board.Piece)
            return false;
        const auto before = CellsOf(*board.Piece);
        Driver().StepSeconds(1.1);
        return board.Piece && CellsOf(*board.Piece) != before;
    }

    // A square above a row that lacks two cells, with 9 lines done and the score set so that
    // the drop that completes the 10th line ends with `finalScore` points. The next Space ends
    // level 1.
    void ArrangeLevelEnd(std::int32_t finalScore) {
        Game& game = TheGame();
        game.Level->SetLines(9);
        auto& board = flow.Board();
        board.RemoveAllBlocks();
        FillRow(board, 0, {4, 5});
        PutPiece(board, PieceType::O, {{6, 4}, {6, 5}, {5, 4}, {5, 5}});
        // Five rows dropped (2 points each) and one row cleared (100 points).
        game.Score->SetValue(finalScore - 5 * 2 - 100);
    }
    void EndLevel(std::int32_t finalScore) {
        ArrangeLevelEnd(finalScore);
        Driver().TapKey(Engine::Key::Space);
    }

    // One life left and a stack that the next piece cannot enter: the next Space loses it.
    void ArrangeLastLifeLost() {
        Lives().ResetLivesTo(1);
        auto& board = flow.Board();
        board.RemoveAllBlocks();
        for (int row = 16; row < 20; ++row)
            for (int column = 2; column < 9; ++column)
                AddBlockAt(board, {row, column});
        PutPiece(board, PieceType::O, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    }
    void LoseLastLife() {
        ArrangeLastLifeLost();
        Driver().TapKey(Engine::Key::Space);
    }
};

} // namespace Stackfall::Testing
