// The play screen follows a resize in the frame that sees the new size: the first frame drawn
// after it already shows the background over the whole window and the board where the layout
// for the new size puts it.
#include "PlayFlow.h"

#include "engine/headless/HeadlessBackend.h"
#include "scene/play/BoardArea.h"
#include "scene/play/PlayLayout.h"

#include <gtest/gtest.h>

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
        Stackfall::Testing::SharedContent()->backgrounds.front()->texture.get();
    for (Vector2 screen : {Vector2{1920, 1080}, Vector2{540, 960}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        auto& backend = flow.driver.Backend();
        backend.SetScreenSize(screen);
        flow.driver.Step();

        const PlayLayout layout = PlayLayout::Compute(screen, {0, 0, screen.x, screen.y},
                                                      PlayLayout::ReferenceSize);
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

} // namespace
