// The play screen follows a resize in the frame that sees the new size: the first frame drawn
// after it already shows the background over the whole window and the board where the layout
// for the new size puts it.
#include "PlayFlow.h"
#include "tests/flows/DialogFlow.h"

#include "Script/View/AlertView.h"
#include "engine/ui/Rect.h"

#include "engine/headless/HeadlessBackend.h"
#include "scene/play/BoardArea.h"
#include "scene/play/PlayLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Engine::RectF;
using Engine::Vector2;
using Stackfall::PlayLayout;
using Stackfall::Testing::PlayFlow;

// `r` (screen pixels, origin bottom-left) in window pixels (origin top-left).
RectF InWindow(RectF r, Vector2 screen) {
    return {r.x, screen.y - (r.y + r.h), r.w, r.h};
}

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
    const Engine::Texture* picture =
        Stackfall::Testing::SharedContent()->backgrounds.Get(0)->texture.get();
    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{540, 960}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        auto& backend = flow.driver.Backend();
        backend.SetScreenSize(screen);
        flow.driver.Step();

        const PlayLayout layout =
            PlayLayout::Compute(screen, {0, 0, screen.x, screen.y}, PlayLayout::ReferenceSize);
        EXPECT_TRUE(Drew(backend, picture, InWindow(layout.background, screen)))
            << "the background does not cover the new window";
        // The board's background: the frame less its rim.
        const float rim = (Stackfall::BoardArea::BoardBorder - 4) * layout.scale;
        const RectF& frame = layout.boardFrame;
        const RectF inside{frame.x + rim, frame.y + rim, frame.w - 2 * rim, frame.h - 2 * rim};
        EXPECT_TRUE(Drew(backend, nullptr, InWindow(inside, screen)))
            << "the board is not where the new layout puts it";
    }
}

bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// While a level-complete or game-over dialog is up, every spark and word drawn over its panel
// is drawn before the panel (so the panel hides it), and the words are never over the panel,
// so they stay in sight; on a portrait and on a landscape screen.
TEST(PlaySceneLayout, CelebrationsNeverCoverAnOpenDialog) {
    using Stackfall::Testing::DialogFlow;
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
            for (int frame = 0; frame < 150; ++frame) {
                play.Driver().Step();
                if (!play.AlertShown())
                    continue;
                const RectF panel = Engine::Ui::Rect::Of(play.Alert().Object())->WindowRect();
                const auto& drawn = play.Driver().Backend().LastFrame();
                // The panel's face: its first slice starts at the panel's top-left corner.
                std::size_t face = drawn.size();
                for (std::size_t i = 0; i < drawn.size() && face == drawn.size(); ++i)
                    if (drawn[i].texture == content->panel->texture.get() &&
                        Near({drawn[i].dst.x, drawn[i].dst.y, 0, 0}, {panel.x, panel.y, 0, 0}))
                        face = i;
                ASSERT_LT(face, drawn.size()) << "the dialog's panel was not drawn";
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    if (!effects.contains(drawn[i].texture))
                        continue;
                    ++effectQuads;
                    const bool word = words.contains(drawn[i].texture);
                    wordQuads += word ? 1 : 0;
                    if (!Overlap(drawn[i].dst, panel))
                        continue;
                    EXPECT_FALSE(word) << "a word over the dialog in frame " << frame;
                    EXPECT_LT(i, face) << "a spark over the dialog in frame " << frame;
                }
            }
            EXPECT_GT(effectQuads, 0) << "no celebration was seen";
            if (k.words) {
                EXPECT_GT(wordQuads, 0) << "no word was seen";
            }
        }
    }
}

} // namespace
