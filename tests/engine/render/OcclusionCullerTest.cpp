// OcclusionCuller: which quads a later opaque quad hides, and which it must not.
#include "engine/render/OcclusionCuller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Engine::Color;
using Engine::DrawCommand;
using Engine::OcclusionCuller;
using Engine::RectF;
using Engine::Texture;

// Builds short lists of quads in drawing order and checks what OcclusionCuller does with them.
// Mark decides which quads are hidden, and Hidden and Covers then answer for the list marked last;
// Cull instead writes a new draw list, where a large quad may be split around an opaque one drawn
// over it. The two helpers make the quads: a solid has no texture and may be see-through or
// turned, a textured one shows its whole picture untinted.
DrawCommand Solid(RectF dst, float alpha = 1, float rotation = 0) {
    return {nullptr, {}, dst, Color(0.2f, 0.3f, 0.4f, alpha), rotation, false, false};
}
// The source rectangle is in texels. The command keeps only a pointer, so the texture must outlive
// it.
DrawCommand Textured(const Texture& t, RectF dst) {
    return {&t, {0, 0, float(t.Width()), float(t.Height())}, dst, Color::White(), 0, false, false};
}

TEST(OcclusionCuller, HidesOnlyWhatALaterOpaqueQuadCoversWhole) {
    Texture opaque(4, 4, "opaque");
    for (auto& p : opaque.Pixels())
        p = {10, 20, 30, 255};
    Texture holed(4, 4, "holed");
    for (auto& p : holed.Pixels())
        p = {10, 20, 30, 255};
    // One clear texel out of 16 is enough to stop the picture from hiding anything.
    holed.At(2, 2).a = 0;
    // Spans 100 to 300 both ways; the inner quad, 120 to 170 by 130 to 190, lies well within it.
    const RectF big{100, 100, 200, 200};
    const RectF inside{120, 130, 50, 60};
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands; // in drawing order
        std::vector<bool> hidden;
    };
    // A quad is hidden only if a later one covers it whole: the one starting at x = 90 sticks out
    // to the left of 100 and stays. A 60 by 60 quad is passed over as an occluder, while one of
    // 100 by 100 counts in the last test of this file.
    const Case cases[] = {
        {"under an opaque solid", {Solid(inside), Solid(big)}, {true, false}},
        {"the very same rectangle", {Solid(big), Solid(big)}, {true, false}},
        {"drawn after it", {Solid(big), Solid(inside)}, {false, false}},
        {"reaching out of it", {Solid({90, 130, 50, 60}), Solid(big)}, {false, false}},
        {"under a see-through solid", {Solid(inside), Solid(big, 0.99f)}, {false, false}},
        {"under an opaque picture", {Solid(inside), Textured(opaque, big)}, {true, false}},
        {"under a picture with a hole", {Solid(inside), Textured(holed, big)}, {false, false}},
        {"under a turned quad", {Solid(inside), Solid(big, 1, 90)}, {false, false}},
        {"itself turned", {Solid(inside, 1, 45), Solid(big)}, {false, false}},
        {"under a quad too small to look at",
         {Solid({1, 1, 10, 10}), Solid({0, 0, 60, 60})},
         {false, false}},
        {"two deep, one occluder",
         {Solid(inside), Solid(inside, 0.5f), Solid(big)},
         {true, true, false}},
        {"a hidden occluder still hides",
         {Solid(inside), Solid({110, 110, 100, 100}), Solid(big)},
         {true, true, false}},
    };
    // Shared by all cases, so each Mark has to replace the results of the one before, also when
    // the number of quads differs.
    OcclusionCuller culler;
    for (const Case& k : cases) {
        culler.Mark(k.commands);
        for (std::size_t i = 0; i < k.commands.size(); ++i)
            EXPECT_EQ(culler.Hidden(i), k.hidden[i]) << k.what << ", quad " << i;
    }
}

TEST(OcclusionCuller, TellsWhenOneOpaqueQuadCoversTheScreen) {
    const RectF screen{0, 0, 540, 960};
    OcclusionCuller culler;
    // Spans -10 to 550 by -20 to 980, more than the screen on every side. The see-through quad
    // drawn on top does not undo that.
    culler.Mark({Solid({-10, -20, 560, 1000}), Solid({0, 0, 100, 100}, 0.5f)});
    EXPECT_TRUE(culler.Covers(screen)) << "a picture cropped at the edges";
    culler.Mark({Solid({0, 0, 540, 959})});
    EXPECT_FALSE(culler.Covers(screen)) << "a row short";
    culler.Mark({Solid({0, 0, 540, 960}, 0.9f)});
    EXPECT_FALSE(culler.Covers(screen)) << "see-through";
}

// A large quad around a later opaque one is drawn as pieces around it: they lie in the quad,
// leave out no pixel that shows and none of them overlaps another or the hole's inside, and
// each maps its texels where the whole quad maps them.
TEST(OcclusionCuller, DrawsALargeQuadAroundTheHoleAnOpaqueOneMakesInIt) {
    Texture picture(540, 960, "picture");
    // The edges fall between whole pixels (20.4 to 354.6 across, 123.6 to 787.9 down), so cuts
    // along texel borders cannot follow them exactly.
    const RectF board{20.4f, 123.6f, 334.2f, 664.3f};
    struct Case {
        const char* what;
        DrawCommand quad;
        int pieces;
    };
    // Four pieces where the quad reaches past the hole on all sides. The last quad starts at the
    // hole's own top edge, so nothing is left above it and three remain.
    const Case cases[] = {
        {"a picture at its own size", Textured(picture, {0, 0, 540, 960}), 4},
        {"a picture scaled up and cropped", Textured(picture, {-300.5f, -10, 1920, 3413.3f}), 4},
        {"a solid colour", Solid({0, 0, 540, 960}), 4},
        {"a hole touching the top", Textured(picture, {0, board.y, 540, 800}), 3},
    };
    for (const Case& k : cases) {
        std::vector<DrawCommand> frame = {k.quad, Solid(board)};
        OcclusionCuller culler;
        Engine::DrawList drawn;
        culler.Cull(frame, drawn);
        // The extra command is the board itself, drawn last. The assertion also guards the
        // indexing below.
        ASSERT_EQ(drawn.Size(), std::size_t(k.pieces) + 1) << k.what;
        const DrawCommand& q = k.quad;
        // Texels per pixel: 540 / 1920 = 0.28125 for the enlarged picture. Solids have no texels
        // and use 1.
        const float sx = q.texture ? q.src.w / q.dst.w : 1, sy = q.texture ? q.src.h / q.dst.h : 1;
        double area = 0;
        for (int i = 0; i < k.pieces; ++i) {
            const DrawCommand& p = drawn.Commands()[std::size_t(i)];
            EXPECT_GE(p.dst.x, q.dst.x - 0.01f) << k.what;
            EXPECT_LE(p.dst.x + p.dst.w, q.dst.x + q.dst.w + 0.01f) << k.what;
            // Summing the areas is valid only because the loop below shows that the pieces do not
            // overlap.
            area += double(p.dst.w) * double(p.dst.h);
            for (int j = 0; j < i; ++j) {
                const RectF& o = drawn.Commands()[std::size_t(j)].dst;
                // Positive width and height together mean a shared area; pieces that only touch
                // give about 0 in one of them.
                const float w = std::min(p.dst.x + p.dst.w, o.x + o.w) - std::max(p.dst.x, o.x);
                const float h = std::min(p.dst.y + p.dst.h, o.y + o.h) - std::max(p.dst.y, o.y);
                EXPECT_FALSE(w > 0.01f && h > 0.01f) << k.what << ": pieces " << i << ", " << j;
            }
            if (q.texture) {
                // Pieces start and end on whole texels, so no texel is split between two of them.
                EXPECT_EQ(p.src.x, std::round(p.src.x)) << k.what;
                EXPECT_EQ(p.src.h, std::round(p.src.h)) << k.what;
                EXPECT_NEAR(p.src.x, q.src.x + (p.dst.x - q.dst.x) * sx, 1e-3) << k.what;
                EXPECT_NEAR(p.src.y, q.src.y + (p.dst.y - q.dst.y) * sy, 1e-3) << k.what;
                EXPECT_NEAR(p.src.w, p.dst.w * sx, 1e-3) << k.what;
            }
        }
        // What the pieces leave out lies inside the hole and misses at most a texel's width
        // of it on each side.
        const double quadArea = double(q.dst.w) * double(q.dst.h);
        const double holeArea = double(board.w) * double(board.h);
        const double texel = 1 / std::min(sx, sy);
        // Taking a texel t off each side of a w by h hole removes at most 2t(w + h). At t = 1 the
        // hole of about 222009 may shrink by 1997, and the last term adds a little slack.
        EXPECT_GE(quadArea - area, holeArea - 2 * texel * (board.w + board.h) - 4 * texel * texel)
            << k.what;
        EXPECT_LE(quadArea - area, holeArea + 1) << k.what;
        EXPECT_EQ(drawn.Commands().back().dst, board) << k.what;
    }
    OcclusionCuller whole;
    // Has to be set before Cull. The picture then stays in one piece, giving two commands instead
    // of five.
    whole.cutHoles = false;
    Engine::DrawList drawn;
    whole.Cull({Textured(picture, {0, 0, 540, 960}), Solid(board)}, drawn);
    EXPECT_EQ(drawn.Size(), 2u) << "a renderer that cannot cut pictures draws them whole";
}

TEST(OcclusionCuller, APictureThatChangesIsLookedAtAgain) {
    Texture picture(2, 2, "picture");
    for (auto& p : picture.Pixels())
        p = {0, 0, 0, 255};
    const std::vector<DrawCommand> frame = {Solid({10, 10, 80, 80}),
                                            Textured(picture, {0, 0, 100, 100})};
    // The same culler marks the frame twice, so an answer remembered from the first look would
    // show up in the second.
    OcclusionCuller culler;
    culler.Mark(frame);
    EXPECT_TRUE(culler.Hidden(0));
    picture.At(0, 0).a = 128;
    // The line above writes straight into the pixels; this call announces the change and has to
    // come before the next Mark.
    picture.MarkChanged();
    culler.Mark(frame);
    EXPECT_FALSE(culler.Hidden(0));
}

} // namespace
