// The built-in player of --autoplay=flows: besides playing, it goes through the flows that a
// careful player never reaches, at random moments drawn from the run's seed. Between stretches
// of play it
//   - plays carelessly (the worst placements) until the last life is gone;
//   - opens the pause menu with its key and takes every choice there: the settings dialog,
//     pressing its toggles, the background chooser with each picture, resume and new game;
//   - switches the network off for a while and on again;
//   - minimises the window and restores it (the application's pause and resume).
// In the dialogs it chooses at random among the choices that respond: "extra-life" or
// "play-again" at game over, "next-level" or "restart-level" at a level's end, "yes" or "no"
// to playing offline ("no" only when the program starts again after quitting), and it closes
// some rewarded advertisements before they pay, now and then with the network lost meanwhile.
//
// It acts like a person, through the same paths as AutoPlayer and AutoDialogPlayer: it is
// their DialogChooser, it presses the pause key (or, headless, now and then clicks the pause
// button) only in a frame in which the player pressed nothing, and it is created after the player
// and before the dialogs' navigator and the pause keys, which read the key in the same frame. It
// counts what it went through in the run's FlowCounters.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"
#include "players/DialogChooser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ScriptedInput;
}

namespace Stackfall::View {
class SettingsView;
}

namespace Stackfall {

class AutoDialogPlayer;
class AutoPlayer;
class FlowRun;
class GameController;

class FlowPlayer : public Engine::Component, public DialogChooser {
public:
    // Play between errands, in seconds.
    static constexpr int MinSecondsBetweenErrands = 3;
    static constexpr int MaxSecondsBetweenErrands = 20;
    // Play standing still with nothing falling for this long counts as stuck: gravity alone
    // moves a piece every second.
    static constexpr int StillBoardSeconds = 30;
    // Giving up on opening the pause menu (play never came back to press its key in).
    static constexpr int PauseKeySeconds = 10;
    static constexpr std::string_view PauseButtonName = "PauseButton";

    enum class Errand { None, LoseLives, OpenPauseMenu };

    // Set by the scene; without the run or the controller it does nothing.
    FlowRun* run = nullptr;
    GameController* controller = nullptr;
    AutoPlayer* autoPlayer = nullptr;
    AutoDialogPlayer* dialogPlayer = nullptr;
    View::SettingsView* settingsView = nullptr;
    // Play held (by dialogs, waits, advertisements, game over) for this long counts as stuck:
    // far longer than any flow holds it (the longest, an advertisement closed early with the
    // 15-second wait and its dialogs, a few times over).
    int stuckSeconds = 300;

    void Start() override;
    void Update() override;
    void OnDisable() override { ReleaseKey(); }
    void OnDestroy() override;

    Errand CurrentErrand() const { return _errand; }
    bool Minimised() const { return _minimisedFramesLeft > 0; }
    // Play is running: no dialog, advertisement, wait or game over holds it.
    bool Playing() const;

    // DialogChooser
    std::optional<std::string> ChooseInAlert(const std::vector<std::string>& choices) override;
    bool CloseRewardedEarly() override;
    Engine::SceneObject* SettingsControlToPress() override;
    void Chose(const std::string& choice) override;

private:
    void Observe();
    void WatchForStuckPlay();
    void Stuck(const char* what, int seconds);
    void StartErrand();
    void OpenPauseMenu();
    bool ClickPauseButton();
    Engine::ScriptedInput* ScriptedInputOfScene() const;
    void SwitchNetworkOff();
    void RunNetworkSwitch();
    void SetMinimised(bool minimised);
    bool PauseMenuOpen() const;
    std::vector<Engine::SceneObject*> SettingsToggles() const;
    std::string PickFrom(const std::vector<std::string>& choices);
    void Press(Engine::Key key);
    void ReleaseKey();

    Errand _errand = Errand::None;
    int _framesUntilErrand = 0;
    int _framesOnErrand = 0;
    // Frames since the pause key or click, while the menu is awaited; -1 before.
    int _framesSincePauseAsked = -1;
    bool _pauseClicked = false;                    // asked for by a click, not a key
    std::optional<Engine::Vector2> _pointerDownAt; // a click on the pause button under way
    int _minimisedFramesLeft = 0;
    int _heldFrames = 0;  // in a row without play
    int _stillFrames = 0; // in a row of play with the board unchanged
    std::int32_t _lastBoardHash = 0;
    bool _observed = false;
    bool _wasOver = false;
    int _lastLives = 0;
    int _togglesToPress = 0;
    Engine::SceneObject* _toggle = nullptr; // the toggle being reached
    Engine::Key _heldKey = Engine::Key::None;
};

} // namespace Stackfall
