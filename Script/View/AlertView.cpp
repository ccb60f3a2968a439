// AlertView: menu building, stars, messages and the button pool.
#include "Script/View/AlertView.h"

#include "Script/Shared/PointerHandler.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/InternetExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Stackfall::View {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
namespace Ui = Engine::Ui;

namespace {

// Builds the dialog's menus from pooled buttons and runs its stars and messages. AddButton takes a
// button from the pool that Awake makes, wires its actions and lists it in _buttons; ClearButtons
// returns the listed ones and raises _menuVersion, by which a click handler tells its own menu
// from the next. Hide also removes the stars and cancels a pending message end. The dialog's
// height is refitted after a button is added, after the stars are made and in Show, but only while
// the dialog is active.
constexpr std::size_t PoolCapacity = 10;
constexpr std::size_t PoolMaximum = 10000;

constexpr int MessageFontSize = 24;
constexpr Vector2 MessageAnchorMin{0.1f, 0.55f};
constexpr Vector2 MessageAnchorMax{0.9f, 0.85f};

constexpr Vector2 StarsPosition{0, -290};
constexpr Vector2 StarsSize{300, 150};
constexpr Vector2 StarSize{150, 150};
// Less than the star's width of 150, so neighbours overlap by 50.
constexpr float StarSpacing = 100;
// The stars start at 0, 0.2 and 0.4 seconds; as each grows for 0.3, the next begins before the
// last has finished.
constexpr float StarDelayStep = 0.2f;
constexpr float DimStarAlpha = 0.25f;
constexpr float StarGrowSeconds = 0.3f;
constexpr float HeartbeatSpeed = 2.5f;
constexpr float HeartbeatAmplitude = 0.1f;

} // namespace

AlertView::~AlertView() = default;

void AlertView::Awake() {
    Engine::Pool<PooledButton>::Settings settings;
    // The pool is a member of this view, so the captured pointer stays valid for as long as the
    // pool can call it.
    settings.create = [this] { return CreateAlertButton(); };
    settings.onGet = &AlertView::OnGetAlertButton;
    settings.onRelease = &AlertView::OnReleaseAlertButton;
    settings.doubleReleaseCheck = true;
    settings.initialCapacity = PoolCapacity;
    settings.maximum = PoolMaximum;
    _buttonPool = std::make_unique<Engine::Pool<PooledButton>>(std::move(settings));
    Hide();
}

// ---- menu building ----

std::string AlertView::Translate(std::string_view text) const {
    if (localizationProvider && localizationProvider->currentLocalization) {
        const std::string& found =
            localizationProvider->currentLocalization->GetLocalizedTextForID(text);
        if (!found.empty())
            return found;
    }
    return std::string(text);
}

void AlertView::SetTitle(std::string_view textID) {
    if (titleText)
        titleText->text = Translate(textID);
}

void AlertView::SetMessage(std::string_view messageIDOrText) {
    // Leaves messageText set, so the lines below use it without a check.
    CreateMessageTextIfNeeded();
    messageText->text = Translate(messageIDOrText);
    messageText->Object().SetActive(true);
    if (auto* rect = messageText->GetRect())
        Ui::Layout::RebuildNow(*rect);
}

void AlertView::AddButton(std::string_view textID, Action onClickAction, Action pointerDownAction,
                          bool closeOnClick, bool requiresConnection) {
    if (!buttonPrefab) {
        Engine::Log::Warning(NoPrefabWarning);
        return;
    }
    // Empty when Awake has not made the pool yet or the prefab carries no AlertButtonView.
    const std::optional<PooledButton> taken = TakeButton();
    if (!taken)
        return;
    AlertButtonView& button = *taken->view;

    Ui::Button* control = button.Button();
    Shared::PointerHandler* pointerHandler = button.PointerHandler();
    // A reused button must not run the actions of an earlier menu along with its own.
    if (control)
        control->onClick.RemoveAll();
    if (pointerHandler)
        pointerHandler->onPointerDown.RemoveAll();
    if (pointerDownAction && pointerHandler)
        pointerHandler->onPointerDown.Add(std::move(pointerDownAction));
    if (control) {
        // The menu this button belongs to: an action that builds the next menu (and holds its
        // choices) must not keep this one from closing.
        const unsigned menu = _menuVersion;
        // The version is captured by value. If a button added under version 7 clears the menu and
        // holds the new one, the hold is recorded for 8 and ChoicesHeld(7) is false.
        control->onClick.Add([this, menu, action = std::move(onClickAction)] {
            if (action && !ChoicesHeld(menu))
                action();
        });
        // A separate listener, so a choice with an empty action still closes the dialog.
        if (closeOnClick)
            control->onClick.Add([this, menu] {
                if (!ChoicesHeld(menu))
                    Hide();
            });
    }
    if (Ui::Label* text = button.Text())
        text->text = Translate(textID);
    PlaceInContainer(button);
    PrepareBackground(button);
    // Set on every add, so a pooled button disabled in one menu works again in the next. The
    // connection is read only here; a menu left open does not follow later changes.
    if (control)
        control->interactable = !requiresConnection || InternetExtensions::HasInternetConnection(
                                                           Engine::Device::Reachability());
    button.Object().SetActive(true);

    // Keeps one entry per button, as a second one would make ClearButtons release the same button
    // twice.
    const auto known = std::find_if(_buttons.begin(), _buttons.end(),
                                    [&](const ShownButton& b) { return b.view.Get() == &button; });
    if (known == _buttons.end())
        _buttons.push_back({&button, std::string(textID)});
    else
        known->textID = std::string(textID);
    RebuildLayoutNow();
}

std::optional<AlertView::PooledButton> AlertView::TakeButton() {
    if (!_buttonPool)
        return std::nullopt;
    // A pooled button destroyed from outside is dropped; the pool then makes a new one.
    for (;;) {
        PooledButton button = _buttonPool->Get();
        // The pool could not create a button. Trying again would fail the same way, so the loop
        // ends here instead of spinning.
        if (!button.view)
            return std::nullopt;
        if (button.alive)
            return button;
    }
}

void AlertView::PlaceInContainer(AlertButtonView& button) const {
    Ui::Rect* rect = button.Rect();
    if (!rect || !buttonsContainer)
        return;
    // Buttons are reused, so scale and position are reset on each placement.
    button.Object().SetParent(&buttonsContainer->Object(), false);
    button.Object().localScale = Vector3::One();
    rect->anchoredPosition = {0, 0};
    // The container lays out by sibling order; moving each new button last keeps the order of the
    // AddButton calls, whichever button the pool hands out.
    button.Object().SetAsLastSibling();
}

void AlertView::PrepareBackground(AlertButtonView& button) const {
    Ui::Image* image = button.GetComponent<Ui::Image>();
    if (!image)
        return;
    // Only an empty sprite is replaced, so a button coming back from the pool keeps the one it
    // has.
    if (!image->sprite) {
        image->sprite = Engine::BuiltinSprites::UiBackground();
        image->type = Ui::ImageType::Sliced;
    }
    image->color = Engine::Color::White();
}

void AlertView::RebuildLayoutNow() {
    // The container goes first, because FitHeightToContent measures its height.
    if (buttonsContainer)
        Ui::Layout::RebuildNow(*buttonsContainer);
    FitHeightToContent();
    Ui::Canvas::UpdateAll();
}

// A child held at one height fraction `a` of the dialog (its anchors), with its pivot and
// offset, keeps `contentMargin` above the dialog's bottom edge when the height H satisfies
// a * H + y - pivot * h >= margin. Children anchored to the bottom, or stretched, set nothing.
void AlertView::FitHeightToContent() {
    auto* rect = GetComponent<Ui::Rect>();
    // An inactive dialog is left alone; Show fits it again once it is active.
    if (contentMargin <= 0 || !rect || !Object().ActiveInHierarchy())
        return;
    float height = 0;
    auto need = [&](const Ui::Rect* child) {
        if (!child || !child->Object().ActiveInHierarchy())
            return;
        const float a = child->anchorMin.y;
        if (a <= 0 || child->anchorMax.y != a)
            return;
        // The child's lower edge relative to its anchor line. With y -40, pivot 1 and height 200
        // it is -240; for a margin of 30 and an anchor at 0.5 the dialog needs (30 + 240) / 0.5 =
        // 540.
        const float bottom = child->anchoredPosition.y - child->pivot.y * child->Height();
        // The tallest demand wins, so the buttons and the stars both keep their margin.
        height = std::max(height, (contentMargin - bottom) / a);
    };
    need(buttonsContainer);
    need(starsContainer.Get());
    // Zero means that no child set a height. Differences under half a unit are ignored, which
    // spares a rebuild for mere rounding.
    if (height <= 0 || std::fabs(height - rect->Height()) < 0.5f)
        return;
    // Adds the difference instead of assigning the height: going from 500 to 540 adds 40 to
    // whatever sizeDelta holds.
    rect->sizeDelta.y += height - rect->Height();
    Ui::Layout::RebuildNow(*rect);
}

void AlertView::ClearButtons() {
    // Raised before the pool check, so a rebuilt menu is counted even without a pool. It also ends
    // a hold, which is tied to the old number.
    ++_menuVersion;
    _focusChoice.clear();
    if (!_buttonPool)
        return;
    std::vector<ShownButton> buttons;
    // The list is emptied before the releases start, so no button is listed as shown while it is
    // already back in the pool.
    buttons.swap(_buttons);
    for (const ShownButton& shown : buttons)
        if (AlertButtonView* view = shown.view.Get())
            _buttonPool->Release({view, view});
}

void AlertView::HoldChoices(float seconds) {
    // Ties the hold to the menu of this moment: call it after the ClearButtons that starts the
    // menu, or that call drops the hold.
    _heldMenu = _menuVersion;
    // A second call replaces the end time and does not add to it.
    _heldUntil = Engine::Time::Now() + seconds;
}

bool AlertView::ChoicesHeld() const {
    return ChoicesHeld(_menuVersion);
}

bool AlertView::ChoicesHeld(unsigned menu) const {
    return _heldMenu && *_heldMenu == menu && Engine::Time::Now() < _heldUntil;
}

void AlertView::Show() {
    Object().SetActive(true);
    if (auto* rect = GetComponent<Ui::Rect>())
        Ui::Layout::RebuildNow(*rect);
    // Has to follow SetActive, since the fit skips an inactive dialog.
    FitHeightToContent();
}

void AlertView::Hide() {
    Object().SetActive(false);
    ClearButtons();
    ClearStars();
    // A pending end of a temporary message belongs to the menu being closed; left pending it
    // would hide the message of the next menu.
    CancelInvoke("HideTemporaryMessage");
    if (messageText)
        messageText->Object().SetActive(false);
}

std::vector<AlertButtonView*> AlertView::Buttons() const {
    std::vector<AlertButtonView*> out;
    Buttons(out);
    return out;
}

void AlertView::Buttons(std::vector<AlertButtonView*>& out) const {
    out.clear();
    // Destroyed buttons are left out, so a position in the result need not match one in _buttons.
    for (const ShownButton& shown : _buttons)
        if (AlertButtonView* view = shown.view.Get())
            out.push_back(view);
}

std::optional<std::string> AlertView::ButtonTextID(const AlertButtonView& button) const {
    for (const ShownButton& shown : _buttons)
        if (shown.view.Get() == &button)
            return shown.textID;
    return std::nullopt;
}

void AlertView::MarkButton(std::string_view textID) {
    // Buttons sharing the identifier are all marked, and an identifier that no button has clears
    // every mark.
    for (const ShownButton& shown : _buttons)
        if (AlertButtonView* view = shown.view.Get())
            SetMarked(*view, shown.textID == textID, markedTextInset);
}

void AlertView::SetMarked(AlertButtonView& button, bool marked, float textInset) {
    Ui::Image* mark = button.Mark();
    // Without a mark image the label's offsets stay as they are too.
    if (!mark)
        return;
    mark->Object().SetActive(marked);
    if (Ui::Label* text = button.Text(); text && text->GetRect()) {
        const float inset = marked ? textInset : 0.0f;
        // The right offset is negative because it counts inwards from the right edge: an inset of
        // 30 gives 30 and -30. The vertical offsets are kept.
        text->GetRect()->SetOffsetMin({inset, text->GetRect()->OffsetMin().y});
        text->GetRect()->SetOffsetMax({-inset, text->GetRect()->OffsetMax().y});
    }
    if (Ui::Rect* rect = button.Rect())
        Ui::Layout::RebuildNow(*rect);
}

// ---- stars ----

void AlertView::ShowStars(int starsEarned) {
    // Removes the earlier set first, so repeated calls do not stack stars.
    ClearStars();
    Ui::Rect& container =
        Ui::WidgetBuilder(Object(), "StarsContainer").Centred(StarsPosition, StarsSize).GetRect();
    starsContainer = &container;
    for (int i = 0; i < 3; ++i)
        CreateStar(container.Object(), i, starsEarned);
    FitHeightToContent();
}

void AlertView::CreateStar(SceneObject& container, int index, int starsEarned) {
    Ui::WidgetBuilder widget(container, fmt::format("Star{0}", index + 1));
    // Puts the three stars at x -100, 0 and 100.
    widget.Centred({StarSpacing * float(index) - StarSpacing, 0}, StarSize);
    SceneObject& star = widget.Object();
    // Starts at no size, so the star stays unseen until its delay is over and AnimateStar grows
    // it.
    star.localScale = Vector3{};
    auto& image = widget.AddImage();
    const Engine::SpritePtr* sprites[] = {&star1, &star2, &star3};
    // The index must be 0 to 2, as there are three sprites.
    image.sprite = *sprites[index];
    // With 2 earned, stars 0 and 1 are bright and the last is dim; a count of 0 dims all three,
    // and one above 3 changes nothing further.
    const bool earned = index < starsEarned;
    image.color = Engine::Color::White().WithAlpha(earned ? 1.0f : DimStarAlpha);
    const Engine::RoutineHandle handle =
        StartRoutine(AnimateStar(&star, StarDelayStep * float(index), earned));
    if (handle.Valid())
        _starRoutines.push_back(handle);
}

void AlertView::ClearStars() {
    // The stars' sequences go with them: a star is only removed at the end of the frame, and a
    // sequence left running would touch it after that.
    for (const Engine::RoutineHandle handle : _starRoutines)
        StopRoutine(handle);
    _starRoutines.clear();
    if (Ui::Rect* container = starsContainer.Get()) {
        container->Object().SetActive(false); // gone from this frame's drawing already
        Engine::Destroy(container->Object());
    }
    // Cleared at once, as the object lives until the end of the frame and must not count as the
    // current stars.
    starsContainer = nullptr;
}

Engine::Routine AlertView::AnimateStar(Engine::Ref<SceneObject> star, float delay, bool active) {
    co_await Engine::Seconds{delay};
    float time = 0;
    const float duration = StarGrowSeconds;
    const Vector3 start = Vector3{};
    const Vector3 end = Vector3::One();
    while (time < duration) {
        // The star can be destroyed during any wait, so it is checked again before each use.
        if (!star)
            co_return;
        time += Engine::Time::DeltaTime();
        // With frames of 0.1 seconds the scale goes through 1/3 and 2/3 to 1; the clamp stops a
        // long last frame from overshooting.
        const float t = std::clamp(time / duration, 0.0f, 1.0f);
        star->localScale = start + (end - start) * t;
        co_await Engine::NextFrame{};
    }
    if (!star)
        co_return;
    star->localScale = Vector3::One();
    if (active) {
        const Engine::RoutineHandle handle = StartRoutine(HeartbeatEffect(star));
        // Listed like the growing sequence, so ClearStars stops the pulse too.
        if (handle.Valid())
            _starRoutines.push_back(handle);
    }
}

Engine::Routine AlertView::HeartbeatEffect(Engine::Ref<SceneObject> star) {
    while (star) {
        // Swings between 0.9 and 1.1, about once in 2.5 seconds. The phase comes from the clock
        // and not from the star's own start, so the earned stars pulse in step.
        const float s =
            1.0f + HeartbeatAmplitude * std::sin(float(Engine::Time::Now()) * HeartbeatSpeed);
        star->localScale = {s, s, 1.0f};
        co_await Engine::NextFrame{};
    }
}

// ---- messages ----

void AlertView::CreateMessageTextIfNeeded() {
    if (messageText)
        return;
    Ui::WidgetBuilder widget(Object(), "MessageText");
    Ui::Rect& rect = widget.Span(MessageAnchorMin, MessageAnchorMax).GetRect();
    auto& label = widget.AddLabel(MessageFontSize);
    label.color = Engine::Color::White();
    label.wrap = true;
    label.verticalOverflow = Ui::VerticalOverflow::Overflow;
    // Remembered for the later messages, which reuse this label.
    messageText = &label;
    rect.Object().SetActive(true);
    Ui::Layout::RebuildNow(rect);
}

void AlertView::ShowTemporaryMessage(std::string message) {
    CreateMessageTextIfNeeded();
    messageText->text = std::move(message);
    messageText->Object().SetActive(true);
    SetButtonsActive(false);
    // Without this, a message shown 1 second after another would be hidden by the first one's
    // timer after only half a second.
    CancelInvoke("HideTemporaryMessage");
    Invoke("HideTemporaryMessage", TemporaryMessageSeconds, [this] { HideTemporaryMessage(); });
}

void AlertView::HideTemporaryMessage() {
    if (messageText)
        messageText->Object().SetActive(false);
    SetButtonsActive(true);
}

void AlertView::SetButtonsActive(bool active) {
    // The buttons stay listed and keep their actions; only their objects are switched, so
    // HideTemporaryMessage can bring the same ones back.
    for (const ShownButton& shown : _buttons)
        if (AlertButtonView* view = shown.view.Get())
            view->Object().SetActive(active);
}

// ---- the button pool ----

AlertView::PooledButton AlertView::CreateAlertButton() {
    // The empty result has a null view, which tells TakeButton to give up.
    if (!buttonPrefab)
        return {};
    SceneObject& object = Engine::Instantiate(buttonPrefab, &Object());
    object.SetActive(true);
    auto* view = object.GetComponent<AlertButtonView>();
    if (!view)
        return {};
    if (view->Rect() && buttonsContainer) {
        object.SetParent(&buttonsContainer->Object(), false);
        object.localScale = Vector3::One();
    }
    return {view, view};
}

void AlertView::OnGetAlertButton(PooledButton& button) {
    AlertButtonView* view = button.alive.Get();
    // Destroyed while it was in the pool: left untouched here, then dropped by TakeButton.
    if (!view)
        return;
    view->Object().SetActive(true);
    view->Object().SetAsLastSibling();
}

void AlertView::OnReleaseAlertButton(PooledButton& button) {
    AlertButtonView* view = button.alive.Get();
    if (!view)
        return;
    // Drops the actions now, so that whatever they captured is not kept alive by an idle button.
    if (Ui::Button* control = view->Button())
        control->onClick.RemoveAll();
    if (Shared::PointerHandler* handler = view->PointerHandler())
        handler->onPointerDown.RemoveAll();
    // Also sets the label's side offsets back to 0 if the button has a mark, so the next menu does
    // not inherit the inset.
    SetMarked(*view, false, 0);
    view->Object().SetActive(false);
}

} // namespace Stackfall::View
