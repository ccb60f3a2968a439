// The settings' second page on the play scene: reached from the settings and back to them, and
// its options changed by pointer and by keys.
#include "tests/flows/DialogFlow.h"

#include "Script/Model/Settings.h"
#include "Script/View/DialogNavigator.h"
#include "Script/View/OptionsView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "scene/content/Languages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::Key;
using Model::Settings;
using View::OptionsView;

// Tests keep this reference while the page is closed and opened again, so they rely on one page
// object being hidden and shown, not rebuilt.
OptionsView& Options(DialogFlow& play) {
    return *play.SettingsDialog().optionsView;
}
// Asks for the state within the hierarchy, so a page whose parent is hidden counts as not shown.
bool Shown(const Engine::Component& c) {
    return c.Object().ActiveInHierarchy();
}
// Looked up afresh on each call; callers compare the result by address with a control's own
// object.
Engine::SceneObject* Focused(DialogFlow& play) {
    return play.Driver().Find<View::DialogNavigator>("DialogNavigator")->Focused();
}

// Starts the game itself, so it needs a DialogFlow that has not been started. It goes in through
// the pause menu and the settings, and uses EXPECT because a function that returns a value cannot
// use ASSERT. The same object comes back, so the call can stand inside another expression.
DialogFlow& OnSecondPage(DialogFlow& play) {
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    EXPECT_TRUE(play.Choose("settings"));
    EXPECT_TRUE(play.ClickObject(play.SettingsDialog().moreButton->Object()));
    return play;
}

TEST(MoreOptionsFlow, TheSecondPageComesFromTheSettingsAndGoesBackToThem) {
    DialogFlow play;
    OnSecondPage(play);
    EXPECT_TRUE(Shown(Options(play)));
    EXPECT_FALSE(play.SettingsShown());
    OptionsView& o = Options(play);
    // These are the starting values that the other tests count from: a delay of 180 ms reads as
    // 0.18 s, and an interval of 70 ms as 0.07 s.
    EXPECT_EQ(o.steppers[OptionsView::KeyRepeatDelay].value->text, "0.18 s");
    EXPECT_EQ(o.steppers[OptionsView::KeyRepeatInterval].value->text, "0.07 s");
    EXPECT_EQ(o.steppers[OptionsView::MusicVolume].value->text, "100%");
    EXPECT_EQ(o.steppers[OptionsView::EffectsVolume].value->text, "100%");
    EXPECT_FALSE(o.blockPatternsToggle->IsOn());
    // One step is 20 ms, so 0.18 s becomes the 0.16 s expected after the page is opened again.
    ASSERT_TRUE(play.ClickObject(o.steppers[OptionsView::KeyRepeatDelay].less->Object()));
    ASSERT_TRUE(play.ClickObject(o.blockPatternsToggle->Object()));

    // Escape takes the back button; the settings' close then brings the pause menu.
    play.Driver().TapKey(Key::Escape);
    EXPECT_FALSE(Shown(o));
    EXPECT_TRUE(play.SettingsShown());
    ASSERT_TRUE(play.ClickObject(play.SettingsDialog().closeButton->Object()));
    EXPECT_TRUE(play.AlertShown());
    EXPECT_EQ(play.Title(), play.Text("game-paused"));
    EXPECT_TRUE(play.TheGame().IsPaused());
    // Walking through the pages must not let go of the pause that the menu began.
    EXPECT_FALSE(play.PieceFalls());

    // Shown again, the page reads what is stored.
    ASSERT_TRUE(play.Choose("settings"));
    ASSERT_TRUE(play.ClickObject(play.SettingsDialog().moreButton->Object()));
    EXPECT_EQ(o.steppers[OptionsView::KeyRepeatDelay].value->text, "0.16 s");
    EXPECT_TRUE(o.blockPatternsToggle->IsOn());
}

TEST(MoreOptionsFlow, EachControlWritesItsSettingAndShowsTheNewValue) {
    struct Case {
        const char* name;
        // Returns the common base of buttons and switches, so one loop can click either kind.
        std::function<Engine::Ui::Selectable*(OptionsView&)> control;
        std::function<std::int32_t()> read; // a switch reads as 0 or 1
        std::int32_t after;
        const char* shown; // the stepper's value after the click; null for a switch
        // Read only when a shown text is given, so the rows for switches can leave it at its
        // default.
        OptionsView::StepperIndex stepper = OptionsView::KeyRepeatDelay;
    };
    // Turns a getter of bool into one of int32 so that switches fit the same field as the
    // steppers. The inner lambda copies the function pointer, since the parameter is gone by the
    // time it is called.
    const auto flag = [](bool (*read)()) { return [read] { return std::int32_t(read()); }; };
    // Each expected value is one click from the starting value: 180 ms goes to 160 or 200, 70 ms
    // to 60 or 80, and a volume of 100 to 90. Music up already stands at its upper limit and has
    // to stay at 100.
    const Case cases[] = {
        {"key delay down",
         [](OptionsView& o) { return o.steppers[OptionsView::KeyRepeatDelay].less; },
         Settings::KeyRepeatDelayMs, 160, "0.16 s", OptionsView::KeyRepeatDelay},
        {"key delay up",
         [](OptionsView& o) { return o.steppers[OptionsView::KeyRepeatDelay].more; },
         Settings::KeyRepeatDelayMs, 200, "0.20 s", OptionsView::KeyRepeatDelay},
        {"key repeat down",
         [](OptionsView& o) { return o.steppers[OptionsView::KeyRepeatInterval].less; },
         Settings::KeyRepeatIntervalMs, 60, "0.06 s", OptionsView::KeyRepeatInterval},
        {"key repeat up",
         [](OptionsView& o) { return o.steppers[OptionsView::KeyRepeatInterval].more; },
         Settings::KeyRepeatIntervalMs, 80, "0.08 s", OptionsView::KeyRepeatInterval},
        {"music down", [](OptionsView& o) { return o.steppers[OptionsView::MusicVolume].less; },
         Settings::MusicVolume, 90, "90%", OptionsView::MusicVolume},
        {"music up stays at the most",
         [](OptionsView& o) { return o.steppers[OptionsView::MusicVolume].more; },
         Settings::MusicVolume, 100, "100%", OptionsView::MusicVolume},
        {"effects down", [](OptionsView& o) { return o.steppers[OptionsView::EffectsVolume].less; },
         Settings::EffectsVolume, 90, "90%", OptionsView::EffectsVolume},
        {"fast down key", [](OptionsView& o) { return o.fastSoftDropToggle; },
         flag(Settings::FastSoftDrop), 1, nullptr},
        {"block patterns", [](OptionsView& o) { return o.blockPatternsToggle; },
         flag(Settings::BlockPatterns), 1, nullptr},
        {"high-contrast shadow", [](OptionsView& o) { return o.contrastShadowToggle; },
         flag(Settings::HighContrastShadow), 1, nullptr},
        // Off by default away from a desktop window, as in the headless test scene.
        {"pause when away", [](OptionsView& o) { return o.focusPauseToggle; },
         flag(Settings::PauseOnFocusLoss), 1, nullptr},
        {"gestures", [](OptionsView& o) { return o.gesturesToggle; }, flag(Settings::Gestures), 1,
         nullptr},
        {"centre turning", [](OptionsView& o) { return o.centreTurningToggle; },
         flag(Settings::CentreTurning), 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new play for each case, so that clicks do not add up: both delay rows count from 180,
        // and the second would otherwise end at 180 again, not at 200.
        DialogFlow play;
        OnSecondPage(play);
        OptionsView& o = Options(play);
        ASSERT_TRUE(play.ClickObject(c.control(o)->Object()));
        // The stored setting and the page are checked separately, as a control could update one
        // and leave the other behind.
        EXPECT_EQ(c.read(), c.after);
        if (c.shown) {
            EXPECT_EQ(o.steppers[c.stepper].value->text, c.shown);
        } else {
            // The cast holds only because each row without a shown text returns a switch; a
            // stepper's button listed with null would be cast to the wrong type.
            EXPECT_EQ(static_cast<Engine::Ui::Toggle*>(c.control(o))->IsOn(), c.after == 1);
        }
        EXPECT_TRUE(Shown(o));
    }
}

TEST(MoreOptionsFlow, TheSecondPageIsUsableByKeysAlone) {
    DialogFlow play;
    // OnSecondPage is not used here because it clicks "more options" with the pointer, and this
    // test has to reach that button by keys.
    play.flow.Started();
    play.Controller().OnPauseButtonTap();
    ASSERT_TRUE(play.Choose("settings"));
    // Down past the six controls above "more options" on the first page, and in.
    for (int i = 0; i < 6; ++i)
        play.Driver().TapKey(Key::Down);
    // A control added or removed above the button makes the six presses end elsewhere; stopping
    // here shows that before Return acts on the wrong control.
    ASSERT_EQ(Focused(play), &play.SettingsDialog().moreButton->Object());
    play.Driver().TapKey(Key::Return);
    ASSERT_TRUE(Shown(Options(play)));
    auto& o = Options(play);
    // The page opens with the focus on its first stepper's "-", so a single Right is enough to
    // reach "+".
    ASSERT_EQ(Focused(play), &o.steppers[OptionsView::KeyRepeatDelay].less->Object());
    play.Driver().TapKey(Key::Right); // to "+"
    play.Driver().TapKey(Key::Return);
    // One step up from 180 ms, checked in the store and then on the page.
    EXPECT_EQ(Settings::KeyRepeatDelayMs(), 200);
    EXPECT_EQ(o.steppers[OptionsView::KeyRepeatDelay].value->text, "0.20 s");

    // Back by the pad: the focus is on "more options" again, one Down from close.
    play.Driver().TapKey(Key::GamepadB);
    ASSERT_TRUE(play.SettingsShown());
    // The focus returns to the button that opened the page, not to the top of the settings.
    EXPECT_EQ(Focused(play), &play.SettingsDialog().moreButton->Object());
    play.Driver().TapKey(Key::Down);
    EXPECT_EQ(Focused(play), &play.SettingsDialog().closeButton->Object());
}

// The last two switches, after every other control of the page: reached by Down, switched by
// Return and by the pad's A.
TEST(MoreOptionsFlow, TheHandlingSwitchesAreReachedByKeysAndPad) {
    DialogFlow play;
    OnSecondPage(play);
    auto& o = Options(play);
    // Walks until the switch has the focus, so controls added before it do not break the test. The
    // limit of 20 presses ends the loop if the focus never arrives, and the assertion after it
    // reports that.
    for (int i = 0; i < 20 && Focused(play) != &o.gesturesToggle->Object(); ++i)
        play.Driver().TapKey(Key::Down);
    ASSERT_EQ(Focused(play), &o.gesturesToggle->Object());
    play.Driver().TapKey(Key::Return);
    EXPECT_TRUE(Settings::Gestures());
    // Switching leaves the focus where it was, so one Down leads straight to the neighbouring
    // switch.
    play.Driver().TapKey(Key::Down);
    ASSERT_EQ(Focused(play), &o.centreTurningToggle->Object());
    play.Driver().TapKey(Key::GamepadA);
    EXPECT_TRUE(Settings::CentreTurning());
    EXPECT_TRUE(o.centreTurningToggle->IsOn());
    play.Driver().TapKey(Key::Down);
    // The back button follows the last switch, so a player without a pointer can leave the page
    // from here.
    EXPECT_EQ(Focused(play), &o.backButton->Object());
}

// Seconds and percentages as each language writes them.
TEST(MoreOptionsFlow, ValuesAreWrittenTheLanguagesWay) {
    struct Case {
        // Only labels the trace; the flag below is what selects the texts.
        const char* language;
        bool spanish;
        const char* seconds;
        const char* percent;
    };
    for (const Case c :
         {Case{"en", false, "0.18 s", "100%"}, Case{"es", true, "0,18 s", "100 %"}}) {
        SCOPED_TRACE(c.language);
        // The English case runs with these options unchanged; the Spanish one replaces the texts
        // before the play is built from them.
        auto options = SeededPlay();
        if (c.spanish)
            options.localization = Content::Languages::TextsFor("es");
        DialogFlow play(true, {}, options);
        OptionsView& o = Options(OnSecondPage(play));
        // Spanish takes a decimal comma, and a space before the percent sign, so both the number
        // and the pattern around it have to follow the language.
        EXPECT_EQ(o.steppers[OptionsView::KeyRepeatDelay].value->text, c.seconds);
        EXPECT_EQ(o.steppers[OptionsView::MusicVolume].value->text, c.percent);
    }
}

} // namespace
} // namespace Stackfall::Testing
