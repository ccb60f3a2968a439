// AutoDialogPlayer: what is on screen, which choice to take, and the keys that take it.
#include "players/AutoDialogPlayer.h"

#include "Script/AdsManager.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/SettingsView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "players/DialogChooser.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Stackfall {

namespace {

bool IsShown(const Engine::Component* component) {
    return component && component->Object().ActiveInHierarchy();
}

bool RewardedAdReady() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->GetFirstAvailableRewardedAd() != nullptr;
}

} // namespace

void AutoDialogPlayer::Update() {
    // Let go first: a key pressed again in the same frame still counts as going down.
    ReleaseKey();
    ++_framesSincePress;
    const Seen seen = Look();
    if (!(seen == _seen)) {
        _seen = seen;
        _framesSeen = 0;
        _focusMoves = 0;
        _focusTries = 0;
        _cardAnswered = false;
        _alertChoice.reset();
        return;
    }
    ++_framesSeen;
    if (seen.what == Seen::What::Nothing || !navigator)
        return;
    if (_framesSeen < ReadFrames || _framesSincePress < KeyGapFrames)
        return;
    Answer(seen);
}

AutoDialogPlayer::Seen AutoDialogPlayer::Look() const {
    if (const AdsManager* ads = AdsManager::Instance(); ads && ads->IsShowingAd())
        return {Seen::What::Advertisement, 0};
    if (navigator && navigator->OtherDialogOpen())
        return {Seen::What::Other, 0};
    if (IsShown(settingsView))
        return {Seen::What::Settings, 0};
    if (IsShown(alertView) && !alertView->Buttons().empty())
        return {Seen::What::Alert, alertView->MenuVersion()};
    return {};
}

void AutoDialogPlayer::Answer(const Seen& seen) {
    switch (seen.what) {
    case Seen::What::Advertisement:
        AnswerAdvertisement();
        break;
    case Seen::What::Settings:
        AnswerSettings();
        break;
    case Seen::What::Alert:
        AnswerAlert();
        break;
    case Seen::What::Other:
        Press(Engine::Key::Escape); // its closing choice
        NoteChoice("dialog-close");
        break;
    case Seen::What::Nothing:
        break;
    }
}

void AutoDialogPlayer::AnswerAdvertisement() {
    // The card ignores the key until it may be closed; a rewarded one closes by itself once
    // it has paid, and closing it earlier forfeits the reward, which only a chooser asks for.
    if (InterstitialOnScreen()) {
        Press(Engine::Key::Return);
        return;
    }
    if (!chooser || std::exchange(_cardAnswered, true))
        return;
    if (chooser->CloseRewardedEarly()) {
        Press(Engine::Key::Return);
        NoteChoice("rewarded-closed-early");
    }
}

void AutoDialogPlayer::AnswerSettings() {
    if (Engine::SceneObject* control = chooser ? chooser->SettingsControlToPress() : nullptr) {
        if (FocusAndPress(*control))
            NoteChoice("settings-toggle");
        return;
    }
    Press(Engine::Key::Escape); // the dialog's closing choice
    NoteChoice("settings-close");
}

std::vector<std::string> AutoDialogPlayer::UsableChoices() const {
    std::vector<std::string> ids;
    if (!IsShown(alertView))
        return ids;
    for (const View::AlertButtonView* button : alertView->Buttons()) {
        const auto id = alertView->ButtonTextID(*button);
        const auto* control = button->Button();
        if (id && control && control->interactable && control->Object().ActiveInHierarchy())
            ids.push_back(*id);
    }
    return ids;
}

std::optional<std::string> AutoDialogPlayer::ChoiceInAlert() const {
    const std::vector<std::string> ids = UsableChoices();
    if (ids.empty())
        return std::nullopt;
    if (chooser)
        if (auto chosen = chooser->ChooseInAlert(ids);
            chosen && std::find(ids.begin(), ids.end(), *chosen) != ids.end())
            return chosen;
    return SteadyChoice(ids);
}

std::optional<std::string>
AutoDialogPlayer::SteadyChoice(const std::vector<std::string>& ids) const {
    const auto has = [&](const char* id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (has("next-level"))
        return "next-level";
    if (has("extra-life") && RewardedAdReady())
        return "extra-life";
    for (const char* choice : {"play-again", "yes", "resume", "close"})
        if (has(choice))
            return choice;
    return ids.front();
}

void AutoDialogPlayer::AnswerAlert() {
    // Taken once for what the dialog shows, so that the focus heads for one choice.
    if (!_alertChoice)
        _alertChoice = ChoiceInAlert();
    Engine::SceneObject* target = _alertChoice ? AlertButtonObject(*_alertChoice) : nullptr;
    if (!target) {
        _alertChoice.reset();
        return;
    }
    if (FocusAndPress(*target)) {
        NoteChoice(*_alertChoice);
        _alertChoice.reset();
    }
}

bool AutoDialogPlayer::FocusAndPress(Engine::SceneObject& target) {
    if (navigator->Focused() == &target) {
        Press(Engine::Key::Return);
        _focusMoves = 0;
        _focusTries = 0;
        return true;
    }
    if (_focusMoves >= MaxFocusMoves) {
        // The focus never came: read the dialog again before the next try.
        _focusMoves = 0;
        _framesSeen = 0;
        ++_focusTries;
        return false;
    }
    // Down moves to the next control, wrapping around; should a layout keep some control out
    // of its way, every other try goes Right instead.
    Press(_focusTries % 2 == 0 ? Engine::Key::Down : Engine::Key::Right);
    ++_focusMoves;
    return false;
}

void AutoDialogPlayer::NoteChoice(const std::string& choice) {
    ++_choicesMade;
    if (chooser)
        chooser->Chose(choice);
}

Engine::SceneObject* AutoDialogPlayer::AlertButtonObject(const std::string& textID) const {
    for (View::AlertButtonView* button : alertView->Buttons())
        if (alertView->ButtonTextID(*button) == textID && button->Button())
            return &button->Button()->Object();
    return nullptr;
}

bool AutoDialogPlayer::InterstitialOnScreen() const {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->interstitialAd && ads->interstitialAd->IsOnScreen();
}

void AutoDialogPlayer::Press(Engine::Key key) {
    _heldKey = key;
    Engine::Input::SetKey(key, true);
    _framesSincePress = 0;
}

void AutoDialogPlayer::ReleaseKey() {
    if (_heldKey != Engine::Key::None)
        Engine::Input::SetKey(_heldKey, false);
    _heldKey = Engine::Key::None;
}

} // namespace Stackfall
