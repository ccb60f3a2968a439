// FlowPlayer: what it observes and counts, the errands it runs, and its dialog choices.
//
// Sections: the frame; errands; the window and the network; dialog choices; keys.
#include "players/FlowPlayer.h"

#include "Script/AdsManager.h"
#include "Script/Game.h"
#include "Script/GameController.h"
#include "Script/LifeManagerUI.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/SettingsView.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptedInput.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "players/AutoDialogPlayer.h"
#include "players/AutoPlayer.h"
#include "players/FlowRun.h"

#include <algorithm>
#include <array>

namespace Stackfall {
namespace {

// Turns seconds into counts of this component's frames: 8 seconds are 480 frames.
constexpr int FramesPerSecond = 60;

bool Has(const std::vector<std::string>& choices, std::string_view id) {
    return std::find(choices.begin(), choices.end(), id) != choices.end();
}

bool IsBackgroundPicture(std::string_view id) {
    // "backgrounds" is the pause menu's entry that opens the chooser. It shares the prefix but is
    // not a picture, whereas an identifier such as "background2" would be.
    return id.starts_with("background") && id != "backgrounds";
}

} // namespace

// ---- The frame ----

void FlowPlayer::Start() {
    // A network switched off before the program started again is still off.
    if (run && run->switchNetwork && run->networkOffFrames > 0)
        Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
    // The first errand waits as long as any later one. Without a run there are no errands, as
    // Update() returns early.
    if (run)
        _framesUntilErrand =
            run->Between(MinSecondsBetweenErrands, MaxSecondsBetweenErrands) * FramesPerSecond;
}

void FlowPlayer::OnDestroy() {
    // The window of the next play scene has the focus again.
    if (Minimised())
        Engine::Device::SetFocus(true);
}

void FlowPlayer::Update() {
    // Let go first: a key pressed again in the same frame still counts as going down.
    ReleaseKey();
    if (!run || !controller || !controller->GetGame())
        return;
    // Observing and the network's countdown come before the minimised return, so both go on while
    // the window is away.
    Observe();
    RunNetworkSwitch();
    if (Minimised()) {
        // The frame that brings the window back ends here as well; errands go on in the next one.
        if (--_minimisedFramesLeft == 0)
            SetMinimised(false);
        return;
    }
    ++_framesOnErrand;
    // Opening the menu takes several frames and returns, so no other errand starts meanwhile.
    // Losing lives needs no step here: the careless AutoPlayer does it, and Observe() ends it.
    switch (_errand) {
    case Errand::OpenPauseMenu:
        OpenPauseMenu();
        return;
    case Errand::LoseLives:
    case Errand::None:
        break;
    }
    // The countdown stands still while play is held, because the first test then skips the
    // decrement.
    if (!Playing() || --_framesUntilErrand > 0)
        return;
    _framesUntilErrand =
        run->Between(MinSecondsBetweenErrands, MaxSecondsBetweenErrands) * FramesPerSecond;
    StartErrand();
}

bool FlowPlayer::Playing() const {
    const Game* game = controller ? controller->GetGame() : nullptr;
    if (!game || game->IsPaused() || controller->isUIPanelOpen || controller->waitingForAd)
        return false;
    if (controller->lifeManagerUI && controller->lifeManagerUI->IsGameOver())
        return false;
    // An advertisement on screen also rules out play, whether or not the controller is waiting for
    // one.
    const AdsManager* ads = AdsManager::Instance();
    return !(ads && ads->IsShowingAd());
}

void FlowPlayer::Observe() {
    FlowCounters& counts = run->counters;
    if (const LifeManagerUI* lives = controller->lifeManagerUI) {
        // The game over is counted on the change into it, so a dialog that stays open for many
        // frames adds one.
        const bool over = lives->currentLives <= 0;
        // The first look only takes in what the start restored.
        if (_observed && over && !_wasOver)
            ++counts.gameOvers;
        // Just the step from 0 to 1 life is a continue; a refill from 0 to more lives is not
        // counted as one.
        if (_observed && _lastLives == 0 && lives->currentLives == 1)
            ++counts.continues;
        _observed = true;
        _wasOver = over;
        _lastLives = lives->currentLives;
        // The errand has reached its goal, so the player goes back to its best placements for the
        // next game.
        if (over && _errand == Errand::LoseLives) {
            _errand = Errand::None;
            if (autoPlayer)
                autoPlayer->careless = false;
        }
    }
    WatchForStuckPlay();
}

void FlowPlayer::WatchForStuckPlay() {
    const bool playing = Playing();
    const std::int32_t hash = controller->GetGame()->Board().GetHashCode();
    // A still board matters just in play; a pause or dialog sets the count back to 0.
    _stillFrames = playing && hash == _lastBoardHash ? _stillFrames + 1 : 0;
    _lastBoardHash = hash;
    _heldFrames = playing || Minimised() ? 0 : _heldFrames + 1;
    // Tested for equality, so a stretch is reported once, when it reaches the limit, and not in
    // each frame after it.
    if (_heldFrames == stuckSeconds * FramesPerSecond)
        Stuck("nothing could be played", stuckSeconds);
    if (_stillFrames == StillBoardSeconds * FramesPerSecond)
        Stuck("the board stood still in play", StillBoardSeconds);
}

void FlowPlayer::Stuck(const char* what, int seconds) {
    ++run->counters.stuck;
    Engine::Log::Error("❌ flows: {0} for {1} seconds", what, seconds);
}

// ---- Errands ----

void FlowPlayer::StartErrand() {
    const bool busy = _errand != Errand::None;
    const bool networkOn = run->networkOffFrames == 0;
    // The weights stand in the order of the cases. Idle with the network on and switching allowed
    // they are 3, 4, 1 and 1; busy with the network off they are 0, 0, 0 and 1, which leaves
    // minimising. The zeros keep an errand under way from being replaced.
    switch (
        run->Weighted({busy ? 0 : 3, busy ? 0 : 4, run->switchNetwork && networkOn ? 1 : 0, 1})) {
    case 0:
        _errand = Errand::LoseLives;
        if (autoPlayer)
            autoPlayer->careless = true;
        break;
    case 1:
        _errand = Errand::OpenPauseMenu;
        // -1 means that the menu has not been asked for yet.
        _framesSincePauseAsked = -1;
        break;
    case 2:
        SwitchNetworkOff();
        // Neither this case nor the next touches _errand or _framesOnErrand, so lives can go on
        // being lost around them.
        return;
    default:
        _minimisedFramesLeft = run->Between(1, 8) * FramesPerSecond;
        SetMinimised(true);
        return;
    }
    // OpenPauseMenu() measures its time limit from here.
    _framesOnErrand = 0;
}

void FlowPlayer::OpenPauseMenu() {
    if (_pointerDownAt) {
        // The press of the frame before ends, which makes the click.
        if (auto* scripted = ScriptedInputOfScene())
            scripted->PointerUp(*_pointerDownAt);
        _pointerDownAt.reset();
    }
    // The menu counts only after this errand has asked for it, and the look comes before the
    // waiting below, so a menu that opened is not asked for again.
    if (_framesSincePauseAsked >= 0 && PauseMenuOpen()) {
        ++run->counters.menus;
        if (_pauseClicked)
            ++run->counters.pauseClicks;
        _errand = Errand::None;
        _framesSincePauseAsked = -1;
        return;
    }
    // A key opens the menu in the same frame, a click two frames later.
    if (_framesSincePauseAsked >= 0 && ++_framesSincePauseAsked <= 2)
        return;
    // The count is 0 in the frame of the request, then 1 and 2 while waiting. At 3 the request has
    // failed, and a new one may follow in this same frame.
    _framesSincePauseAsked = -1;
    // Gives up in time, so that a menu that cannot be opened does not block the later errands.
    if (_framesOnErrand > PauseKeySeconds * FramesPerSecond) {
        _errand = Errand::None;
        return;
    }
    // One key per frame: not in a frame in which the player turned or moved the piece.
    if (!Playing() || (autoPlayer && autoPlayer->HeldKey() != Engine::Key::None))
        return;
    _framesSincePauseAsked = 0;
    // Three tries in ten go for a click. When the click cannot be made, the result is false and a
    // key is pressed instead.
    _pauseClicked = run->Chance(0.3) && ClickPauseButton();
    if (_pauseClicked)
        return;
    Press(run->Chance(0.5) ? Engine::Key::Escape : Engine::Key::P);
}

bool FlowPlayer::ClickPauseButton() {
    // Only the headless backend takes a scripted pointer; a window's pointer is the person's.
    auto* scripted = ScriptedInputOfScene();
    // The button is looked up anew for each click, and a missing button or rectangle sends the
    // caller to the keys.
    const Engine::SceneObject* button = GetScene().Find(PauseButtonName);
    const auto* rect = button ? button->GetComponent<Engine::Ui::Rect>() : nullptr;
    if (!scripted || !rect)
        return false;
    const Engine::RectF area = rect->ScreenRect();
    // The centre of the button: x 100 and width 40 give 120. It is kept so that OpenPauseMenu()
    // can lift the pointer at the same point in the next frame.
    _pointerDownAt = Engine::Vector2{area.x + area.w / 2, area.y + area.h / 2};
    scripted->PointerDown(*_pointerDownAt);
    return true;
}

Engine::ScriptedInput* FlowPlayer::ScriptedInputOfScene() const {
    // Null when the backend takes no scripted input; the callers test for it.
    return dynamic_cast<Engine::ScriptedInput*>(&GetScene().GetBackend());
}

bool FlowPlayer::PauseMenuOpen() const {
    const View::AlertView* alert = controller->alertView;
    // An open panel is not enough, since the same alert view shows other dialogs too. The
    // "new-game" button marks the pause menu, as it does in ChooseInAlert().
    if (!controller->isUIPanelOpen || !alert || !alert->Object().ActiveInHierarchy())
        return false;
    const auto buttons = alert->Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&](const View::AlertButtonView* b) {
        return alert->ButtonTextID(*b) == "new-game";
    });
}

// ---- The window and the network ----

void FlowPlayer::SwitchNetworkOff() {
    Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
    // From 300 to 2400 frames. The count lives in the run and not in this component, so Start() of
    // a later scene can find it and apply the switch again.
    run->networkOffFrames = run->Between(5, 40) * FramesPerSecond;
    ++run->counters.networkSwitches;
}

void FlowPlayer::RunNetworkSwitch() {
    // The first test keeps the count from going below 0, which matters because "network on" is
    // tested as exactly 0 elsewhere. The override is lifted once, on the step from 1 to 0.
    if (run->networkOffFrames > 0 && --run->networkOffFrames == 0)
        Engine::Device::OverrideReachability(std::nullopt); // the machine's own again
}

void FlowPlayer::SetMinimised(bool minimised) {
    using Engine::AppEvent;
    if (minimised)
        ++run->counters.minimises;
    // Nobody presses keys in a window that is not there.
    if (autoPlayer)
        autoPlayer->SetEnabled(!minimised);
    if (dialogPlayer)
        dialogPlayer->SetEnabled(!minimised);
    // The way back mirrors the way out: focus goes before the pause and returns after the resume.
    const std::array<AppEvent, 2> events =
        minimised ? std::array{AppEvent::FocusLost, AppEvent::Pause}
                  : std::array{AppEvent::Resume, AppEvent::FocusGained};
    auto* scripted = ScriptedInputOfScene();
    for (const AppEvent event : events) {
        if (scripted) {
            // Delivered by the next frame's pump, as a window's own events are.
            scripted->SendAppEvent(event);
            // The pump delivers this event later, so sending it to the scene here as well would
            // deliver it twice.
            continue;
        }
        // Without scripted input the device's focus is set by hand, and before the event goes out,
        // so a handler that asks the device finds the new state. Pause and resume leave the focus
        // as it is.
        if (event == AppEvent::FocusLost || event == AppEvent::FocusGained)
            Engine::Device::SetFocus(event == AppEvent::FocusGained);
        GetScene().SendAppEvent(event);
    }
}

// ---- Dialog choices ----

std::string FlowPlayer::PickFrom(const std::vector<std::string>& choices) {
    // `choices` must not be empty, or the upper bound would be -1. Both uses in ChooseInAlert()
    // make sure of that.
    return choices[static_cast<std::size_t>(run->Between(0, static_cast<int>(choices.size()) - 1))];
}

std::optional<std::string> FlowPlayer::ChooseInAlert(const std::vector<std::string>& choices) {
    // None hands the decision back to AutoDialogPlayer's own steady answer.
    if (!run || choices.empty())
        return std::nullopt;
    if (Has(choices, "next-level") || Has(choices, "restart-level")) {
        // A lone "restart-level" is taken without a draw. With both on offer it is taken one time
        // in four, and a lone "next-level" falls through to the line below.
        if (Has(choices, "restart-level") && (!Has(choices, "next-level") || run->Chance(0.25)))
            return "restart-level";
        return "next-level";
    }
    if (Has(choices, "play-again"))
        return Has(choices, "extra-life") && run->Chance(0.7) ? "extra-life" : "play-again";
    // "no" is considered only when the run starts the program again after a quit; otherwise the
    // answer is "yes".
    if (Has(choices, "yes"))
        return Has(choices, "no") && run->relaunchOnQuit && run->Chance(0.2) ? "no" : "yes";
    if (Has(choices, "new-game")) {
        // The pause menu's four choices, and now and then whatever it offers after them.
        std::vector<std::string> others;
        for (const auto& id : choices)
            if (id != "resume" && id != "new-game" && id != "settings" && id != "backgrounds")
                others.push_back(id);
        // A choice that is not offered weighs 0. With the four usual ones and nothing else the
        // weights are 3, 1, 3, 3 and 0, so "new-game" comes up about once in ten menus. Its weight
        // needs no test, as the branch has already found it.
        switch (run->Weighted({Has(choices, "resume") ? 3 : 0, 1, Has(choices, "settings") ? 3 : 0,
                               Has(choices, "backgrounds") ? 3 : 0, others.empty() ? 0 : 1})) {
        case 0:
            return "resume";
        case 1:
            return "new-game";
        case 2:
            return "settings";
        case 3:
            return "backgrounds";
        default:
            // `others` has an entry here, because its weight is 0 when it is empty.
            return PickFrom(others);
        }
    }
    std::vector<std::string> pictures;
    std::copy_if(choices.begin(), choices.end(), std::back_inserter(pictures),
                 [](const std::string& id) { return IsBackgroundPicture(id); });
    // With "close" on offer, one visit in five leaves the chooser without picking a picture.
    if (!pictures.empty())
        return Has(choices, "close") && run->Chance(0.2) ? "close" : PickFrom(pictures);
    return std::nullopt;
}

bool FlowPlayer::CloseRewardedEarly() {
    if (!run || !run->Chance(0.45))
        return false;
    // Now and then the connection is lost while the advertisement plays: the one way from a
    // running program to the play-offline question.
    if (run->switchNetwork && run->networkOffFrames == 0 && run->Chance(0.4))
        SwitchNetworkOff();
    // The advertisement is closed early whether or not the network was switched off just now.
    return true;
}

std::vector<Engine::SceneObject*> FlowPlayer::SettingsToggles() const {
    std::vector<Engine::SceneObject*> toggles;
    if (!settingsView)
        return toggles;
    const View::SettingsView& v = *settingsView;
    // Toggles that are unset, not interactable or hidden are skipped, since a press could not
    // change them; the list may end up empty.
    for (Engine::Ui::Toggle* toggle : {v.musicToggle, v.vibrationToggle, v.defaultThemeToggle,
                                       v.autumnThemeToggle, v.summerThemeToggle, v.tealThemeToggle})
        if (toggle && toggle->interactable && toggle->Object().ActiveInHierarchy())
            toggles.push_back(&toggle->Object());
    return toggles;
}

Engine::SceneObject* FlowPlayer::SettingsControlToPress() {
    // Null closes the dialog, which happens once the presses drawn in Chose() are used up.
    if (!run || _togglesToPress <= 0)
        return nullptr;
    const auto toggles = SettingsToggles();
    if (toggles.empty())
        return nullptr;
    // The pick is kept until it is pressed or drops out of the list, so repeated questions name
    // the same control while the focus is on its way there. A null _toggle is not in the list and
    // leads to a new pick.
    if (std::find(toggles.begin(), toggles.end(), _toggle) == toggles.end())
        _toggle = toggles[static_cast<std::size_t>(
            run->Between(0, static_cast<int>(toggles.size()) - 1))];
    return _toggle;
}

void FlowPlayer::Chose(const std::string& choice) {
    if (!run)
        return;
    FlowCounters& counts = run->counters;
    if (choice == "extra-life") {
        ++counts.extraLifeChosen;
    } else if (choice == "play-again") {
        ++counts.playAgain;
    } else if (choice == "next-level") {
        ++counts.nextLevels;
    } else if (choice == "restart-level") {
        ++counts.restarts;
    } else if (choice == "yes") {
        ++counts.offlineYes;
    } else if (choice == "no") {
        ++counts.offlineNo;
    } else if (choice == "resume") {
        ++counts.resumes;
    } else if (choice == "new-game") {
        ++counts.newGames;
    } else if (choice == "settings") {
        ++counts.settings;
        // Drawn for each visit: with 2, two toggles are pressed and then SettingsControlToPress()
        // returns null.
        _togglesToPress = run->Between(0, 3);
        _toggle = nullptr;
    } else if (choice == "settings-toggle") {
        ++counts.toggles;
        --_togglesToPress;
        // Cleared after the press so that the next question draws afresh, possibly the same toggle
        // again.
        _toggle = nullptr;
    } else if (choice == "dialog-close") {
        ++counts.screens;
    } else if (choice == "rewarded-closed-early") {
        ++counts.adsClosedEarly;
    } else if (IsBackgroundPicture(choice)) {
        // Choices that match none of these, such as "backgrounds", "close" and "settings-close",
        // are left uncounted.
        ++counts.backgrounds;
    }
}

// ---- Keys ----

void FlowPlayer::Press(Engine::Key key) {
    _heldKey = key;
    Engine::Input::SetKey(key, true);
}

void FlowPlayer::ReleaseKey() {
    // Does nothing when no key is held, so Update() can call it in every frame.
    if (_heldKey != Engine::Key::None)
        Engine::Input::SetKey(_heldKey, false);
    _heldKey = Engine::Key::None;
}

} // namespace Stackfall
