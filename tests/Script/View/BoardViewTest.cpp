// The board view: what makes it redraw, where blocks and shadow cells go, and the dust of a
// lock. The board view stands on a 500 x 1000 rectangle with its pivot at the centre, so a
// 10-column board has blocks 50 units wide.
#include "Script/View/BoardView.h"
#include "Script/Model/BoardBuilder.h"
#include "ViewScene.h"

#include "Script/Model/Settings.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using Engine::SceneObject;
using Engine::Vector3;
using Stackfall::Model::Board;
using Stackfall::Model::Position;
using Stackfall::Model::Settings;
using Stackfall::Testing::AddBlockAt;
using Stackfall::Testing::PutPiece;
using Stackfall::Testing::QueuePieceProvider;
using Stackfall::View::BlockView;
using Stackfall::View::BoardView;
using Stackfall::View::DustParticle;

namespace {

// Members are built in declaration order, and the order matters: the scene comes before the object
// made in it, and the object before the view component added to it. A test fills the board, calls
// SetBoard and runs frames. It then reads results from the pools, or from the View that a draw
// leaves on each drawn block.
class BoardViewTest : public ::testing::Test {
public:
    Stackfall::Testing::TemporaryStorage storage; // settings changes write preferences
    Stackfall::Testing::ViewScene v;
    // Positions are {row, column} with row 0 at the bottom. Twenty rows of 50 units fill the 1000
    // units of height just as ten columns fill the 500 of width.
    Board board{10, 20, std::make_shared<QueuePieceProvider>(std::vector{PieceType::T})};
    SceneObject& object = v.AddRectObject("Board", {500, 1000});
    BoardView& view = MakeView();
    std::vector<Engine::SpritePtr> sprites = Stackfall::Testing::ViewScene::SevenSprites();

    BoardView& MakeView() {
        auto& made = object.AddComponent<BoardView>();
        made.blockPrefab = Stackfall::Testing::ViewScene::BlockTemplate();
        made.shadowBlockSprite = Stackfall::Testing::ViewScene::MakeSprite("shadow");
        made.dustEffectPrefab = Stackfall::Testing::ViewScene::DustTemplate();
        return made;
    }
    // The sprites can't be handed over in MakeView: `view` is declared before `sprites`, so the
    // vector does not exist yet when MakeView runs.
    void SetUp() override { view.blockSprites = sprites; }

    std::vector<BlockView*> Shown() const {
        return Stackfall::Testing::ViewScene::InUse(view.BlockViewPool());
    }
    int DustShown() const {
        return static_cast<int>(Stackfall::Testing::ViewScene::InUse(view.DustPool()).size());
    }
    // A redraw hands every block a view again; clearing them first shows whether one happened.
    // Two frames: a new rectangle size is noticed by the layout pass at the end of a frame and
    // drawn in the next.
    bool RedrawsWithinTwoFrames() {
        // The board must hold at least one block, because the result is read from the first one
        // and front() on an empty list is undefined.
        for (const auto& block : board.Blocks())
            block->View = nullptr;
        v.Frames(2);
        return board.Blocks().front()->View != nullptr;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

} // namespace

// Until a real board is set, the view makes no pools and ignores the new width. With a board, 300
// / 10 columns would give blocks of 30, but touch input keeps its 50. Passing null to SetBoard
// counts as having no board.
TEST_F(BoardViewTest, WithoutABoardNothingIsDrawnAndTouchesAreNotFollowed) {
    AddBlockAt(board, {0, 0});
    v.Frames(2);
    EXPECT_EQ(view.BlockViewPool(), nullptr);
    view.SetBoard(nullptr);
    object.GetComponent<Engine::Ui::Rect>()->sizeDelta = {300, 600};
    v.Frames(2);
    EXPECT_EQ(view.BlockViewPool(), nullptr);
    EXPECT_EQ(board.Blocks().front()->View, nullptr);
    EXPECT_EQ(view.TouchInput().blockSize, 50.0f) << "not updated to 30 without a board";
    EXPECT_EQ(view.BlockSize(), 1.0f);
}

TEST_F(BoardViewTest, PoolsAreMadeForTheBoard) {
    view.SetBoard(&board);
    ASSERT_NE(view.BlockViewPool(), nullptr);
    EXPECT_EQ(view.BlockViewPool()->Items().size(), 210u);
    EXPECT_EQ(view.DustPool()->Items().size(), 50u);
    // 210 block views and 50 puffs make 260, so every pooled object is a child of the board object
    // and nothing else is.
    EXPECT_EQ(object.ChildCount(), 260u);
}

TEST_F(BoardViewTest, BlocksAndShadowArePlacedByCellWithTheShadowBehind) {
    const auto settled = AddBlockAt(board, {0, 5}, PieceType::S);
    const auto piece = PutPiece(board, PieceType::I, {{10, 0}, {11, 0}, {12, 0}, {13, 0}});
    view.SetBoard(&board);
    v.Frames(1);

    EXPECT_EQ(view.BlockSize(), 50.0f);
    EXPECT_EQ(view.TouchInput().blockSize, 50.0f);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 9u) << "four shadow cells, one settled block, four piece blocks";
    // The shadow takes its views first: rows 0 to 3 of column 0, one unit deep.
    for (int i = 0; i < 4; ++i) {
        // A cell's centre is (index + 0.5) * 50 less the pivot offset. Column 0 gives 25 - 250 =
        // -225, and row 0 gives 25 - 500 = -475, with 50 more for each row up.
        ExpectNear(shown[i]->Object().localPosition,
                   {-225, -475 + 50.0f * static_cast<float>(i), 1}, "shadow cell");
        EXPECT_EQ(shown[i]->Renderer()->sprite, view.shadowBlockSprite);
    }
    ASSERT_NE(settled->View, nullptr);
    // Column 5 is centred at 5.5 * 50 - 250 = 25. Depth 0 puts blocks in front of the shadow's
    // depth of 1.
    ExpectNear(settled->View->Object().localPosition, {25, -475, 0}, "row 0, column 5");
    EXPECT_EQ(settled->View->Renderer()->sprite, sprites[static_cast<int>(PieceType::S)]);
    ExpectNear(settled->View->Object().localScale, {50, 50, 0}, "a 100-pixel sprite 50 wide");
    // Row 13 gives 13.5 * 50 - 500 = 175. The fourth block is the top one, as the piece keeps the
    // order in which its cells were listed.
    ExpectNear(piece->blocks[3]->View->Object().localPosition, {-225, 175, 0}, "row 13");
    EXPECT_EQ(piece->blocks[0]->View->Renderer()->sprite, sprites[0]);
}

TEST_F(BoardViewTest, PivotOffsetMovesEveryCell) {
    object.GetComponent<Engine::Ui::Rect>()->pivot = {0, 0};
    AddBlockAt(board, {0, 0});
    view.SetBoard(&board);
    ExpectNear(view.PivotOffset(), {0, 0, 0}, "pivot at the corner");
    // With no offset to subtract, column 3 is centred at 3.5 * 50 = 175 and row 2 at 2.5 * 50 =
    // 125. The arguments are row first, then column, while the result is x first.
    ExpectNear(view.BlockPosition(2, 3, BoardView::Layer::PieceShadow), {175, 125, 1}, "cell");
    object.GetComponent<Engine::Ui::Rect>()->pivot = {0.5f, 0.5f};
    // The offset is the pivot times the size: 0.5 * 500 and 0.5 * 1000. No frame has run since the
    // pivot changed, so it must be worked out from the rectangle on each call and not kept from
    // the last draw.
    ExpectNear(view.PivotOffset(), {250, 500, 0}, "pivot at the centre");
}

TEST_F(BoardViewTest, BoardWithoutFallingPieceHasNoShadow) {
    AddBlockAt(board, {0, 0});
    AddBlockAt(board, {1, 0});
    view.SetBoard(&board);
    v.Frames(1);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // A shadow cell would show up here as a view at depth 1.
    for (BlockView* b : shown)
        EXPECT_EQ(b->Object().localPosition.z, 0.0f);
}

TEST_F(BoardViewTest, RedrawsOnlyWhenSomethingCalledForIt) {
    struct Case {
        const char* name;
        std::function<void(BoardViewTest&)> change;
        bool redraws;
    };
    // Each change is made between frames, and the view has to find it by itself. A settings change
    // redraws even if it has no effect on how the board looks, as with vibration. A move that
    // leaves the board's hash as it was does not redraw.
    const Case cases[] = {
        {"nothing changed", [](BoardViewTest&) {}, false},
        {"the piece moved", [](BoardViewTest& t) { t.board.MovePieceRight(); }, true},
        {"a settings change", [](BoardViewTest&) { Settings::SetMusicEnabled(false); }, true},
        {"an unrelated setting", [](BoardViewTest&) { Settings::SetVibrationEnabled(false); },
         true},
        {"the rectangle's size",
         [](BoardViewTest& t) { t.object.GetComponent<Engine::Ui::Rect>()->sizeDelta.x = 400; },
         true},
        {"a change that keeps the hash",
         [](BoardViewTest& t) {
             // One block a column right and another a column left: the sum stays.
             t.board.Blocks()[0]->MoveBy(0, 1);
             // Blocks 0 and 1 are the two settled ones, added before the piece. Their columns 3
             // and 6 become 4 and 5, which still add up to 9.
             t.board.Blocks()[1]->MoveBy(0, -1);
         },
         false},
    };
    for (const auto& c : cases) {
        // Every case starts from the same cells, whatever the case before it moved.
        board.RemoveAllBlocks();
        AddBlockAt(board, {0, 3});
        AddBlockAt(board, {0, 6});
        PutPiece(board, PieceType::O, {{10, 4}, {10, 5}, {11, 4}, {11, 5}});
        // The pool is null only in the first round, so the board is set once and later rounds
        // reuse the same view and pools.
        if (!view.BlockViewPool())
            view.SetBoard(&board);
        v.Frames(1);
        // Without this check, a redraw still due from the setup could pass for one caused by the
        // change.
        EXPECT_FALSE(RedrawsWithinTwoFrames()) << c.name << ": settled before the change";
        c.change(*this);
        EXPECT_EQ(RedrawsWithinTwoFrames(), c.redraws) << c.name;
        // This undoes the resize case. Two frames let the restored size be noticed and drawn, so
        // that it does not cause a redraw in the next round.
        object.GetComponent<Engine::Ui::Rect>()->sizeDelta = {500, 1000};
        v.Frames(2);
    }
}

TEST_F(BoardViewTest, FirstFrameAfterSetBoardDraws) {
    view.SetBoard(&board);
    v.Frames(1);
    // The first frame drew an empty board. Adding and clearing a block before the next frame
    // leaves it empty again, so it is the block added last that makes the board differ from what
    // was drawn.
    AddBlockAt(board, {0, 0});
    board.ClearBlockAt({0, 0});
    EXPECT_TRUE(board.Blocks().empty());
    AddBlockAt(board, {0, 0});
    EXPECT_TRUE(RedrawsWithinTwoFrames());
}

TEST_F(BoardViewTest, NewRectangleSizeAppliesToEveryBlock) {
    const auto block = AddBlockAt(board, {1, 1});
    view.SetBoard(&board);
    v.Frames(1);
    object.GetComponent<Engine::Ui::Rect>()->sizeDelta = {300, 600};
    v.Frames(2);
    EXPECT_EQ(view.BlockSize(), 30.0f);
    EXPECT_EQ(view.TouchInput().blockSize, 30.0f);
    // Blocks are now 300 / 10 = 30 wide, so row 1 and column 1 are centred at 1.5 * 30 = 45. Half
    // of the new width and height, 150 and 300, comes off for the pivot.
    ExpectNear(block->View->Object().localPosition, {45 - 150, 45 - 300, 0}, "row 1, column 1");
    ExpectNear(block->View->Object().localScale, {30, 30, 0}, "30 units wide");
}

TEST_F(BoardViewTest, MissingPiecesOfConfigurationAreSkipped) {
    const auto drawn = AddBlockAt(board, {0, 0}, PieceType::T);
    const auto unknown = AddBlockAt(board, {0, 1}, PieceType::L);
    PutPiece(board, PieceType::T, {{10, 4}, {10, 5}, {10, 6}, {11, 5}});
    // Sprites are looked up by piece type, so cutting the list to three leaves no entry for L.
    // That block must be passed over without stopping the drawing of the others.
    view.blockSprites.resize(3); // I, O, T only
    view.shadowBlockSprite = nullptr;
    view.SetBoard(&board);
    v.Frames(1);
    EXPECT_NE(drawn->View, nullptr);
    EXPECT_EQ(unknown->View, nullptr) << "no sprite for L: not drawn";
    // The T block and the four blocks of the piece are drawn. The shadow would have added four
    // more had it kept its sprite.
    EXPECT_EQ(Shown().size(), 5u) << "no shadow";
}

TEST_F(BoardViewTest, LockPuffsTwiceAtEveryBlockAndThePuffsHideThemselves) {
    const auto piece = PutPiece(board, PieceType::O, {{0, 4}, {0, 5}, {1, 4}, {1, 5}});
    view.SetBoard(&board);
    // The blocks must be drawn once before any dust is asked for, because a block without a view
    // gets no puff.
    v.Frames(1);
    // The game and the controller each ask for dust on a lock.
    view.SpawnDustEffect();
    view.SpawnDustEffect();
    // Four blocks times two calls: the second call adds puffs and does not restart those already
    // showing.
    EXPECT_EQ(DustShown(), 8);
    for (DustParticle* dust : view.DustPool()->Items()) {
        if (!dust->Object().ActiveSelf())
            continue;
        EXPECT_EQ(dust->Object().localScale, (Vector3{0.4f, 0.4f, 0.4f}));
        EXPECT_EQ(dust->ps->ParticleCount(), 10u);
        // Near one of the piece's cells: within the jitter of at most 0.08 world units.
        const Vector3 at = dust->Object().WorldPosition();
        int near = 0;
        for (const auto& block : piece->blocks) {
            const Vector3 cell = block->View->Object().WorldPosition();
            const float dx = at.x - cell.x;
            const float dy = at.y - cell.y;
            if (std::abs(dx) <= 0.05f + 1e-4f && dy >= 0.02f - 1e-4f && dy <= 0.08f + 1e-4f)
                ++near;
        }
        // Exactly one match means that the puff belongs to a single cell. The 1e-4 in the bounds
        // only allows for float rounding.
        EXPECT_EQ(near, 1);
    }
    v.Frames(50); // 0.83 s
    EXPECT_EQ(DustShown(), 0);
}

TEST_F(BoardViewTest, PuffGoesWhereTheBlockLandedNotWhereItWasLastDrawn) {
    const auto piece = PutPiece(board, PieceType::O, {{10, 4}, {10, 5}, {11, 4}, {11, 5}});
    view.SetBoard(&board);
    v.Frames(1);
    board.FallPiece(); // dropped and locked within one update: no redraw in between
    view.SpawnDustEffectOnBlock(piece->blocks[0].get());
    const DustParticle* dust = view.DustPool()->Items()[0];
    // Block 0 falls from row 10 to row 0 and stays in column 4. Its view still stands at row 10,
    // 500 local units higher, so a puff placed by the view would miss by far.
    const Vector3 landed =
        object.TransformPoint(view.BlockPosition(0, 4, BoardView::Layer::Blocks));
    // 0.05 give or take 0.031 covers the upward jitter of 0.02 to 0.08 with a little slack.
    EXPECT_NEAR(dust->Object().WorldPosition().y - landed.y, 0.05f, 0.031f);
}

TEST_F(BoardViewTest, NoDustWithoutPieceOrDrawnView) {
    AddBlockAt(board, {0, 0});
    view.SetBoard(&board);
    v.Frames(1);
    // The block on the board is settled and has a view, so the missing falling piece alone is what
    // prevents dust here.
    view.SpawnDustEffect();
    EXPECT_EQ(DustShown(), 0) << "no falling piece";
    const auto undrawn = std::make_shared<Stackfall::Model::Block>(Position{5, 5}, PieceType::T);
    view.SpawnDustEffectOnBlock(undrawn.get());
    view.SpawnDustEffectOnBlock(nullptr);
    EXPECT_EQ(DustShown(), 0) << "no view";
}

TEST_F(BoardViewTest, ARecycledPuffIsNotCutShortByItsEarlierShowing) {
    const auto piece = PutPiece(board, PieceType::O, {{0, 4}, {0, 5}, {1, 4}, {1, 5}});
    view.SetBoard(&board);
    v.Frames(1);
    DustParticle* dust = view.DustPool()->Items()[0];
    view.SpawnDustEffectOnBlock(piece->blocks[0].get());
    v.Frames(30); // 0.5 s
    // Disabling the puff by hand frees it early, so the next request takes the same first item of
    // the pool again.
    dust->Disable();
    view.SpawnDustEffectOnBlock(piece->blocks[0].get());
    ASSERT_TRUE(dust->Object().ActiveSelf());
    // A showing ends within 50 frames. A hide left over from the first one would have come by now,
    // 54 frames after it began, while the second is only 24 frames old.
    v.Frames(24); // 0.9 s after the first showing, 0.4 s after the second
    EXPECT_TRUE(dust->Object().ActiveSelf());
    // Now 54 frames into the second showing, the puff must have hidden itself.
    v.Frames(30);
    EXPECT_FALSE(dust->Object().ActiveSelf());
}
