// Screens that wait for the player settle into one picture: once a dialog has come in, the
// frames a window would draw stop, so an idle game does not redraw itself every frame.
#include "tests/flows/DialogFlow.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

TEST(IdleScreenFlow, AWaitingDialogStopsTheRedrawing) {
    struct Case {
        const char* name;
        std::function<void(DialogFlow&)> open;
    };
    const Case cases[] = {
        {"pause menu", [](DialogFlow& play) { play.Controller().OnPauseButtonTap(); }},
        {"game over", [](DialogFlow& play) { play.LoseLastLife(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFlow play;
        play.flow.Started();
        play.Driver().StepSeconds(1);
        c.open(play);
        play.Driver().StepSeconds(3); // the dialog's entrance and the last effects
        const long long settled = play.Driver().Backend().DrawnFrames();
        play.Driver().StepSeconds(2);
        EXPECT_EQ(play.Driver().Backend().DrawnFrames(), settled);
        EXPECT_GE(play.Driver().Backend().PresentedFrames(), settled + 110)
            << "the scene still runs its frames";
    }
}

} // namespace
} // namespace Stackfall::Testing
