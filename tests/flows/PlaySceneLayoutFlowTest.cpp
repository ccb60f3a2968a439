// The play screen follows a resize in the frame that sees the new size: the first frame drawn
// after it already shows the background over the whole window and the board where the layout
// for the new size puts it.
#include "PlayFlow.h"
#include "tests/flows/DialogFlow.h"

#include "Script/Model/TextID.h"
#include "Script/View/AlertView.h"
#include "Script/View/ControlsView.h"
#include "Script/View/OptionsView.h"
#include "Script/View/StatisticsView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include "engine/headless/HeadlessBackend.h"
#include "scene/content/Languages.h"
#include "scene/content/WordArt.h"
#include "scene/play/BoardArea.h"
#include "scene/play/PlayLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using Engine::RectF;
using Engine::Vector2;
using Stackfall::PlayLayout;
using Stackfall::Testing::PlayFlow;

// `r` (screen pixels, origin bottom-left) in window pixels (origin top-left).
RectF InWindow(RectF r, Vector2 screen) {
    // The bottom-left origin makes r.y the lower edge, so the upper edge is r.y + r.h, and its
    // distance from the top is the window's y. On a screen 1080 high, a rectangle at y 100 and 200
    // high lands at 1080 - 300 = 780. The x and both sizes stay the same.
    return {r.x, screen.y - (r.y + r.h), r.w, r.h};
}

// Each of the four values may be off by less than half a pixel, which leaves room for rounding in
// the layout and the drawing.
bool Near(const RectF& a, const RectF& b) {
    constexpr float tolerance = 0.5f;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.w - b.w) < tolerance && std::abs(a.h - b.h) < tolerance;
}

// Whether the last frame drew a quad of `texture` (any texture when null) at `where`.
bool Drew(const Engine::HeadlessBackend& backend, const Engine::Texture* texture, RectF where) {
    for (const auto& command : backend.LastFrame())
        if ((!texture || command.texture == texture) && Near(command.dst, where))
            return true;
    return false;
}

TEST(PlaySceneLayout, TheFirstFrameAfterAResizeShowsTheNewLayout) {
    PlayFlow flow;
    flow.Started();
    flow.driver.Step(3);
    // The first picture is the one shown when nothing is stored. Comparing texture pointers works
    // because the whole run shares one content object.
    const Engine::Texture* picture =
        Stackfall::Testing::SharedContent()->backgrounds.Get(0)->texture.get();
    // One scene goes through all three sizes, so each resize starts from the layout of the one
    // before, from wide to tall and back to very wide.
    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{540, 960}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        auto& backend = flow.driver.Backend();
        backend.SetScreenSize(screen);
        flow.driver.Step();

        // The expected places come from PlayLayout itself. The test is about the scene following
        // that layout in time, not about the layout's own numbers.
        const PlayLayout layout =
            PlayLayout::Compute(screen, {0, 0, screen.x, screen.y}, PlayLayout::ReferenceSize);
        EXPECT_TRUE(Drew(backend, picture, InWindow(layout.background, screen)))
            << "the background does not cover the new window";
        // The board's background: the frame less its rim.
        const float rim = (Stackfall::BoardArea::BoardBorder - 4) * layout.scale;
        const RectF& frame = layout.boardFrame;
        // The rim lies on both sides, so it comes off the width and the height twice.
        const RectF inside{frame.x + rim, frame.y + rim, frame.w - 2 * rim, frame.h - 2 * rim};
        // No texture is given, so a quad of any texture counts as long as it has this place and
        // size.
        EXPECT_TRUE(Drew(backend, nullptr, InWindow(inside, screen)))
            << "the board is not where the new layout puts it";
    }
}

// The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 10 and
// one starting at 10 are apart. Both must be measured from the same origin.
bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// While a level-complete or game-over dialog is up, every spark and word drawn over its panel
// is drawn before the panel (so the panel hides it), and the words are never over the panel,
// so they stay in sight; on a portrait and on a landscape screen.
TEST(PlaySceneLayout, CelebrationsNeverCoverAnOpenDialog) {
    using Stackfall::Testing::DialogFlow;
    // `words` says whether words have to be seen in this case. Where it is false none are
    // required, but any that appear are still checked.
    struct Case {
        const char* name;
        std::function<void(DialogFlow&)> end;
        bool words;
    };
    const Case cases[] = {
        {"level complete", [](DialogFlow& p) { p.EndLevel(700); }, true},
        {"game over", [](DialogFlow& p) { p.LoseLastLife(); }, false},
    };
    const auto content = Stackfall::Testing::SharedContent();
    // Holds the spark and the words, while `words` below holds the words alone. A quad found here
    // but not there is therefore a spark.
    std::set<const Engine::Texture*> effects{content->spark->texture.get()};
    for (const auto& word : content->words)
        effects.insert(word->texture.get());
    std::set<const Engine::Texture*> words;
    for (const auto& word : content->words)
        words.insert(word->texture.get());

    for (Vector2 screen : {Vector2{1080, 1920}, Vector2{1920, 1080}}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.name << " on " << screen.x << "x" << screen.y);
            DialogFlow play;
            play.Driver().Backend().SetScreenSize(screen);
            play.flow.Started();
            k.end(play);
            int effectQuads = 0, wordQuads = 0;
            // The dialog need not be up from the first of these frames. Those without it are
            // skipped and add nothing to the counts, so the counts show effects seen while the
            // dialog was open.
            for (int frame = 0; frame < 150; ++frame) {
                play.Driver().Step();
                if (!play.AlertShown())
                    continue;
                // Measured anew in every frame, so the check holds even if the panel moves or
                // changes size.
                const RectF panel = Engine::Ui::Rect::Of(play.Alert().Object())->WindowRect();
                const auto& drawn = play.Driver().Backend().LastFrame();
                // The panel's face: its first slice starts at the panel's top-left corner.
                std::size_t face = drawn.size();
                // Finds the first quad with the panel's texture at the panel's corner; `face`
                // stays at drawn.size() while there is none. The sizes are passed as zero so that
                // Near compares the corners only, as a slice is smaller than the whole panel.
                for (std::size_t i = 0; i < drawn.size() && face == drawn.size(); ++i)
                    if (drawn[i].texture == content->panel->texture.get() &&
                        Near({drawn[i].dst.x, drawn[i].dst.y, 0, 0}, {panel.x, panel.y, 0, 0}))
                        face = i;
                ASSERT_LT(face, drawn.size()) << "the dialog's panel was not drawn";
                // The list is in drawing order, so a quad with a lower index than `face` lies
                // under the panel.
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    if (!effects.contains(drawn[i].texture))
                        continue;
                    ++effectQuads;
                    const bool word = words.contains(drawn[i].texture);
                    // Counted before the overlap test, so effects that fly beside the panel count
                    // as seen too.
                    wordQuads += word ? 1 : 0;
                    if (!Overlap(drawn[i].dst, panel))
                        continue;
                    EXPECT_FALSE(word) << "a word over the dialog in frame " << frame;
                    EXPECT_LT(i, face) << "a spark over the dialog in frame " << frame;
                }
            }
            // Without the counts the test would also pass if no effect were ever drawn.
            EXPECT_GT(effectQuads, 0) << "no celebration was seen";
            if (k.words) {
                EXPECT_GT(wordQuads, 0) << "no word was seen";
            }
        }
    }
}

// The screens people play on, from a phone to a wide monitor.
const Vector2 Screens[] = {{540, 960}, {1080, 2340}, {1536, 2048}, {1920, 1080}, {2560, 1080}};

// A celebration's word grows as it rises, but never over the side panel beside the board: not
// the longest word of any language, on any of the screens.
TEST(PlaySceneLayout, CelebrationWordsStayClearOfTheSidePanel) {
    using Stackfall::Model::TextID;
    // These pointers keep the sprites and their textures alive for the whole test, which
    // `textures` needs, as it holds bare pointers.
    std::vector<Engine::SpritePtr> words;
    for (const std::string& code : Stackfall::Content::Languages::Codes()) {
        const auto texts = Stackfall::Content::Languages::TextsFor(code);
        // All four words are made for every language, because which one is widest depends on the
        // translation. The colours do not matter here, only size and place are checked.
        for (std::string_view id :
             {TextID::WordGreat, TextID::WordAwesome, TextID::WordAmazing, TextID::WordPerfect})
            words.push_back(Stackfall::Content::WordArt::Word(texts->GetLocalizedTextForID(id),
                                                              Engine::Color::White(),
                                                              Engine::Color::White(), code));
    }
    std::set<const Engine::Texture*> textures;
    for (const auto& word : words)
        textures.insert(word->texture.get());

    PlayFlow flow;
    flow.Started();
    GameEffectsManager& effects = *flow.Controller().effectsManager;
    for (Vector2 screen : Screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        auto& backend = flow.driver.Backend();
        // The new size gets a frame of its own, so the words start in a scene already laid out for
        // it.
        backend.SetScreenSize(screen);
        flow.driver.Step();
        // Turned into window pixels because the drawn quads are measured that way.
        const RectF panel =
            InWindow(PlayLayout::Compute(screen, {0, 0, screen.x, screen.y}).sidePanel, screen);
        // With a list of one, the effects manager has no other word to pick. No frame passes
        // between the calls, so the loop below watches what all of them started.
        for (const auto& word : words) {
            effects.levelUpWords = {word};
            effects.PassWordOnly();
        }
        int seen = 0;
        // Every frame is checked, not just the last, since a word changes size and place on its
        // way up.
        for (int frame = 0; frame < 100; ++frame) {
            flow.driver.Step();
            for (const auto& command : backend.LastFrame()) {
                if (!textures.contains(command.texture))
                    continue;
                ++seen;
                EXPECT_FALSE(Overlap(command.dst, panel))
                    << "a word over the side panel in frame " << frame << " at x " << command.dst.x
                    << ", " << command.dst.w << " wide";
            }
        }
        EXPECT_GT(seen, 0) << "no word was seen";
    }
}

// Beside an open dialog no caption or number of the side panel peeks out at the dialog's
// edge: each is wholly behind the dialog's panel or not shown at all.
TEST(PlaySceneLayout, NoSidePanelTextPeeksOutBesideADialog) {
    using Stackfall::GameController;
    // `open` brings up one dialog by calling the controller directly, without going through the
    // menus' buttons.
    struct Case {
        const char* name;
        std::function<void(GameController&)> open;
    };
    const Case cases[] = {
        {"pause", [](GameController& c) { c.OnPauseButtonTap(); }},
        {"settings",
         [](GameController& c) {
             // The pause tap stops the game first. Its menu is then hidden by hand, so that the
             // settings dialog is the one left on screen to measure against. The next three cases
             // do the same.
             c.OnPauseButtonTap();
             c.ShowSettingsView({});
             c.alertView->Hide();
         }},
        {"more options",
         [](GameController& c) {
             c.OnPauseButtonTap();
             c.alertView->Hide();
             c.settingsView->optionsView->Show({});
         }},
        {"statistics",
         [](GameController& c) {
             c.OnPauseButtonTap();
             c.alertView->Hide();
             c.ShowStatisticsView();
         }},
        {"controls",
         [](GameController& c) {
             c.OnPauseButtonTap();
             c.alertView->Hide();
             c.ShowControlsView();
         }},
        {"backgrounds", [](GameController& c) { c.ShowFondosView(); }},
        {"game over", [](GameController& c) { c.ShowGameOverDialog(); }},
        {"level complete", [](GameController& c) { c.OnLevelUp(2); }},
        {"play offline", [](GameController& c) { c.ShowNoInternetDialog(); }},
    };
    // Every pair of screen and dialog gets a scene of its own, so no dialog can linger into the
    // next case. Five screens and nine dialogs make 45 runs.
    for (Vector2 screen : Screens) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.name << " on " << screen.x << "x" << screen.y);
            Stackfall::Testing::DialogFlow play;
            play.Driver().Backend().SetScreenSize(screen);
            play.flow.Started();
            GameController& controller = play.Controller();
            k.open(controller);
            // The check is made once, a second after opening, when the dialog has had time to
            // appear.
            play.Driver().StepSeconds(1);

            std::vector<RectF> open;
            // The list's type is spelled out because the views are of different classes, and a
            // plain braced list could not settle on their common base. Every view that is active
            // is collected, so several may be checked at once.
            for (const Engine::Component* view : std::initializer_list<const Engine::Component*>{
                     controller.alertView, controller.settingsView,
                     controller.settingsView->optionsView, controller.statisticsView,
                     controller.controlsView})
                if (view->Object().ActiveInHierarchy())
                    open.push_back(Engine::Ui::Rect::Of(view->Object())->WindowRect());
            // With no dialog collected the loops below would check nothing and pass.
            ASSERT_FALSE(open.empty()) << "no dialog opened";

            Engine::SceneObject* side = play.Driver().GetScene().Find("SidePanel");
            ASSERT_NE(side, nullptr);
            std::vector<Engine::Ui::Label*> labels;
            side->GetComponentsInChildren(labels, true);
            ASSERT_FALSE(labels.empty());
            for (const Engine::Ui::Label* label : labels) {
                // A label that is switched off or has no text shows nothing, so its box may lie
                // anywhere.
                if (!label->IsActiveAndEnabled() || label->text.empty())
                    continue;
                const RectF box = label->GetRect()->WindowRect();
                for (const RectF& dialog : open) {
                    // A text may be wholly inside the dialog's rectangle, with shared edges
                    // allowed, or wholly clear of it. With a dialog starting at x 100, a label
                    // from 90 to 130 fails: it overlaps, but its first 10 pixels stick out.
                    const bool behind = box.x >= dialog.x && box.y >= dialog.y &&
                                        box.x + box.w <= dialog.x + dialog.w &&
                                        box.y + box.h <= dialog.y + dialog.h;
                    EXPECT_TRUE(behind || !Overlap(box, dialog))
                        << "\"" << label->text << "\" peeks out at the dialog's edge";
                }
            }
        }
    }
}

} // namespace
