// AutoDialogPlayer: what is on screen, which choice to take, and the keys that take it.
#include "scene/AutoDialogPlayer.h"

#include "Script/AdsManager.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/SettingsView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <algorithm>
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
    if (IsShown(settingsView))
        return {Seen::What::Settings, 0};
    if (IsShown(alertView) && !alertView->Buttons().empty())
        return {Seen::What::Alert, alertView->MenuVersion()};
    return {};
}

void AutoDialogPlayer::Answer(const Seen& seen) {
    switch (seen.what) {
    case Seen::What::Advertisement:
        // The card ignores the key until it may be closed; a rewarded one closes by itself
        // once it has paid, and closing it earlier would forfeit the reward.
        if (InterstitialOnScreen())
            Press(Engine::Key::Return);
        break;
    case Seen::What::Settings:
        Press(Engine::Key::Escape); // the dialog's closing choice
        ++_choicesMade;
        break;
    case Seen::What::Alert:
        AnswerAlert();
        break;
    case Seen::What::Nothing:
        break;
    }
}

std::optional<std::string> AutoDialogPlayer::ChoiceInAlert() const {
    if (!IsShown(alertView))
        return std::nullopt;
    std::vector<std::string> ids;
    for (const View::AlertButtonView* button : alertView->Buttons())
        if (const auto id = alertView->ButtonTextID(*button))
            ids.push_back(*id);
    if (ids.empty())
        return std::nullopt;
    const auto has = [&](const char* id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (has("next-level"))
        return "next-level";
    if (has("extra-life")) {
        const Engine::SceneObject* extraLife = AlertButtonObject("extra-life");
        const auto* control = extraLife ? extraLife->GetComponent<Engine::Ui::Button>() : nullptr;
        if (control && control->interactable && RewardedAdReady())
            return "extra-life";
        if (has("play-again"))
            return "play-again";
    }
    for (const char* choice : {"yes", "resume", "close"})
        if (has(choice))
            return choice;
    return ids.front();
}

void AutoDialogPlayer::AnswerAlert() {
    const auto choice = ChoiceInAlert();
    Engine::SceneObject* target = choice ? AlertButtonObject(*choice) : nullptr;
    if (!target)
        return;
    if (navigator->Focused() == target) {
        Press(Engine::Key::Return);
        ++_choicesMade;
        _focusMoves = 0;
        return;
    }
    if (_focusMoves >= MaxFocusMoves) {
        // The focus never came: read the dialog again before the next try.
        _focusMoves = 0;
        _framesSeen = 0;
        return;
    }
    // Down moves to the next control, wrapping around, so every choice is reached.
    Press(Engine::Key::Down);
    ++_focusMoves;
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
