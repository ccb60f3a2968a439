// The pause menu on the play scene and where its four choices lead: back to play, a new game,
// the settings dialog and back, the background chooser and back, and the stored background.
#include "tests/flows/DialogFlow.h"

#include "Script/Input/InputBindings.h"
#include "Script/View/DialogNavigator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::Key;
using Engine::Storage::Preferences;

// The four given choices first and in order, then the additions.
const std::vector<std::string> PauseChoices = {"resume",      "new-game",   "settings",
                                               "backgrounds", "statistics", "controls"};
// These identifiers count from 1 while the controller's picture list counts from 0, so
// "background3" is the picture at index 2.
const std::vector<std::string> BackgroundChoices = {"background1", "background2", "background3",
                                                    "background4", "close"};

// Brings a fresh flow to the open pause menu. Started() has to come first, because the controller
// builds its game in the first frame and a tap before that would find none to pause.
DialogFlow& Paused(DialogFlow& play) {
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    return play;
}

TEST(PauseMenuFlow, ThePauseButtonStopsPlayAndASecondTapDoesNothing) {
    DialogFlow play;
    play.flow.Started();
    play.Driver().StepSeconds(0.5);

    play.Controller().OnPauseButtonTap();
    play.Driver().Step();

    EXPECT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();
    EXPECT_TRUE(play.TheGame().IsPaused());
    EXPECT_FALSE(play.PieceFalls());
    // The version is read before the second tap because the choices alone could not tell: a menu
    // rebuilt with the same six entries would look just like one left untouched.
    const unsigned menu = play.Alert().MenuVersion();
    play.Controller().OnPauseButtonTap();
    EXPECT_EQ(play.Alert().MenuVersion(), menu) << "the second tap rebuilt the menu";
    EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
}

TEST(PauseMenuFlow, TheKeyThatOpensTheMenuClosesIt) {
    using InputSystem::InputBindings;
    // For Escape and Start the bound key stays P, so these two rows show that they work beside the
    // binding. In the K row the key works only through the binding.
    struct Case {
        const char* what;
        Key key;
        Key boundPause; // the keyboard's pause key
    };
    const Case cases[] = {
        {"Escape", Key::Escape, Key::P},
        {"P", Key::P, Key::P},
        {"a pause key bound to K", Key::K, Key::K},
        {"the pad's Start", Key::GamepadStart, Key::P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFlow play;
        play.flow.Started();
        // Bound in every case, even where it is P, so that no case depends on what an earlier one
        // left bound.
        ASSERT_TRUE(InputBindings::Bind(InputBindings::Device::Keyboard,
                                        InputBindings::Action::Pause, c.boundPause));

        play.Driver().TapKey(c.key);
        ASSERT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();
        play.Driver().TapKey(c.key);

        EXPECT_FALSE(play.AlertShown());
        // The controller's flag is state of its own, apart from the dialog's visibility, so a
        // hidden dialog does not prove that the flag was cleared.
        EXPECT_FALSE(play.Controller().isUIPanelOpen);
        EXPECT_TRUE(play.PieceFalls());
    }
}

// Back from a screen the pause menu opened, the keys go on from the choice that opened it.
TEST(PauseMenuFlow, BackFromItsScreensTheFocusIsOnTheChoiceThatOpenedThem) {
    // `back` is the player's way out of the screen that `choice` opened.
    struct Case {
        const char* choice;
        std::function<void(DialogFlow&)> back;
    };
    const auto escape = [](DialogFlow& p) { p.Driver().TapKey(Key::Escape); };
    // The chooser is left by picking a picture, the other three screens by Escape. The ASSERT
    // inside the lambda returns from the lambda only, so the checks after `back` still run when it
    // fails.
    const Case cases[] = {
        {"settings", escape},
        {"backgrounds", [](DialogFlow& p) { ASSERT_TRUE(p.Choose("background2")); }},
        {"statistics", escape},
        {"controls", escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        DialogFlow play;
        Paused(play);
        const auto* navigator = play.Driver().Find<View::DialogNavigator>("DialogNavigator");

        ASSERT_TRUE(play.Choose(c.choice));
        // Without this check a choice that did nothing would pass, as the pause menu and its focus
        // would simply still be there.
        ASSERT_FALSE(play.Showing("game-paused", PauseChoices));
        c.back(play);
        play.Driver().Step();

        ASSERT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();
        ASSERT_NE(navigator->Focused(), nullptr);
        // The button is looked up after the return, not kept from before, because menus share
        // pooled buttons and an earlier pointer might now serve another choice.
        EXPECT_EQ(navigator->Focused(), &play.ChoiceButton(c.choice)->Button()->Object());
        // A menu opened anew starts on its first choice.
        play.Driver().TapKey(Key::Escape);
        // The tap above closed the menu and this one opens it again. The remembered focus must
        // last for the way back only, so "resume" has it now.
        play.Driver().TapKey(Key::Escape);
        ASSERT_TRUE(play.Showing("game-paused", PauseChoices));
        EXPECT_EQ(navigator->Focused(), &play.ChoiceButton("resume")->Button()->Object());
    }
}

TEST(PauseMenuFlow, ResumeAndNewGameCloseTheMenuAndPlay) {
    // Resuming keeps the 250 points and 2 lives set below, while a new game goes back to 0 points
    // and 3 lives.
    struct Case {
        const char* choice;
        std::int32_t score; // after the choice
        std::int32_t lives;
    };
    for (const Case c : {Case{"resume", 250, 2}, Case{"new-game", 0, 3}}) {
        SCOPED_TRACE(c.choice);
        DialogFlow play;
        play.flow.Started();
        // Both values differ from those of a new game, so neither row can pass by accident: an
        // unwanted reset would show under "resume", a missing one under "new-game".
        play.TheGame().Score->SetValue(250);
        play.Lives().ResetLivesTo(2);
        play.Controller().OnPauseButtonTap();

        ASSERT_TRUE(play.Choose(c.choice));

        EXPECT_FALSE(play.AlertShown());
        EXPECT_FALSE(play.Controller().isUIPanelOpen);
        EXPECT_EQ(play.TheGame().Score->Value, c.score);
        EXPECT_EQ(play.Lives().currentLives, c.lives);
        EXPECT_TRUE(play.PieceFalls());
    }
}

TEST(PauseMenuFlow, SettingsAndBackBringTheSameMenuWithPlayStillPaused) {
    DialogFlow play;
    Paused(play);

    ASSERT_TRUE(play.Choose("settings"));

    EXPECT_TRUE(play.SettingsShown());
    EXPECT_FALSE(play.AlertShown());
    // The alert is hidden at this point, but the flag must stay set, as the settings dialog has
    // taken its place.
    EXPECT_TRUE(play.Controller().isUIPanelOpen);
    ASSERT_TRUE(play.ClickObject(play.SettingsDialog().closeButton->Object()));

    EXPECT_FALSE(play.SettingsShown());
    EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
    EXPECT_TRUE(play.TheGame().IsPaused());
    EXPECT_FALSE(play.PieceFalls());
}

TEST(PauseMenuFlow, TheChooserOpensAtTheEndOfTheFrameAndCloseBringsThePauseMenuBack) {
    DialogFlow play;
    Paused(play);

    ASSERT_TRUE(play.Choose("backgrounds"));

    EXPECT_TRUE(play.Showing("backgrounds", BackgroundChoices)) << play.Title();
    // A picture with a text of its own shows that text. One without is covered by the test with a
    // fifth background.
    EXPECT_EQ(play.LabelOf("background3"), play.Text("background3"));
    EXPECT_TRUE(play.TheGame().IsPaused());

    ASSERT_TRUE(play.Choose("close"));

    EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
    EXPECT_TRUE(play.Controller().isUIPanelOpen);
    // Play stays stopped under the pause menu until "resume".
    EXPECT_TRUE(play.TheGame().IsPaused());
    EXPECT_FALSE(play.PieceFalls());
    // Resuming at the end shows that the detour through the chooser left a game that can still be
    // played.
    ASSERT_TRUE(play.Choose("resume"));
    EXPECT_TRUE(play.PieceFalls());
}

TEST(PauseMenuFlow, AChosenBackgroundIsShownStoredAndKeptForTheNextStart) {
    DialogFlow play;
    Paused(play);
    ASSERT_TRUE(play.Choose("backgrounds"));

    ASSERT_TRUE(play.Choose("background3"));

    // A reference into the current scene's controller, good only until the restart below rebuilds
    // the scene. The last check therefore asks for the controller and its pictures again.
    const auto& backgrounds = play.Controller().fondosDisponibles;
    EXPECT_EQ(play.Controller().fondoRenderer->sprite, backgrounds.Get(2));
    // Index 2 is left out because it is the picture on screen, the one that has to be held.
    for (std::size_t i : {0u, 1u, 3u})
        EXPECT_FALSE(backgrounds.Held(i)) << "picture " << i << " is kept off screen";
    EXPECT_EQ(play.Controller().fondoRenderer->sortingOrder, -1000);
    // What is stored is the index, not the identifier. The fallback -1 belongs to no picture, so a
    // missing entry fails here.
    EXPECT_EQ(Preferences::GetInt(GameController::PREF_FONDO_KEY, -1), 2);
    EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
    EXPECT_TRUE(play.TheGame().IsPaused());

    play.Driver().Restart();
    play.Driver().Step();
    EXPECT_EQ(play.Controller().fondoRenderer->sprite, play.Controller().fondosDisponibles.Get(2));
}

// The choices on screen whose tick shows.
std::vector<std::string> Marked(const DialogFlow& play) {
    std::vector<std::string> ids;
    for (const std::string& id : play.Choices()) {
        // A button may have no mark, or have one that is hidden by itself or by a parent. Both
        // count as unmarked.
        const Engine::Ui::Image* mark = play.ChoiceButton(id)->Mark();
        if (mark && mark->Object().ActiveInHierarchy())
            ids.push_back(id);
    }
    return ids;
}

TEST(PauseMenuFlow, TheChooserMarksThePictureOnScreenAndNoOtherMenuKeepsTheMark) {
    DialogFlow play;
    Paused(play);
    ASSERT_TRUE(play.Choose("backgrounds"));
    play.Driver().Step();
    // Nothing has been chosen yet, so the first picture is the one on screen.
    EXPECT_EQ(Marked(play), std::vector<std::string>{"background1"});

    ASSERT_TRUE(play.Choose("background3"));
    play.Driver().Step();
    ASSERT_TRUE(play.Showing("game-paused", PauseChoices));
    EXPECT_EQ(Marked(play), std::vector<std::string>{}) << "the pooled buttons lost the mark";

    ASSERT_TRUE(play.Choose("backgrounds"));
    play.Driver().Step();
    // The whole list is compared, so the mark must have moved: a tick left on "background1" would
    // fail as well.
    EXPECT_EQ(Marked(play), std::vector<std::string>{"background3"});
    // The pause menu takes most of the same buttons back from the pool.
    ASSERT_TRUE(play.Choose("close"));
    play.Driver().Step();
    ASSERT_TRUE(play.Showing("game-paused", PauseChoices));
    EXPECT_EQ(Marked(play), std::vector<std::string>{});
}

TEST(PauseMenuFlow, AStoredBackgroundOutsideThePicturesIsLimitedToTheFirstOrLast) {
    struct Case {
        std::int32_t stored;
        std::size_t shown;
    };
    // Four pictures give the indices 0 to 3: 9 comes down to 3, -1 goes up to 0, and 1 is in range
    // and stays as it is.
    for (const Case c : {Case{9, 3}, Case{-1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.stored);
        DialogFlow play;
        // Written straight to the preferences, since the chooser offers no such index. The scene
        // was already built when the flow was constructed, so the value is tried out by
        // restarting.
        Preferences::SetInt(GameController::PREF_FONDO_KEY, c.stored);
        Preferences::Flush();
        play.Driver().Restart();
        play.Driver().Step();
        EXPECT_EQ(play.Controller().fondoRenderer->sprite,
                  play.Controller().fondosDisponibles.Get(c.shown));
    }
}

TEST(PauseMenuFlow, AFifthBackgroundIsOfferedUnderAnIdentifierWithoutText) {
    DialogFlow play;
    Paused(play);
    auto& backgrounds = play.Controller().fondosDisponibles;
    std::vector<Engine::LazySprites::Maker> five;
    // Each maker captures its own copy of the four-picture list, taken before the controller's
    // list is replaced below, so it does not refer back to the list it becomes part of. The fifth
    // picture repeats the first: 4 % 4 is 0.
    for (std::size_t i = 0; i < 5; ++i)
        five.emplace_back([four = backgrounds, i] { return four.Get(i % 4); });
    backgrounds = Engine::LazySprites(std::move(five));

    ASSERT_TRUE(play.Choose("backgrounds"));

    // Five pictures and "close" make six choices, which puts the fifth picture at index 4, just
    // before "close".
    ASSERT_EQ(play.Choices().size(), 6u);
    EXPECT_EQ(play.Choices()[4], "background-5");
    EXPECT_EQ(play.LabelOf("background-5"), "<null>");
}

// Menus that cannot show their next step bring the pause menu back rather than leaving a
// stopped game with no menu to leave it by.
TEST(PauseMenuFlow, WithoutSettingsOrBackgroundsThePauseMenuComesBack) {
    // `remove` takes away what the choice needs. It runs once the pause menu is open, so the
    // choice is still there to be made.
    struct Case {
        const char* what;
        const char* choice;
        std::function<void(GameController&)> remove;
    };
    const Case cases[] = {
        {"no settings dialog", "settings", [](GameController& c) { c.settingsView = nullptr; }},
        {"no backgrounds", "backgrounds", [](GameController& c) { c.fondosDisponibles = {}; }},
        {"no background renderer", "backgrounds",
         [](GameController& c) { c.fondoRenderer = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFlow play;
        Paused(play);
        c.remove(play.Controller());

        ASSERT_TRUE(play.Choose(c.choice));
        play.Driver().Step();

        EXPECT_TRUE(play.Showing("game-paused", PauseChoices));
        EXPECT_TRUE(play.TheGame().IsPaused());
    }
}

} // namespace
} // namespace Stackfall::Testing
