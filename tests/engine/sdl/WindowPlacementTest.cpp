// WindowPlacement::Choose: the remembered window, the command line and today's displays.
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Engine::ScreenRect;
using Engine::WindowPlacement;

// Checks how WindowPlacement::Choose settles on an opening window from a remembered placement, a
// command line request, a default size and the list of displays. Size is settled first and
// position after it: a remembered size that no longer fits gives way to the default, and a
// position is kept only if the whole window then lies on one display. The helpers below build both
// the remembered and the expected placements, and the last test repeats the rules at the limits of
// int.
constexpr int DefaultW = 540;
constexpr int DefaultH = 960;

// Takes the position first, as the tables read, while the aggregate itself starts with the size.
WindowPlacement At(int x, int y, int w, int h, bool fullscreen = false) {
    return {w, h, x, y, fullscreen};
}
// Having no position is how a placement says that the window is to be centred.
WindowPlacement Centred(int w, int h, bool fullscreen = false) {
    return {w, h, std::nullopt, std::nullopt, fullscreen};
}
WindowPlacement Maximized(WindowPlacement placement) {
    placement.maximized = true;
    return placement;
}

// A request has a width, a height and a full screen flag. A requested size replaces the remembered
// one without being checked against the displays, and clears remembered full screen and maximised
// unless full screen is requested too.
TEST(WindowPlacement, RemembersWhatStillFitsAndFallsBackOtherwise) {
    const std::vector<ScreenRect> oneHd = {{0, 0, 1920, 1080}};
    // A 1920 x 1080 display with a 1280 x 1024 one to its right, a little lower.
    const std::vector<ScreenRect> two = {{0, 0, 1920, 1080}, {1920, 100, 1280, 1024}};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> remembered;
        WindowPlacement::Request request;
        std::vector<ScreenRect> displays;
        WindowPlacement expected;
    };
    // The far edge may touch the display's edge: 0 + 1920 fits in 1920, but 1500 + 800 = 2300 does
    // not, so that window keeps its size and is centred. With two displays, 1500 to 2300 crosses
    // the border at 1920 and neither holds it whole. A size that is dropped takes its position
    // along, while the full screen and maximised flags survive.
    const Case cases[] = {
        {"nothing remembered", std::nullopt, {}, oneHd, Centred(DefaultW, DefaultH)},
        {"remembered window", At(100, 50, 800, 600), {}, oneHd, At(100, 50, 800, 600)},
        {"exactly the display", At(0, 0, 1920, 1080), {}, oneHd, At(0, 0, 1920, 1080)},
        {"remembered full screen",
         At(100, 50, 800, 600, true),
         {},
         oneHd,
         At(100, 50, 800, 600, true)},
        {"remembered without a position", Centred(800, 600), {}, oneHd, Centred(800, 600)},
        {"too wide for the display now",
         At(0, 0, 2560, 1080),
         {},
         oneHd,
         Centred(DefaultW, DefaultH)},
        {"too wide, still full screen",
         At(0, 0, 2560, 1440, true),
         {},
         oneHd,
         Centred(DefaultW, DefaultH, true)},
        {"too small to play in", At(10, 10, 100, 600), {}, oneHd, Centred(DefaultW, DefaultH)},
        {"a display that is gone", At(2000, 200, 800, 600), {}, oneHd, Centred(800, 600)},
        {"hanging over the edge", At(1500, 50, 800, 600), {}, oneHd, Centred(800, 600)},
        {"above the top", At(100, -20, 800, 600), {}, oneHd, Centred(800, 600)},
        {"on the second display", At(2000, 200, 800, 600), {}, two, At(2000, 200, 800, 600)},
        {"across both displays", At(1500, 200, 800, 600), {}, two, Centred(800, 600)},
        {"fits the larger display only", At(0, 0, 1900, 1000), {}, two, At(0, 0, 1900, 1000)},
        {"no display reported", At(0, 0, 800, 600), {}, {}, Centred(DefaultW, DefaultH)},
        {"--size wins, position kept",
         At(100, 50, 800, 600),
         {1000, 600, false},
         oneHd,
         At(100, 50, 1000, 600)},
        {"--size wins, window now hangs over",
         At(1000, 50, 800, 600),
         {1000, 600, false},
         oneHd,
         Centred(1000, 600)},
        {"--size opens a window",
         At(100, 50, 800, 600, true),
         {1000, 600, false},
         oneHd,
         At(100, 50, 1000, 600)},
        {"--size larger than the display is asked for",
         std::nullopt,
         {3840, 2160, false},
         oneHd,
         Centred(3840, 2160)},
        {"remembered maximised",
         Maximized(At(100, 50, 800, 600)),
         {},
         oneHd,
         Maximized(At(100, 50, 800, 600))},
        {"maximised, its size gone",
         Maximized(At(0, 0, 2560, 1080)),
         {},
         oneHd,
         Maximized(Centred(DefaultW, DefaultH))},
        {"--size is not maximised",
         Maximized(At(100, 50, 800, 600)),
         {1000, 600, false},
         oneHd,
         At(100, 50, 1000, 600)},
        {"--fullscreen wins",
         At(100, 50, 800, 600),
         {std::nullopt, std::nullopt, true},
         oneHd,
         At(100, 50, 800, 600, true)},
        {"--fullscreen, nothing remembered",
         std::nullopt,
         {std::nullopt, std::nullopt, true},
         oneHd,
         Centred(DefaultW, DefaultH, true)},
        {"--size and --fullscreen",
         At(100, 50, 800, 600),
         {1000, 600, true},
         oneHd,
         At(100, 50, 1000, 600, true)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(WindowPlacement::Choose(k.remembered, k.request, DefaultW, DefaultH, k.displays),
                  k.expected)
            << k.what;
}

// Adding a size to a place near the largest int would overflow a signed int, which is undefined
// behaviour, so the fit has to be worked out without such a sum.
TEST(WindowPlacement, APlaceOrSizeFarOffEveryDisplayOpensCentred) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    // A display left of and above the first one, so that negative places are real places.
    const std::vector<ScreenRect> displays = {{0, 0, 1920, 1080}, {-1280, -1024, 1280, 1024}};
    // In the last row the place itself is in range but its far corner is not: Most - 700 + 800 is
    // 100 past the largest int, and so is Most - 500 + 600. The size fits a display in every row,
    // so only the place is dropped.
    const std::pair<const char*, WindowPlacement> remembered[] = {
        {"x at the largest int", At(Most, 50, 800, 600)},
        {"y at the largest int", At(100, Most, 800, 600)},
        {"x at the smallest int", At(Least, 50, 800, 600)},
        {"both at the smallest int", At(Least, Least, 800, 600)},
        {"just short of the largest int", At(Most - 700, Most - 500, 800, 600)},
    };
    for (const auto& [what, place] : remembered)
        EXPECT_EQ(WindowPlacement::Choose(place, {}, DefaultW, DefaultH, displays),
                  Centred(800, 600))
            << what;
    // Here the size fits no display, so the default replaces it wherever the window was.
    const std::pair<const char*, WindowPlacement> huge[] = {
        {"the largest size", At(0, 0, Most, Most)},
        {"the largest size at the largest place", At(Most, Most, Most, Most)},
        {"the largest size at the smallest place", At(Least, Least, Most, Most)},
    };
    for (const auto& [what, place] : huge)
        EXPECT_EQ(WindowPlacement::Choose(place, {}, DefaultW, DefaultH, displays),
                  Centred(DefaultW, DefaultH))
            << what;
    // The requested width is the one that counts for the fit, so the sum at risk is Most + 1000.
    // The place is dropped and the requested size stays.
    EXPECT_EQ(WindowPlacement::Choose(At(Most, 0, 800, 600), {1000, 600, false}, DefaultW, DefaultH,
                                      displays),
              Centred(1000, 600))
        << "--size with a remembered place far off";
}

} // namespace
