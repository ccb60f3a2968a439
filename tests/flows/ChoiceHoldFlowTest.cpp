// The dialogs that take the place of play (game over, level complete, play offline) ignore
// the presses of the first moments, which were meant for the game: a key, a pad button or a
// tap chooses nothing then, and chooses as ever once the moment has passed.
#include "tests/flows/DialogFlow.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::Key;

// Just under the hold, in frames of the driver's 60 per second.
constexpr int FramesWithinTheHold = 15;

// A tap where the choice is; a frame passes all the same when it is gone.
void Tap(DialogFlow& play, std::string_view choice) {
    View::AlertButtonView* button = play.ChoiceButton(choice);
    if (!button || !button->Rect() || !play.ClickObject(button->Rect()->Object()))
        play.Driver().Step();
}

struct HoldCase {
    const char* what;
    std::function<void(DialogFlow&)> bringDialog;
    const char* title;
    std::vector<std::string> choices;
    std::function<void(DialogFlow&)> press; // what the player goes on pressing
    std::function<bool(DialogFlow&)> chosen;
};

TEST(ChoiceHoldFlow, PressesRightAfterADialogReplacesPlayChooseNothing) {
    const HoldCase cases[] = {
        {"game over, Space hammered for a hard drop",
         [](DialogFlow& p) { p.LoseLastLife(); },
         "game-finished",
         {"extra-life", "play-again"},
         [](DialogFlow& p) { p.Driver().TapKey(Key::Space); },
         // The focused "extra-life".
         [](DialogFlow& p) { return p.Ads().ShowCount() == 1 && p.Controller().waitingForAd; }},
        {"game over, the pad's A",
         [](DialogFlow& p) { p.LoseLastLife(); },
         "game-finished",
         {"extra-life", "play-again"},
         [](DialogFlow& p) { p.Driver().TapKey(Key::GamepadA); },
         [](DialogFlow& p) { return p.Ads().ShowCount() == 1; }},
        {"level complete, a tap on next-level",
         [](DialogFlow& p) { p.EndLevel(700); },
         "level-complete",
         {"next-level", "restart-level"},
         [](DialogFlow& p) { Tap(p, "next-level"); },
         [](DialogFlow& p) {
             return !p.AlertShown() && p.Ads().Shown() &&
                    p.Ads().Shown()->Format() == Engine::Ads::AdFormat::Interstitial;
         }},
        {"play offline at start-up, Return",
         [](DialogFlow& p) {
             p.Driver().SetReachability(Engine::NetworkReachability::NotReachable);
             p.Driver().Restart(Engine::Testing::RestartKind::AfterKill);
             p.flow.Started();
         },
         "play-offline",
         {"yes", "no"},
         [](DialogFlow& p) { p.Driver().TapKey(Key::Return); },
         // The focused "yes".
         [](DialogFlow& p) { return !p.AlertShown() && !p.TheGame().IsPaused(); }},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogFlow play;
        play.flow.Started();
        c.bringDialog(play);
        ASSERT_TRUE(play.Showing(c.title, c.choices)) << play.Title();
        const long long shownAt = Engine::Time::FrameCount();

        while (Engine::Time::FrameCount() - shownAt < FramesWithinTheHold)
            c.press(play);
        EXPECT_TRUE(play.Showing(c.title, c.choices)) << "a press from play chose";
        EXPECT_FALSE(c.chosen(play));

        play.Driver().StepSeconds(0.2);
        c.press(play);
        EXPECT_TRUE(c.chosen(play)) << "a press after the hold chose nothing";
    }
}

} // namespace
} // namespace Stackfall::Testing
