// The STATISTICS screen on the play scene: reached from the pause menu by keyboard, gamepad,
// mouse and touch, it shows what the store holds, and its way back leads to the pause menu with
// the game still paused. An empty table says so, and the panel is as tall as what it shows.
#include "tests/flows/DialogFlow.h"
#include "tests/flows/StoredStatistics.h"

#include "Script/View/DialogNavigator.h"
#include "Script/View/StatisticsView.h"
#include "engine/ui/Button.h"
#include "scene/content/Languages.h"

#include <gtest/gtest.h>

#include <functional>

namespace Stackfall::Testing {
namespace {

using Engine::Key;
using View::StatisticsView;

const std::vector<std::string> PauseChoices = {"resume",      "new-game",   "settings",
                                               "backgrounds", "statistics", "controls"};

StatisticsView& Screen(DialogFlow& play) {
    return *play.Controller().statisticsView;
}

bool ScreenShown(DialogFlow& play) {
    return Screen(play).Object().ActiveInHierarchy();
}

// A missing label gives a text that no expectation holds, so it fails as a readable mismatch
// instead of a null dereference.
std::string Shown(const Engine::Ui::Label* label) {
    return label ? label->text : "<no label>";
}

// The canvases are laid out first, so the rect is the current one even if the object has only just
// been shown. A rect at (100, 40) that is 60 wide and 20 high gives (130, 50).
Engine::Vector2 CentreOf(DialogFlow& play, const Engine::SceneObject& object) {
    Engine::Ui::Canvas::UpdateAll(play.Driver().GetScene());
    const Engine::RectF r = Engine::Ui::Rect::Of(object)->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Press and release each get a frame of their own, so the scene sees the finger down before it
// sees it lifted. Both use the same finger id and the same point, taken before the press, so the
// touch is a tap and not a drag.
void Touch(DialogFlow& play, const Engine::SceneObject& object) {
    const Engine::Vector2 at = CentreOf(play, object);
    play.Driver().Backend().TouchBegin(1, at);
    play.Driver().Step();
    play.Driver().Backend().TouchEnd(1, at);
    play.Driver().Step();
}

// Moves the pause menu's focus down to "statistics" and presses it with `confirm`.
void ChooseByKeys(DialogFlow& play, Key confirm) {
    auto* navigator = play.Driver().Find<View::DialogNavigator>("DialogNavigator");
    // In a helper a failed ASSERT returns only to the caller. The test then stops at its own check
    // that the screen is shown.
    ASSERT_NE(navigator, nullptr);
    const auto* target = play.ChoiceButton("statistics");
    ASSERT_NE(target, nullptr);
    // The limit ends the loop if the focus never arrives. "statistics" is the fifth choice, so
    // from the top four presses are enough when each moves one entry down. If the limit is
    // reached, the confirm key goes to whatever has the focus, and the caller's check of the
    // screen fails.
    for (int moves = 0; moves < 8 && navigator->Focused() != &target->Button()->Object(); ++moves)
        play.Driver().TapKey(Key::Down); // the pad's D-pad and stick arrive as these too
    play.Driver().TapKey(confirm);
}

// One input device's route through the test: open the pause menu, choose the statistics, go back.
// They run in this order, and each relies on the state the one before it left.
struct Way {
    const char* name;
    std::function<void(DialogFlow&)> pause, choose, back;
};

// Keyboard and gamepad leave the screen by a key, mouse and touch by its close button, so both
// ways back are covered.
const Way Ways[] = {
    {"keyboard", [](DialogFlow& p) { p.Driver().TapKey(Key::Escape); },
     [](DialogFlow& p) { ChooseByKeys(p, Key::Return); },
     [](DialogFlow& p) { p.Driver().TapKey(Key::Escape); }},
    {"gamepad", [](DialogFlow& p) { p.Driver().TapKey(Key::GamepadStart); },
     [](DialogFlow& p) { ChooseByKeys(p, Key::GamepadA); },
     [](DialogFlow& p) { p.Driver().TapKey(Key::GamepadB); }},
    {"mouse", [](DialogFlow& p) { EXPECT_TRUE(p.Driver().Click("PauseButton")); },
     [](DialogFlow& p) { EXPECT_TRUE(p.Choose("statistics")); },
     [](DialogFlow& p) { EXPECT_TRUE(p.ClickObject(Screen(p).closeButton->Object())); }},
    {"touch", [](DialogFlow& p) { Touch(p, *p.Driver().Find("PauseButton")); },
     [](DialogFlow& p) { Touch(p, p.ChoiceButton("statistics")->Button()->Object()); },
     [](DialogFlow& p) { Touch(p, Screen(p).closeButton->Object()); }},
};

TEST(StatisticsScreenFlow, ReachedFromThePauseMenuShowsTheStoreAndLeadsBackToIt) {
    // A new DialogFlow for each way, so no route starts from a menu or a focus that an earlier one
    // left behind.
    for (const Way& way : Ways) {
        SCOPED_TRACE(way.name);
        DialogFlow play;
        // Stored before the scene starts, so that the game loads these numbers as if an earlier
        // run had left them. The table is full, so every row has something to show.
        StoredStatistics::Store(Model::BestScores::Capacity);
        play.flow.Started();
        play.Driver().StepSeconds(0.5);

        way.pause(play);
        ASSERT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();
        way.choose(play);
        ASSERT_TRUE(ScreenShown(play));
        // The pause menu must give way to the screen rather than stay open with it, while the game
        // remains paused.
        EXPECT_FALSE(play.AlertShown());
        EXPECT_TRUE(play.TheGame().IsPaused());

        // The stored totals, this game counted as begun; the time played is the stored time
        // and the half second before the pause.
        const StatisticsView& screen = Screen(play);
        // In the order of the view's own indices. A total added to the view needs its text here at
        // the same place: the array is sized by TotalCount, and an entry left out would be a null
        // pointer.
        const char* totals[StatisticsView::TotalCount] = {"42", "1234", "98765", "12",        "87",
                                                          "21", "6",    "3456",  "3 h 07 min"};
        for (std::size_t i = 0; i < StatisticsView::TotalCount; ++i)
            EXPECT_EQ(Shown(screen.totals[i]), totals[i]) << i;
        const auto& best = play.Controller().Stats().Best().Entries();
        // Must hold before the loop, which pairs row i of the screen with entry i of the store.
        // The game just begun has not scored its way into the full table, so the two line up
        // without a shift.
        ASSERT_EQ(best.size(), Model::BestScores::Capacity);
        for (std::size_t i = 0; i < best.size(); ++i) {
            const auto& cells = screen.tableRows[i].cells;
            EXPECT_TRUE(screen.tableRows[i].object->ActiveInHierarchy()) << i;
            EXPECT_EQ(Shown(cells[StatisticsView::Rank]), std::to_string(i + 1) + ".");
            EXPECT_EQ(Shown(cells[StatisticsView::Score]), std::to_string(best[i].score));
            EXPECT_EQ(Shown(cells[StatisticsView::Lines]), std::to_string(best[i].lines));
            EXPECT_EQ(Shown(cells[StatisticsView::Level]), std::to_string(best[i].level));
        }
        // The Spanish case in the last test expects the same row with day and month swapped and
        // padded to two digits.
        EXPECT_EQ(Shown(screen.tableRows[3].cells[StatisticsView::Date]), "4/10/2026");
        EXPECT_FALSE(screen.noScoresLine->ActiveInHierarchy());

        way.back(play);
        EXPECT_FALSE(ScreenShown(play));
        EXPECT_TRUE(play.Showing("game-paused", PauseChoices)) << play.Title();
        EXPECT_TRUE(play.TheGame().IsPaused());
        // Checks the pause by its effect as well as by the flag: leaving the screen must not set
        // the piece moving.
        EXPECT_FALSE(play.PieceFalls());
    }
}

// The best score of the totals counts the running game as it plays; so does the table, with
// the game in the place it would take if it ended now.
TEST(StatisticsScreenFlow, TheRunningGameCountsInTheBestScoreAndInTheTableAlike) {
    DialogFlow play;
    StoredStatistics::Store(Model::BestScores::Capacity);
    play.flow.Started();
    // High enough to beat the stored scores, so the running game must take the first row and push
    // the others down by one.
    play.TheGame().Score->SetValue(100000);
    play.Driver().Step();
    play.Controller().OnPauseButtonTap();
    ASSERT_TRUE(play.Choose("statistics"));

    const StatisticsView& screen = Screen(play);
    EXPECT_EQ(Shown(screen.totals[StatisticsView::BestScore]), "100000");
    EXPECT_EQ(Shown(screen.tableRows[0].cells[StatisticsView::Score]), "100000");
    // The store's first entry is expected in the second row, so the running game is added only to
    // what is shown and not to the stored table.
    EXPECT_EQ(Shown(screen.tableRows[1].cells[StatisticsView::Score]),
              std::to_string(play.Controller().Stats().Best().Entries()[0].score));
    // With the running game there are eleven candidates for ten places, so the lowest stored one
    // drops out and the last row stays in use.
    EXPECT_TRUE(screen.tableRows.back().object->ActiveInHierarchy()) << "still ten rows";
}

TEST(StatisticsScreenFlow, AnEmptyTableSaysSoOnAShorterPanelAndDatesFollowTheLanguage) {
    struct Case {
        const char* name;
        std::size_t bestGames;
        bool spanish;
        const char* fourthDate;
    };
    // Index 0 is the panel's height with the empty table, index 1 with the full one.
    float heights[2] = {};
    for (const Case c :
         {Case{"empty", 0, false, ""}, Case{"ten, in Spanish", 10, true, "10/04/2026"}}) {
        SCOPED_TRACE(c.name);
        auto options = SeededPlay();
        if (c.spanish)
            options.localization = Content::Languages::TextsFor("es");
        DialogFlow play(true, {}, options);
        StoredStatistics::Store(c.bestGames);
        play.flow.Started();
        play.Controller().OnPauseButtonTap();
        ASSERT_TRUE(play.Choose("statistics"));

        const StatisticsView& screen = Screen(play);
        // The line and the table's header exclude each other: exactly one of them shows, depending
        // on whether there are games.
        EXPECT_EQ(screen.noScoresLine->ActiveInHierarchy(), c.bestGames == 0);
        EXPECT_EQ(screen.tableHeader->ActiveInHierarchy(), c.bestGames > 0);
        std::size_t rows = 0;
        for (const auto& row : screen.tableRows)
            rows += row.object->ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(rows, c.bestGames);
        // The fourth row has a date only with more than three games, so the empty case's blank
        // date is never compared.
        if (c.bestGames > 3) {
            EXPECT_EQ(Shown(screen.tableRows[3].cells[StatisticsView::Date]), c.fourthDate);
        }
        EXPECT_EQ(Shown(screen.totals[StatisticsView::GamesPlayed]), "42");

        // The table's last line stays clear above the close button, which stays in the panel,
        // which stays on the screen.
        const Engine::SceneObject& last =
            c.bestGames > 0 ? *screen.tableRows[c.bestGames - 1].object : *screen.noScoresLine;
        // The panel's height depends on what it shows, so the layout must be brought up to date
        // before any of the three rects is read.
        Engine::Ui::Canvas::UpdateAll(play.Driver().GetScene());
        const Engine::RectF line = Engine::Ui::Rect::Of(last)->ScreenRect();
        const Engine::RectF close =
            Engine::Ui::Rect::Of(screen.closeButton->Object())->ScreenRect();
        const Engine::RectF panel = screen.panel->ScreenRect();
        // Here y grows upwards and a rect's y is its lower edge. With a button at y 100 that is 40
        // high, the last line must begin above 140.
        EXPECT_GT(line.y, close.y + close.h);
        EXPECT_GT(close.y, panel.y);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.y + panel.h, play.Driver().Backend().ScreenSize().y);
        // The comparison serves as the index: false is 0 for the empty table, true is 1 for the
        // full one.
        heights[c.bestGames > 0] = panel.h;
    }
    EXPECT_LT(heights[0], heights[1]) << "the empty table's panel is as tall as the full one";
}

} // namespace
} // namespace Stackfall::Testing
