// Keyboard and gamepad use of the dialogs: moving the focus, pressing, the closing choice of
// each menu, the focus ring, and keys kept from the game behind an open dialog.
#include "DialogScene.h"

#include "Script/Audio/AudioPlayer.h"
#include "Script/LevelCompletePanel.h"
#include "Script/Model/Settings.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/SettingsView.h"
#include "scene/dialogs/AlertViewBuilder.h"
#include "scene/dialogs/SettingsViewBuilder.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace Stackfall;
using Engine::Key;
using Engine::SceneObject;

// Stands for the game controller: reads the keys that would move the piece.
class PieceKeys : public Engine::Component {
public:
    std::vector<std::string> seen;
    // Presses and releases are noted separately, so a test can tell a key held back completely
    // from one whose release still came through. Keys that change in the same frame are listed in
    // the order of this table, not in the order they were pressed.
    void Update() override {
        for (auto [key, name] : {std::pair{Key::Left, "left"},
                                 {Key::Right, "right"},
                                 {Key::Up, "up"},
                                 {Key::Down, "down"},
                                 {Key::Space, "space"},
                                 {Key::Escape, "escape"}}) {
            if (Engine::Input::KeyDown(key))
                seen.push_back(std::string(name) + " down");
            if (Engine::Input::KeyUp(key))
                seen.push_back(std::string(name) + " up");
        }
    }
};

// The base class is built first, so its scene and canvas are ready for the members here. The
// navigator, both dialogs and the key reader live in one scene, and a frame of that scene runs
// them all. Keys go in through the headless backend, and results are read from `chosen`, the focus
// and the settings.
class DialogNavigatorTest : public Testing::DialogScene {
protected:
    View::DialogNavigator& navigator =
        scene.CreateObject("DialogNavigator").AddComponent<View::DialogNavigator>();
    PieceKeys& piece = scene.CreateObject("GameController").AddComponent<PieceKeys>();
    View::AlertView& alert = Dialogs::AlertViewBuilder::Build(canvas, {});
    View::SettingsView& settings = Dialogs::SettingsViewBuilder::Build(canvas, {}, nullptr);
    std::vector<std::string> chosen;

    DialogNavigatorTest() {
        // The navigator knows only the dialogs it is pointed at. Its level complete panel stays
        // unset here, and the one test that needs it sets it.
        navigator.alertView = &alert;
        navigator.settingsView = &settings;
    }
    // Opens the alert with one button per id, each noting its id in `chosen` when pressed. The
    // button named by `offlineOnly` is the one that stops responding when the network can't be
    // reached. The ids are kept as views, so callers must pass strings that outlive the menu, such
    // as literals.
    void Menu(std::initializer_list<std::string_view> ids, std::string_view offlineOnly = {}) {
        alert.ClearButtons();
        alert.SetTitle("menu");
        for (auto id : ids)
            alert.AddButton(
                id, [this, id] { chosen.emplace_back(id); }, {}, true, id == offlineOnly);
        alert.Show();
        // The navigator needs a frame to see the open dialog and give a button the focus.
        Frames();
    }
    // Alert buttons are told apart by their text id. Any other focused control, such as a settings
    // toggle, gives its object's name.
    std::string FocusedText() const {
        SceneObject* focused = navigator.Focused();
        if (!focused)
            return "none";
        for (auto* b : alert.Buttons())
            if (&b->Object() == focused)
                return *alert.ButtonTextID(*b);
        return focused->Name();
    }
    // The `true` makes the search include inactive objects, so the ring can still be found and
    // checked after its dialog has closed.
    SceneObject* Ring() const { return scene.Find("FocusRing", true); }
};

TEST_F(DialogNavigatorTest, KeysMoveTheFocusAndPressTheFocusedButton) {
    struct Case {
        const char* name;
        // Each inner list is a set of keys pressed in the same frame, and the outer list is the
        // sequence of such taps.
        std::vector<std::vector<Key>> taps;
        std::vector<std::string> chosen;
    };
    // Pad A arrives together with Up. If that Up moved the focus, the first pad case would wrap
    // round to "backgrounds", and the second would go back from "new-game" to "resume".
    const Case cases[] = {
        {"return presses the first", {{Key::Return}}, {"resume"}},
        {"down twice", {{Key::Down}, {Key::Down}, {Key::Return}}, {"settings"}},
        {"up wraps to the last", {{Key::Up}, {Key::Space}}, {"backgrounds"}},
        {"right steps on in a column", {{Key::Right}, {Key::Return}}, {"new-game"}},
        {"pad A sends Up too but presses", {{Key::Up, Key::GamepadA}}, {"resume"}},
        {"pad d-pad down, then A", {{Key::Down}, {Key::Up, Key::GamepadA}}, {"new-game"}},
    };
    for (const Case& c : cases) {
        chosen.clear();
        // Opening the menu anew puts the focus back on the first button, so no case depends on
        // where the last one ended.
        Menu({"resume", "new-game", "settings", "backgrounds"});
        for (const auto& keys : c.taps)
            TapTogether(keys);
        EXPECT_EQ(chosen, c.chosen) << c.name;
        // Pressing a button also closes the alert.
        EXPECT_FALSE(alert.Object().ActiveSelf()) << c.name;
    }
}

TEST_F(DialogNavigatorTest, EscapeTakesEachMenusClosingChoiceAndNoOtherChoice) {
    struct Case {
        const char* name;
        std::vector<std::string_view> menu;
        std::vector<Key> keys;
        std::vector<std::string> chosen;
    };
    // Escape and pad B choose "resume" or "close" where the menu has one. The last three menus
    // offer only real decisions, so there the keys must choose nothing.
    const Case cases[] = {
        {"pause: escape or start",
         {"resume", "new-game", "settings", "backgrounds"},
         {Key::Escape},
         {"resume"}},
        {"pause: pad B sends Space too",
         {"resume", "new-game"},
         {Key::Space, Key::GamepadB},
         {"resume"}},
        {"chooser", {"background1", "background2", "close"}, {Key::Escape}, {"close"}},
        {"game over", {"extra-life", "play-again"}, {Key::Escape}, {}},
        {"level complete", {"next-level", "restart-level"}, {Key::GamepadB}, {}},
        {"play offline", {"yes", "no"}, {Key::Escape}, {}},
    };
    for (const Case& c : cases) {
        chosen.clear();
        // The menu is built by hand because Menu takes an initializer list, and the ids in the
        // table are held in a vector.
        alert.ClearButtons();
        for (auto id : c.menu)
            alert.AddButton(id, [this, id] { chosen.emplace_back(id); });
        alert.Show();
        Frames();
        TapTogether(c.keys);
        EXPECT_EQ(chosen, c.chosen) << c.name;
        // The alert may stay open only if nothing was chosen.
        EXPECT_EQ(alert.Object().ActiveSelf(), c.chosen.empty()) << c.name;
        // Menus without a closing choice are still open at this point and must be gone before the
        // next case.
        alert.Hide();
    }
}

TEST_F(DialogNavigatorTest, TheFocusSkipsAButtonThatDoesNotRespond) {
    // The override needs no undoing in the test, because the base class resets the device before
    // and after each one.
    Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
    Menu({"extra-life", "play-again"}, "extra-life");
    EXPECT_EQ(FocusedText(), "play-again");
    // "play-again" is the only button that responds, so a step up passes over "extra-life" and
    // wraps back to it.
    Tap(Key::Up);
    EXPECT_EQ(FocusedText(), "play-again");
    Tap(Key::Return);
    EXPECT_EQ(chosen, std::vector<std::string>{"play-again"});
}

TEST_F(DialogNavigatorTest, KeysDoNotReachTheGameWhileADialogIsOpen) {
    backend.PressKey(Key::Left); // held from play, before the menu opens
    Frames();
    // This drops the "left down" seen during play, leaving only what gets through once the menu is
    // open.
    piece.seen.clear();
    Menu({"resume", "new-game"});
    // Left went down before the menu opened and comes up while it is open. Holding back the
    // release as well would leave the game believing that the key is still down.
    backend.ReleaseKey(Key::Left);
    Frames();
    Tap(Key::Down);
    Tap(Key::Space);
    EXPECT_EQ(chosen, std::vector<std::string>{"new-game"});
    // Its release still reaches the game, so the piece's key repeat ends.
    EXPECT_EQ(piece.seen, (std::vector<std::string>{"left up", "down up", "space up"}));
    piece.seen.clear();
    Tap(Key::Right); // the dialog is closed now
    EXPECT_EQ(piece.seen, (std::vector<std::string>{"right down", "right up"}));
}

TEST_F(DialogNavigatorTest, ARingShowsTheFocusWhileADialogIsOpen) {
    Menu({"resume", "new-game"});
    ASSERT_NE(Ring(), nullptr);
    EXPECT_TRUE(Ring()->ActiveInHierarchy());
    // The ring is a child of the focused control, so it moves by changing its parent.
    EXPECT_EQ(Ring()->Parent(), navigator.Focused());
    const auto* ring = Ring()->GetComponent<Engine::Ui::Rect>();
    const auto* button = navigator.Focused()->GetComponent<Engine::Ui::Rect>();
    // It has to be wider than the button on screen to show around its edge.
    EXPECT_GT(ring->ScreenRect().w, button->ScreenRect().w);
    Tap(Key::Down);
    EXPECT_EQ(FocusedText(), "new-game");
    EXPECT_EQ(Ring()->Parent(), navigator.Focused());
    Tap(Key::Escape); // no closing choice in this menu
    alert.Hide();
    Frames();
    EXPECT_FALSE(Ring()->ActiveInHierarchy());
    EXPECT_FALSE(navigator.AnyDialogOpen());
}

TEST_F(DialogNavigatorTest, TheSettingsDialogIsUsedWithKeysAndEscapeCloses) {
    // Known starting values make sure that the presses below really change something: music goes
    // off, and the theme leaves the default.
    Model::Settings::SetMusicEnabled(true);
    Model::Settings::SetTheme(Model::Settings::ThemeType::Default);
    int closed = 0;
    settings.Show([&] { ++closed; });
    Frames();
    // The music toggle has the focus as soon as the dialog opens, and the moves below are counted
    // from it.
    EXPECT_EQ(navigator.Focused(), &settings.musicToggle->Object());
    Tap(Key::Return);
    EXPECT_FALSE(Model::Settings::MusicEnabled());
    // Down to vibration, down into the column of themes (default), right to the next one
    // (autumn), down past summer to teal.
    for (Key k : {Key::Down, Key::Down, Key::Right, Key::Down, Key::Down})
        Tap(k);
    EXPECT_EQ(navigator.Focused(), &settings.tealThemeToggle->Object());
    Tap(Key::Return);
    EXPECT_EQ(Model::Settings::Theme(), Model::Settings::ThemeType::Teal);
    Tap(Key::Escape);
    // Closing with Escape runs the callback given to Show, and runs it exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(settings.Object().ActiveSelf());
}

TEST_F(DialogNavigatorTest, TheLevelCompletePanelTakesKeysButHasNoClosingChoice) {
    auto& panel = scene.CreateObject("Panel").AddComponent<LevelCompletePanel>();
    // The panel is separate from the alert and settings views, so the navigator must be given it
    // before it can take keys.
    navigator.levelCompletePanel = &panel;
    panel.OnRestartLevel = [&] { chosen.push_back("restart"); };
    panel.ShowPanel();
    Frames();
    // Escape must leave the panel open, or the two keys after it would have nothing to act on.
    // Right then steps from the first button to the restart button, and Return presses it.
    Tap(Key::Escape);
    Tap(Key::Right);
    Tap(Key::Return);
    EXPECT_EQ(chosen, std::vector<std::string>{"restart"});
}

TEST_F(DialogNavigatorTest, TheMouseMovingOverAControlTakesTheFocusAndTheKeysGoOnFromThere) {
    // The object must have a Rect, as the pointer is a dereference without a check.
    auto centreOf = [](const SceneObject& object) {
        const Engine::RectF r = object.GetComponent<Engine::Ui::Rect>()->ScreenRect();
        return Engine::Vector2{r.x + r.w / 2, r.y + r.h / 2};
    };
    // The pointer only moves and no button goes down, so any change of focus comes from the
    // movement. The frame lets the navigator see it.
    auto hover = [&](const SceneObject& object) {
        backend.PointerMove(centreOf(object));
        Frames();
    };
    Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
    Menu({"resume", "extra-life", "settings", "backgrounds"}, "extra-life");
    ASSERT_EQ(FocusedText(), "resume");
    hover(alert.Buttons()[2]->Object());
    EXPECT_EQ(FocusedText(), "settings");
    Frames(3);
    EXPECT_EQ(FocusedText(), "settings") << "a mouse at rest takes nothing";
    // The pointer still lies over "settings" while the key moves the focus on. If position counted
    // and not movement, the focus would jump back during the frames that follow.
    Tap(Key::Down);
    EXPECT_EQ(FocusedText(), "backgrounds");
    Frames(3);
    EXPECT_EQ(FocusedText(), "backgrounds") << "the keys win over a mouse at rest";
    hover(*alert.titleText->Object().Parent()); // the panel, off every button
    EXPECT_EQ(FocusedText(), "backgrounds");
    // Button 1 is "extra-life", which does not respond while the network is out of reach, so the
    // focus stays where the keys left it.
    hover(alert.Buttons()[1]->Object());
    EXPECT_EQ(FocusedText(), "backgrounds") << "a button that does not respond takes no focus";
    const SceneObject* ring = Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Parent(), navigator.Focused()) << "the ring follows the focus";

    // The alert goes first so that only the settings dialog is open. Hovering works the same on
    // its toggles, and Return then acts on the one the mouse picked.
    alert.Hide();
    settings.Show({});
    Frames();
    hover(settings.summerThemeToggle->Object());
    EXPECT_EQ(navigator.Focused(), &settings.summerThemeToggle->Object());
    Tap(Key::Return);
    EXPECT_EQ(Model::Settings::Theme(), Model::Settings::ThemeType::Summer);
}

} // namespace
