// AlertView: the general modal dialog on which every menu is built at run time. A caller
// empties it, sets a title, adds one button per choice with its action, optionally shows the
// stars earned, and shows it; a click runs the action and, by default, closes the dialog.
//
//   Menu order: ClearButtons(), SetTitle(...), AddButton(...) per choice, Show(); the
//   level-complete dialog adds ClearStars() before the title and ShowStars(n) after Show().
//
// Buttons are AlertButtonViews from a pool, so reopening menus creates no new objects once
// enough buttons exist. Texts are text identifiers translated through the localization; without
// one (or for an empty text) the identifier itself is shown.
//
// Sections: fields; menu building; stars; messages; the button pool.
#pragma once

#include "Script/Model/LocalizationProvider.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Pool.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Ui {
class Label;
class Rect;
} // namespace Engine::Ui

namespace Stackfall::View {

class AlertButtonView;

class AlertView : public Engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view NoPrefabWarning =
        "⚠️ [AlertView] No hay prefab asignado para los botones.";
    static constexpr float TemporaryMessageSeconds = 1.5f;

    // Scene configuration; a missing reference skips the step that needs it.
    Engine::Ui::Label* titleText = nullptr;
    // Arranges its children itself, in sibling order (a layout group).
    Engine::Ui::Rect* buttonsContainer = nullptr;
    // Its root carries an AlertButtonView.
    Engine::ObjectTemplate buttonPrefab;
    Model::LocalizationProvider* localizationProvider = nullptr;
    Engine::SpritePtr star1, star2, star3;
    // Built on first use when the scene gives none.
    Engine::Ui::Label* messageText = nullptr;
    // Holder of the current stars, made by ShowStars (null when there are none).
    Engine::Ref<Engine::Ui::Rect> starsContainer;
    // Above 0, the dialog's height follows what it shows: just tall enough for the buttons and
    // the stars, with this much room left under the lowest of them. 0 keeps the scene's height.
    float contentMargin = 0;
    // How far a marked button's label moves in from either side, clear of the mark.
    float markedTextInset = 0;

    AlertView() = default;
    AlertView(const AlertView&) = delete;
    ~AlertView() override;

    void Awake() override;

    // Menu building (text arguments are text identifiers).
    void SetTitle(std::string_view textID);
    void SetMessage(std::string_view messageIDOrText);
    void AddButton(std::string_view textID, Action onClickAction, Action pointerDownAction = {},
                   bool closeOnClick = true, bool requiresConnection = false);
    void ClearButtons();
    void Show();
    void Hide();

    // Marks the buttons added with `textID` as the current choice (their "Mark" shows) and
    // unmarks the others; a button returned to the pool loses its mark.
    void MarkButton(std::string_view textID);

    // Stars: three pictures that grow in one after another; the earned ones then pulse.
    void ShowStars(int starsEarned);
    void ClearStars();

    // A message shown as given (not translated) for 1.5 seconds, with the buttons hidden.
    void ShowTemporaryMessage(std::string message);
    void HideTemporaryMessage();

    // The buttons now in the dialog, in the order added, and the identifier each was added
    // with (for keyboard navigation and tests).
    std::vector<AlertButtonView*> Buttons() const;
    // The same into `out`, whose buffer is reused (read every frame while a menu is open).
    void Buttons(std::vector<AlertButtonView*>& out) const;
    std::optional<std::string> ButtonTextID(const AlertButtonView& button) const;
    // Counts ClearButtons calls: a new value means the menu was rebuilt.
    unsigned MenuVersion() const { return _menuVersion; }

    // For `seconds` from now the menu in the dialog takes no choice: clicks, taps and keys on
    // its buttons do nothing (presses meant for the play that the menu replaced). The next
    // menu is not held.
    void HoldChoices(float seconds);
    bool ChoicesHeld() const;

    // The choice that keys should start on in the menu now in the dialog (back in a menu from
    // a screen it opened: that choice), instead of the first. Cleared with the buttons.
    void SetFocusChoice(std::string_view textID) { _focusChoice = textID; }
    const std::string& FocusChoice() const { return _focusChoice; }

private:
    // A pooled button, remembered by address for the pool's identity checks and by Ref so that
    // a button destroyed behind the dialog's back is never used again.
    struct PooledButton {
        AlertButtonView* view = nullptr;
        Engine::Ref<AlertButtonView> alive;
        bool operator==(const PooledButton& other) const { return view == other.view; }
    };
    struct ShownButton {
        Engine::Ref<AlertButtonView> view;
        std::string textID;
    };

    bool ChoicesHeld(unsigned menu) const;
    std::string Translate(std::string_view text) const;
    void CreateMessageTextIfNeeded();
    void SetButtonsActive(bool active);
    std::optional<PooledButton> TakeButton();
    void PlaceInContainer(AlertButtonView& button) const;
    void PrepareBackground(AlertButtonView& button) const;
    void RebuildLayoutNow();
    void FitHeightToContent();
    void CreateStar(Engine::SceneObject& container, int index, int starsEarned);

    PooledButton CreateAlertButton();
    static void OnGetAlertButton(PooledButton& button);
    static void OnReleaseAlertButton(PooledButton& button);
    static void SetMarked(AlertButtonView& button, bool marked, float textInset);

    // Timed sequences run on the dialog; each ends when its star is gone.
    Engine::Routine AnimateStar(Engine::Ref<Engine::SceneObject> star, float delay, bool active);
    Engine::Routine HeartbeatEffect(Engine::Ref<Engine::SceneObject> star);

    std::unique_ptr<Engine::Pool<PooledButton>> _buttonPool;
    std::vector<ShownButton> _buttons;
    std::vector<Engine::RoutineHandle> _starRoutines;
    unsigned _menuVersion = 0;
    std::optional<unsigned> _heldMenu;
    std::string _focusChoice;
    double _heldUntil = 0;
};

} // namespace Stackfall::View
