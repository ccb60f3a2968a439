// ControlsView: the bindings table, waiting for a key, and the key words.
#include "Script/View/ControlsView.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/Model/LocalizationProvider.h"
#include "Script/Model/TextID.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <utility>

namespace Stackfall::View {

using Engine::Input;
using Engine::Key;
using InputSystem::InputBindings;
using Model::TextID;

namespace {

// KeyText searches this before PadLetters, and a key found in neither falls back to the engine's
// own name for it. Left, Right and Down share the action words, so changing those texts also
// changes how the arrow keys are labelled.
constexpr std::pair<Key, std::string_view> KeyWords[] = {
    {Key::Left, TextID::ActionLeft},
    {Key::Right, TextID::ActionRight},
    {Key::Up, TextID::KeyUp},
    {Key::Down, TextID::ActionDown},
    {Key::Space, TextID::KeySpace},
    {Key::Return, TextID::KeyReturn},
    {Key::Tab, TextID::KeyTab},
    {Key::Backspace, TextID::KeyBackspace},
    {Key::LeftShift, TextID::KeyLeftShift},
    {Key::RightShift, TextID::KeyRightShift},
    {Key::LeftControl, TextID::KeyLeftControl},
    {Key::RightControl, TextID::KeyRightControl},
    {Key::LeftAlt, TextID::KeyLeftAlt},
    {Key::RightAlt, TextID::KeyRightAlt},
    {Key::GamepadStart, TextID::PadStart},
    {Key::GamepadBack, TextID::PadBack},
    {Key::GamepadDpadUp, TextID::PadDpadUp},
    {Key::GamepadDpadDown, TextID::PadDpadDown},
    {Key::GamepadDpadLeft, TextID::PadDpadLeft},
    {Key::GamepadDpadRight, TextID::PadDpadRight},
};

constexpr std::pair<Key, std::string_view> PadLetters[] = {
    {Key::GamepadA, "A"},
    {Key::GamepadB, "B"},
    {Key::GamepadX, "X"},
    {Key::GamepadY, "Y"},
    {Key::GamepadLeftShoulder, "LB"},
    {Key::GamepadRightShoulder, "RB"},
};

// ShowStatus indexes this by the numeric value of the Action, so the order has to match the
// enumerators. A wrong order would still compile and would name the wrong action in the prompt.
constexpr std::string_view ActionWords[InputBindings::ActionCount] = {
    TextID::ActionLeft, TextID::ActionRight, TextID::ActionDown,
    TextID::ActionTurn, TextID::ActionDrop,  TextID::ActionPause};

// The keys a device may bind, in the order a wait looks at them.
constexpr Key FirstKey(InputBindings::Device device) {
    // ReadKeys walks the enumerator values from here up to LastKey, both included. The order of
    // Key therefore matters: a key outside its device's range is never noticed by a wait.
    return device == InputBindings::Device::Gamepad ? Key::GamepadA : Key::Left;
}
constexpr Key LastKey(InputBindings::Device device) {
    return device == InputBindings::Device::Gamepad ? Key::GamepadDpadRight : Key::RightControl;
}

} // namespace

void ControlsView::Awake() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row index picks the action here and the binding in Refresh, so a row's place in the
        // array decides what its buttons rebind. The handlers copy the action because this local
        // is gone when they run.
        const Action action = InputBindings::Actions[i];
        if (Engine::Ui::Button* b = rows[i].keyboard.button)
            b->onClick.Add([this, action] { ChooseCell(Device::Keyboard, action); });
        if (Engine::Ui::Button* b = rows[i].gamepad.button)
            b->onClick.Add([this, action] { ChooseCell(Device::Gamepad, action); });
    }
    if (resetButton)
        resetButton->onClick.Add([this] {
            // Ends the wait first, so the next key pressed is not bound over the restored
            // defaults. This already redraws the table, but with the old keys, hence the second
            // Refresh after both resets.
            EndWaiting();
            InputBindings::ResetToDefaults(Device::Keyboard);
            InputBindings::ResetToDefaults(Device::Gamepad);
            Refresh();
            if (audioPlayer)
                audioPlayer->PlayToggleOffClip();
        });
    if (closeButton)
        closeButton->onClick.Add([this] { Close(); });
    Hide();
}

void ControlsView::OnShow() {
    // Each showing starts with no cell waiting and reads the bindings again, so changes made while
    // the screen was hidden appear.
    _waiting.reset();
    Refresh();
}

void ControlsView::OnHide() {
    // Without this, IsWaiting and TakesKeys would stay true for a screen that is no longer shown.
    _waiting.reset();
}

void ControlsView::ChooseCell(Device device, Action action) {
    // A second tap on the waiting cell cancels: a finger has no Escape.
    if (_waiting && _waiting->device == device && _waiting->action == action)
        EndWaiting();
    else
        BeginRebinding(device, action);
}

void ControlsView::BeginRebinding(Device device, Action action) {
    // Overwrites any wait already under way: choosing another cell moves the wait there, and the
    // redraw gives the former cell its key text back.
    _waiting = Waiting{device, action};
    Refresh();
}

void ControlsView::EndWaiting() {
    _waiting.reset();
    Refresh();
}

void ControlsView::ReadKeys() {
    if (!_waiting)
        return;
    // Tested before the scan, so neither key can be bound from this screen, whatever CanBind would
    // answer, and a cancel wins over another key pressed in the same frame.
    if (Input::KeyDown(Key::Escape, Engine::KeyDevice::Keyboard) ||
        Input::KeyDown(Key::GamepadBack)) {
        EndWaiting();
        return;
    }
    const Device device = _waiting->device;
    // If several keys go down in one frame, the one with the lowest enumerator value is bound and
    // the others are ignored, because the method returns after the first success.
    for (int k = static_cast<int>(FirstKey(device)); k <= static_cast<int>(LastKey(device)); ++k) {
        const Key key = static_cast<Key>(k);
        // The pad also plays as keyboard keys; a keyboard cell takes only the keyboard's own.
        const bool down = device == Device::Keyboard
                              ? Input::KeyDown(key, Engine::KeyDevice::Keyboard)
                              : Input::KeyDown(key);
        // A key the device may not bind does not end the wait; the scan goes on and the cell keeps
        // waiting in later frames.
        if (!down || !InputBindings::CanBind(device, key))
            continue;
        // Has to come before EndWaiting, which empties _waiting and then redraws the table from
        // the new bindings.
        InputBindings::Bind(device, _waiting->action, key);
        EndWaiting();
        if (audioPlayer)
            audioPlayer->PlayToggleOnClip();
        return;
    }
}

void ControlsView::Refresh() {
    // Both tables are read and every cell rewritten, because one Bind can change two cells when it
    // swaps keys.
    const InputBindings::Table keyboard = InputBindings::Read(Device::Keyboard);
    const InputBindings::Table gamepad = InputBindings::Read(Device::Gamepad);
    const std::string waitingText = "...";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Action action = InputBindings::Actions[i];
        // At most one cell matches, since _waiting holds a single device and action. That cell
        // shows the dots instead of its key.
        const auto waitingHere = [&](Device device) {
            return _waiting && _waiting->device == device && _waiting->action == action;
        };
        if (rows[i].keyboard.text)
            rows[i].keyboard.text->text =
                waitingHere(Device::Keyboard) ? waitingText : KeyText(keyboard[i]);
        if (rows[i].gamepad.text)
            rows[i].gamepad.text->text =
                waitingHere(Device::Gamepad) ? waitingText : KeyText(gamepad[i]);
    }
    ShowStatus();
}

void ControlsView::ShowStatus() {
    if (!statusText)
        return;
    if (!_waiting) {
        statusText->text = Text(TextID::ChooseToRebind);
        return;
    }
    const std::string_view prompt =
        _waiting->device == Device::Gamepad ? TextID::PressButton : TextID::PressKey;
    // For the keyboard cell of the turn action this joins the PressKey text, a colon, the
    // ActionTurn text and the CancelHint text in brackets.
    statusText->text = Text(prompt) + ": " +
                       Text(ActionWords[static_cast<std::size_t>(_waiting->action)]) + " (" +
                       Text(TextID::CancelHint) + ")";
}

std::string ControlsView::KeyText(Key key) const {
    for (const auto& [wordKey, id] : KeyWords)
        if (wordKey == key)
            return Text(id);
    for (const auto& [letterKey, letters] : PadLetters)
        if (letterKey == key)
            return std::string(letters);
    return std::string(Engine::KeyNames::Name(key));
}

std::string ControlsView::Text(std::string_view id) const {
    // With no language loaded the identifier itself is shown, so labels are not left blank and no
    // null pointer is followed.
    if (!localizationProvider || !localizationProvider->currentLocalization)
        return std::string(id);
    return localizationProvider->currentLocalization->GetLocalizedTextForID(id);
}

bool ControlsView::IsOpen() const {
    return Object().ActiveInHierarchy();
}

// The order matters to DialogNavigator, which focuses the first usable control of a newly opened
// dialog. Six rows give 14 entries: keyboard then gamepad for each row, then reset and close.
// Unset buttons go in as null, and the navigator drops them.
void ControlsView::AddNavigableControls(std::vector<Engine::Ui::Selectable*>& controls) const {
    for (const Row& row : rows) {
        controls.push_back(row.keyboard.button);
        controls.push_back(row.gamepad.button);
    }
    controls.push_back(resetButton);
    controls.push_back(closeButton);
}

Engine::Ui::Selectable* ControlsView::ClosingControl() const {
    return closeButton;
}

} // namespace Stackfall::View
