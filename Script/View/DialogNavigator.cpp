// DialogNavigator: which dialog is open, its controls, the focus and the focus ring.
#include "Script/View/DialogNavigator.h"

#include "Script/Input/InputBindings.h"
#include "Script/LevelCompletePanel.h"
#include "Script/Model/Settings.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/FocusRing.h"
#include "Script/View/INavigableDialog.h"
#include "Script/View/SettingsView.h"
#include "engine/input/Input.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Stackfall::View {

namespace Ui = Engine::Ui;
using Engine::SceneObject;
using Engine::Vector2;
using Ui::FocusCommand;

namespace {

// A component also counts as hidden when one of its parents is inactive, or when it was never
// wired in.
bool IsShown(const Engine::Component* c) {
    return c && c->Object().ActiveInHierarchy();
}

void AddControl(std::vector<Engine::SceneObject*>& out, Ui::Selectable* s) {
    if (s)
        out.push_back(&s->Object());
}

// Takes corners 0 and 2 as diagonal opposites and averages them: (100, 40) and (300, 80) give
// (200, 60). An object without a rectangle is placed at the origin.
Vector2 CentreOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<Ui::Rect>();
    if (!rect)
        return {};
    Engine::Vector3 corners[4];
    rect->WorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace

// ---- which dialog, which controls ----

INavigableDialog* DialogNavigator::OpenOther() const {
    for (INavigableDialog* dialog : dialogs)
        if (dialog && dialog->IsOpen())
            return dialog;
    return nullptr;
}

// The order of the tests is the precedence when several dialogs are open. A result other than None
// also proves that the matching pointer is set, which is why ContentVersion, CollectControls and
// ClosingChoice follow it without checking again.
DialogNavigator::Open DialogNavigator::OpenDialog() const {
    if (OpenOther())
        return Open::Other;
    if (IsShown(settingsView))
        return Open::Settings;
    if (IsShown(alertView))
        return Open::Alert;
    if (levelCompletePanel && levelCompletePanel->panel &&
        levelCompletePanel->panel->ActiveInHierarchy())
        return Open::Panel;
    return Open::None;
}

bool DialogNavigator::AnyDialogOpen() const {
    return OpenDialog() != Open::None;
}

// Tells FollowDialog that a dialog has changed its contents while staying open. Settings and the
// level-complete panel report 0 throughout, so their focus restarts only when the dialog changes
// or the focused control drops out.
unsigned DialogNavigator::ContentVersion(Open dialog) const {
    if (dialog == Open::Other)
        return OpenOther()->ContentVersion();
    return dialog == Open::Alert ? alertView->MenuVersion() : 0;
}

// Gathers candidates in focus order, then keeps the usable ones in that order; the first one left
// is the default focus. Must run before FollowDialog, because AlertFocusChoice reads the
// _alertButtons filled here.
void DialogNavigator::CollectControls(Open dialog) {
    std::vector<SceneObject*>& objects = _candidates;
    objects.clear();
    switch (dialog) {
    case Open::Settings: {
        const SettingsView& v = *settingsView;
        const std::initializer_list<Ui::Selectable*> order = {
            v.musicToggle,       v.vibrationToggle, v.defaultThemeToggle, v.autumnThemeToggle,
            v.summerThemeToggle, v.tealThemeToggle, v.moreButton,         v.closeButton};
        for (Ui::Selectable* s : order)
            AddControl(objects, s);
        break;
    }
    case Open::Alert:
        alertView->Buttons(_alertButtons);
        for (AlertButtonView* button : _alertButtons)
            if (button->Button())
                objects.push_back(&button->Button()->Object());
        break;
    case Open::Panel:
        AddControl(objects, levelCompletePanel->nextLevelButton);
        AddControl(objects, levelCompletePanel->restartLevelButton);
        break;
    case Open::Other:
        _otherControls.clear();
        OpenOther()->AddNavigableControls(_otherControls);
        for (Ui::Selectable* s : _otherControls)
            AddControl(objects, s);
        break;
    case Open::None:
        break;
    }
    // Only what a press would reach: shown and interactable.
    _controls.clear();
    // Checked anew every frame, so a control that is hidden or disabled while focused leaves the
    // list and FollowDialog moves the focus elsewhere.
    for (SceneObject* object : objects) {
        auto* selectable = object->GetComponent<Ui::Selectable>();
        if (object->ActiveInHierarchy() && selectable && selectable->interactable)
            _controls.push_back({object, selectable});
    }
}

// A null result makes the Back command do nothing, which is how a menu without a closing choice
// stays open.
SceneObject* DialogNavigator::ClosingChoice(Open dialog) const {
    if (dialog == Open::Other) {
        Ui::Selectable* closing = OpenOther()->ClosingControl();
        return closing ? &closing->Object() : nullptr;
    }
    if (dialog == Open::Settings)
        return settingsView->closeButton ? &settingsView->closeButton->Object() : nullptr;
    if (dialog != Open::Alert)
        return nullptr;
    SceneObject* choice = nullptr;
    // The search does not stop at a match, so if several buttons have a closing identifier the
    // last one is returned.
    for (AlertButtonView* button : alertView->Buttons()) {
        const auto id = alertView->ButtonTextID(*button);
        if (id && button->Button() &&
            std::find(closingChoices.begin(), closingChoices.end(), *id) != closingChoices.end())
            choice = &button->Button()->Object();
    }
    return choice;
}

// ---- keys ----

void DialogNavigator::Awake() {
    // The keys are cached here and reread on each settings change, so PauseKeyDown needs no lookup
    // in the bindings every frame.
    ReadPauseBindings();
    _settingsConnection = Engine::ScopedConnection(
        Model::Settings::changedEvent,
        Model::Settings::changedEvent.Add([this] { ReadPauseBindings(); }));
}

void DialogNavigator::ReadPauseBindings() {
    using InputSystem::InputBindings;
    _pauseKey =
        InputBindings::KeyFor(InputBindings::Device::Keyboard, InputBindings::Action::Pause);
    _pauseButton =
        InputBindings::KeyFor(InputBindings::Device::Gamepad, InputBindings::Action::Pause);
}

bool DialogNavigator::PauseKeyDown() const {
    // The keyboard key is asked of the keyboard alone, since the pad also plays as keyboard keys;
    // the pad's own button is tested separately.
    return Engine::Input::KeyDown(_pauseKey, Engine::KeyDevice::Keyboard) ||
           Engine::Input::KeyDown(_pauseButton);
}

void DialogNavigator::Update() {
    const Open dialog = OpenDialog();
    // Runs even when no dialog is open: the empty list makes FollowDialog clear the focus and
    // record that the dialog has closed.
    CollectControls(dialog);
    const std::vector<Control>& controls = _controls;
    FollowDialog(dialog, controls);
    if (dialog == Open::None)
        return;
    // A dialog waiting for a key reads the input before it is consumed. Returning here keeps the
    // same press from acting twice: an arrow being bound must not also move the focus.
    if (dialog == Open::Other && OpenOther()->TakesKeys()) {
        OpenOther()->ReadKeys();
        Ui::FocusNavigator::ConsumeEveryKey();
        return;
    }

    // Only a moving pointer takes the focus. A mouse resting on a control would otherwise pull it
    // back after every arrow key.
    if (Engine::Input::PointerMoved())
        if (const auto pointer = Engine::Input::PointerPosition())
            FocusUnder(*pointer, controls);

    const bool pauseKeyDown = PauseKeyDown(); // before the menu keys are consumed
    FocusCommand command = Ui::FocusNavigator::ReadCommand(true);
    // A pause key bound to a menu key (Return, an arrow, the pad's A) keeps its menu meaning.
    if (command == FocusCommand::None && pauseKeyDown)
        command = FocusCommand::Back;
    // The player's bindings may use any key; none reaches the game behind a dialog.
    Ui::FocusNavigator::ConsumeEveryKey();
    // While the choices are held only Confirm and Back are dropped, so the arrows still move the
    // focus.
    const bool held = dialog == Open::Alert && alertView->ChoicesHeld();
    if (held && (command == FocusCommand::Confirm || command == FocusCommand::Back))
        command = FocusCommand::None;
    switch (command) {
    case FocusCommand::None:
        break;
    case FocusCommand::Confirm:
        if (SceneObject* focused = _focused.Get())
            Press(*focused);
        break;
    case FocusCommand::Back:
        if (SceneObject* choice = ClosingChoice(dialog))
            Press(*choice);
        break;
    default:
        MoveFocus(controls, command);
        break;
    }
}

void DialogNavigator::FollowDialog(Open dialog, const std::vector<Control>& controls) {
    const unsigned version = dialog == Open::None ? 0 : ContentVersion(dialog);
    // Also true for an empty list, so closing the last dialog clears the focus below.
    const bool focusGone = std::none_of(controls.begin(), controls.end(), [&](const Control& c) {
        return c.object == _focused.Get();
    });
    // Must come before the focus is reassigned: _open, _version and _focused still describe the
    // previous frame, when the covered dialog was in front. Going from one further dialog straight
    // to another keeps the earlier record.
    if (dialog == Open::Other && _open != Open::Other)
        _covered = {_open, _version, _focused};
    // The focus restarts for a different dialog, for new contents in the same one, or when its
    // control is no longer usable. Otherwise the player's position is kept.
    if (dialog != _open || version != _version || focusGone) {
        _focused = controls.empty() ? nullptr : controls.front().object;
        if (SceneObject* start = dialog == Open::Alert ? AlertFocusChoice(controls) : nullptr)
            _focused = start;
    }
    // Back from a dialog opened over another whose controls stayed as they were (the settings
    // under their second page): the focus is where it was, on the control that opened it.
    const bool uncovered =
        _open == Open::Other && dialog == _covered.open && version == _covered.version;
    // For example, settings with the focus on moreButton are recorded as Settings, version 0,
    // moreButton. When the second page closes, dialog and version match again and moreButton
    // regains the focus, provided it is still among the usable controls; if not, the default
    // chosen above stands.
    if (uncovered && std::any_of(controls.begin(), controls.end(), [&](const Control& c) {
            return c.object == _covered.focused.Get();
        }))
        _focused = _covered.focused;
    // Stored last, because every comparison above needs the previous frame's values.
    _open = dialog;
    _version = version;
}

// Matches the wanted text identifier against the alert's buttons, but only returns one that is in
// the usable list. With null the caller keeps the first control.
SceneObject* DialogNavigator::AlertFocusChoice(const std::vector<Control>& controls) const {
    const std::string& wanted = alertView->FocusChoice();
    if (wanted.empty())
        return nullptr;
    for (const Control& control : controls)
        for (AlertButtonView* button : _alertButtons)
            if (button->Button() && &button->Button()->Object() == control.object &&
                alertView->ButtonTextID(*button) == wanted)
                return control.object;
    return nullptr;
}

void DialogNavigator::FocusUnder(Vector2 screenPoint, const std::vector<Control>& controls) {
    Engine::Scene& scene = Engine::Scene::Of(*this);
    const SceneObject* under = scene.Pointer().HandlerAt(scene, scene.Painter(), screenPoint);
    if (!under)
        return;
    // The pointer may hit a child such as a label, so the parents count too. A point over no
    // control of this dialog leaves the focus alone.
    for (const Control& control : controls)
        if (under == control.object || under->IsChildOf(*control.object))
            _focused = control.object;
}

// Centres are collected in the order of the controls, so the index that Move returns can be used
// on either list. When it returns nothing, the focus stays where it is.
void DialogNavigator::MoveFocus(const std::vector<Control>& controls, FocusCommand command) {
    std::vector<Vector2> centres;
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        centres.push_back(CentreOf(*controls[i].object));
        if (controls[i].object == _focused.Get())
            current = i;
    }
    if (const auto next = Ui::FocusNavigator::Move(centres, current, command))
        _focused = controls[*next].object;
}

void DialogNavigator::Press(SceneObject& control) {
    std::vector<Ui::PointerTarget*> targets;
    control.GetComponents(targets);
    const Ui::PointerEvent event{CentreOf(control), 0};
    // Each phase reaches all targets on the object before the next begins, giving the down, up,
    // click order of a real tap. All three use the control's centre as the position.
    for (auto* t : targets)
        t->OnPointerDown(event);
    for (auto* t : targets)
        t->OnPointerUp(event);
    for (auto* t : targets)
        t->OnClick(event);
}

// ---- the focus ring ----

void DialogNavigator::LateUpdate() {
    // Placed after Update has settled the focus, so the ring shows this frame's choice and not the
    // last one.
    PlaceRing();
}

SceneObject& DialogNavigator::Ring() {
    // Built on first need, and again if the reference no longer yields an object, as the ring is a
    // child of the focused control and can be destroyed along with it.
    if (SceneObject* ring = _ring.Get())
        return *ring;
    SceneObject& ring = FocusRing::Build(Object(), focusColor);
    _ring = &ring;
    return ring;
}

void DialogNavigator::PlaceRing() {
    SceneObject* focused = _open == Open::None ? nullptr : _focused.Get();
    if (!focused) {
        // Hides an existing ring but does not build one just to hide it.
        if (SceneObject* ring = _ring.Get())
            ring->SetActive(false);
        return;
    }
    SceneObject& ring = Ring();
    if (ring.Parent() != focused)
        ring.SetParent(focused, false);
    // Repeated every frame, so that children added to the control since then do not come after the
    // ring.
    ring.SetAsLastSibling();
    ring.SetActive(true);
}

} // namespace Stackfall::View
