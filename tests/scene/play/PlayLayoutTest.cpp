// PlayLayout on screens from 320 x 480 to 3840 x 2160, narrow phones to wide monitors, with and
// without notches: every section inside the safe area, none over another, the play area
// centred, square cells, the dialogs' frame fitted and centred, the background covering the
// whole screen.
#include "scene/play/PlayLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::RectF;
using Engine::Vector2;
using Stackfall::PlayLayout;
using Arrangement = PlayLayout::Arrangement;

constexpr float Slack = 0.01f; // pixels of rounding

float Right(const RectF& r) {
    return r.x + r.w;
}
float Top(const RectF& r) {
    return r.y + r.h;
}

bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           Right(inner) <= Right(outer) + Slack && Top(inner) <= Top(outer) + Slack;
}

bool Overlap(const RectF& a, const RectF& b) {
    return a.x < Right(b) - Slack && b.x < Right(a) - Slack && a.y < Top(b) - Slack &&
           b.y < Top(a) - Slack;
}

RectF Union(const std::vector<RectF>& rects) {
    float left = rects[0].x, bottom = rects[0].y, right = Right(rects[0]), top = Top(rects[0]);
    for (const RectF& r : rects) {
        left = std::min(left, r.x);
        bottom = std::min(bottom, r.y);
        right = std::max(right, Right(r));
        top = std::max(top, Top(r));
    }
    return {left, bottom, right - left, top - bottom};
}

std::vector<std::pair<std::string, RectF>> Sections(const PlayLayout& l) {
    return {{"hearts", l.hearts},    {"pause", l.pauseButton}, {"board", l.boardFrame},
            {"panel", l.sidePanel},  {"left", l.buttons[0]},   {"down", l.buttons[1]},
            {"right", l.buttons[2]}, {"rotate", l.buttons[3]}};
}

// Everything the layout promises, for one screen.
void ExpectSoundLayout(const PlayLayout& l, Vector2 screen) {
    const RectF& safe = l.safeArea;
    const auto sections = Sections(l);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_TRUE(Inside(sections[i].second, safe))
            << sections[i].first << " leaves the safe area";
        for (std::size_t j = i + 1; j < sections.size(); ++j)
            EXPECT_FALSE(Overlap(sections[i].second, sections[j].second))
                << sections[i].first << " overlaps " << sections[j].first;
    }

    // Centred: the sections as a group (in landscape, the board's column between the button
    // corners) have as much room on the left as on the right, and nearly as much above as
    // below (the arrangement's own margins differ by a few reference pixels).
    std::vector<RectF> group;
    for (const auto& [name, rect] : sections)
        group.push_back(rect);
    if (l.arrangement == Arrangement::Landscape)
        group = {l.hearts, l.pauseButton, l.boardFrame, l.sidePanel};
    const RectF box = Union(group);
    EXPECT_NEAR(box.x - safe.x, Right(safe) - Right(box), 1.0f) << "not centred across";
    EXPECT_NEAR(box.y - safe.y, Top(safe) - Top(box), 25 * l.scale) << "not centred upright";

    // The board: square cells inside its frame, and a cell no bigger than the 1080 x 1920 one
    // scaled to the area.
    EXPECT_TRUE(Inside(l.board, l.boardFrame));
    EXPECT_NEAR(l.board.w / 10, l.board.h / 20, Slack);
    EXPECT_NEAR(l.CellSize(), 66 * l.scale, Slack);
    if (l.arrangement == Arrangement::Landscape) {
        EXPECT_GE(l.sidePanel.x, Right(l.boardFrame)) << "the panel is not beside the board";
        EXPECT_LT(l.sidePanel.y, Top(l.boardFrame));
    }

    // The dialogs' frame: the portrait reference shape, fitted into the safe area and centred.
    EXPECT_TRUE(Inside(l.dialogFrame, safe));
    EXPECT_NEAR(l.dialogFrame.w / l.dialogFrame.h, 1080.0f / 1920.0f, 1e-4);
    EXPECT_TRUE(std::abs(l.dialogFrame.w - safe.w) < 1 || std::abs(l.dialogFrame.h - safe.h) < 1);
    EXPECT_NEAR(l.dialogFrame.x - safe.x, Right(safe) - Right(l.dialogFrame), 1.0f);
    EXPECT_NEAR(l.dialogFrame.y - safe.y, Top(safe) - Top(l.dialogFrame), 1.0f);

    // A celebration while a dialog is open: inside the safe area and clear of the dialog's
    // panel (a tall one, as the level-complete dialog), unless the panel leaves no room at all.
    const float d = l.dialogScale;
    const RectF panel{l.dialogFrame.x + 90 * d, l.dialogFrame.y + 310 * d, 900 * d, 1300 * d};
    const PlayLayout::CelebrationSpot spot = l.CelebrationClearOf(panel);
    const Vector2 size{PlayLayout::CelebrationSize.x * spot.scale,
                       PlayLayout::CelebrationSize.y * spot.scale};
    const RectF celebration{spot.point.x - size.x / 2, spot.point.y - size.y / 2, size.x, size.y};
    EXPECT_GT(spot.scale, 0.2f * l.scale) << "the celebration shrank to nothing";
    EXPECT_LE(spot.scale, l.scale + Slack);
    EXPECT_TRUE(Inside(celebration, safe)) << "the celebration leaves the safe area";
    EXPECT_FALSE(Overlap(celebration, panel)) << "the celebration covers the dialog";

    // The background covers the whole screen, centred, cropped in one direction only.
    const RectF& bg = l.background;
    EXPECT_TRUE(Inside({0, 0, screen.x, screen.y}, bg)) << "the background leaves bars";
    EXPECT_NEAR(bg.x, screen.x - Right(bg), 1.0f);
    EXPECT_NEAR(bg.y, screen.y - Top(bg), 1.0f);
    EXPECT_TRUE(std::abs(bg.w - screen.x) < 1 || std::abs(bg.h - screen.y) < 1);
}

TEST(PlayLayout, EveryScreenGetsASoundLayout) {
    struct Case {
        const char* name;
        Vector2 screen;
        RectF safe;
        Arrangement arrangement;
    };
    const Case cases[] = {
        {"default window", {540, 960}, {0, 0, 540, 960}, Arrangement::Portrait},
        {"phone with bars", {1080, 1920}, {0, 100, 1080, 1720}, Arrangement::Portrait},
        {"full hd monitor", {1920, 1080}, {0, 0, 1920, 1080}, Arrangement::Landscape},
        {"21:9 monitor", {2560, 1080}, {0, 0, 2560, 1080}, Arrangement::Landscape},
        {"4k monitor", {3840, 2160}, {0, 0, 3840, 2160}, Arrangement::Landscape},
        {"notched phone", {1080, 2340}, {0, 63, 1080, 2157}, Arrangement::Portrait},
        {"notched phone on its side", {2340, 1080}, {100, 0, 2140, 1080}, Arrangement::Landscape},
        {"3:4 tablet", {1536, 2048}, {0, 0, 1536, 2048}, Arrangement::Portrait},
        {"4:3 tablet on its side", {2048, 1536}, {0, 0, 2048, 1536}, Arrangement::Landscape},
        {"smallest window", {320, 480}, {0, 0, 320, 480}, Arrangement::Portrait},
        {"9:21 phone", {1080, 2520}, {0, 0, 1080, 2520}, Arrangement::Portrait},
        {"21:9 window", {2520, 1080}, {0, 0, 2520, 1080}, Arrangement::Landscape},
        {"5:4 monitor", {1280, 1024}, {0, 0, 1280, 1024}, Arrangement::Landscape},
        {"square window", {1000, 1000}, {0, 0, 1000, 1000}, Arrangement::Portrait},
        {"safe area past the screen", {800, 600}, {-50, -50, 1000, 800}, Arrangement::Landscape},
        {"empty safe area", {600, 800}, {0, 0, 0, 0}, Arrangement::Portrait},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PlayLayout layout = PlayLayout::Compute(k.screen, k.safe);
        EXPECT_EQ(layout.arrangement, k.arrangement);
        EXPECT_TRUE(Inside(layout.safeArea, {0, 0, k.screen.x, k.screen.y}));
        ExpectSoundLayout(layout, k.screen);
    }
}

// The portrait screen the game was drawn for keeps its look: cells of 66 pixels, the board
// 30 pixels from the left edge, centred between the top bar and the buttons.
TEST(PlayLayout, TheReferenceScreenKeepsItsLook) {
    const PlayLayout layout = PlayLayout::Compute({1080, 1920}, {0, 0, 1080, 1920});
    EXPECT_FLOAT_EQ(layout.scale, 1);
    EXPECT_EQ(layout.boardFrame, (RectF{30, 336, 688, 1348}));
    // Level with the board's top; the best score's row below the lines makes it 862 tall.
    EXPECT_EQ(layout.sidePanel, (RectF{738, 822, 312, 862}));
    EXPECT_EQ(layout.pauseButton, (RectF{930, 1765, 120, 120}));
    EXPECT_EQ(layout.buttons[PlayLayout::Rotate], (RectF{830, 25, 220, 220}));
    EXPECT_EQ(layout.dialogFrame, (RectF{0, 0, 1080, 1920}));
}

// A background picture of another shape still covers the screen without bars.
TEST(PlayLayout, ABackgroundOfAnyShapeCoversTheScreen) {
    for (Vector2 picture : {Vector2{1080, 1920}, Vector2{1920, 1080}, Vector2{512, 512}}) {
        for (Vector2 screen : {Vector2{540, 960}, Vector2{2560, 1080}, Vector2{1536, 2048}}) {
            const PlayLayout layout =
                PlayLayout::Compute(screen, {0, 0, screen.x, screen.y}, picture);
            EXPECT_TRUE(Inside({0, 0, screen.x, screen.y}, layout.background));
            EXPECT_NEAR(layout.background.w / layout.background.h, picture.x / picture.y, 1e-3);
        }
    }
}

} // namespace
