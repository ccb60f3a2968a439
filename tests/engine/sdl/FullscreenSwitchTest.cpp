// Who takes the window to full screen and back, for every state and desktop.
#include "engine/sdl/FullscreenSwitch.h"

#include <gtest/gtest.h>

using namespace Engine;
using Holder = FullscreenSwitch::Holder;
using Step = FullscreenSwitch::Step;

// Feeds FullscreenSwitch::Next a table of who holds full screen now and what is known of an X11
// window manager, and checks the step that comes back. The flag decides only when nobody holds it:
// a definite false gives OwnEnter, while true and nullopt both give SdlEnter. On leaving, the
// holder alone decides.
TEST(FullscreenSwitchTest, OwnFullScreenOnlyOnX11WithoutAWindowManagerAndLeftTheWayEntered) {
    struct Case {
        const char* name;
        Holder now;
        std::optional<bool> x11WindowManager;
        Step step;
    };
    const Case cases[] = {
        {"X11 with a window manager", Holder::None, true, Step::SdlEnter},
        {"X11 without one", Holder::None, false, Step::OwnEnter},
        {"another driver, or the check failed", Holder::None, std::nullopt, Step::SdlEnter},
        {"SDL's full screen", Holder::Sdl, false, Step::SdlLeave},
        {"SDL's, no driver check on leaving", Holder::Sdl, std::nullopt, Step::SdlLeave},
        {"our own, a manager started since", Holder::Own, true, Step::OwnLeave},
        {"our own", Holder::Own, false, Step::OwnLeave},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullscreenSwitch::Next(c.now, c.x11WindowManager), c.step) << c.name;
}
