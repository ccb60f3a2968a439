// The next-piece preview: when it redraws, how large its blocks are and where they end up.
#include "Script/View/PieceView.h"
#include "Script/Model/BoardBuilder.h"
#include "ViewScene.h"

#include "Script/Model/Settings.h"
#include "support/TemporaryStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Engine::SceneObject;
using Engine::Vector2;
using Stackfall::Model::Board;
using Stackfall::Model::Settings;
using Stackfall::Testing::QueuePieceProvider;
using Stackfall::Testing::ViewScene;
using Stackfall::View::BlockView;
using Stackfall::View::PieceView;

namespace {

// Puts a PieceView into a ViewScene and judges it by the blocks its pool has in use after some
// frames. The view and its container sit on separate objects, so the size of one can change
// without the other. A drawing test calls Configure and SetBoard first, then advances frames and
// reads the pool through Shown. The pivot test builds a scene of its own for each row instead of
// using the fixture.
class PieceViewTest : public ::testing::Test {
protected:
    // Declared above the scene, so it is constructed before the view and destroyed after it.
    Stackfall::Testing::TemporaryStorage storage;
    ViewScene v;
    // Members are initialised in declaration order: v must stay above the objects made in it, and
    // object above the view added to it.
    SceneObject& object = v.AddRectObject("Preview", {200, 100});
    SceneObject& containerObject = v.AddRectObject("Container", {200, 100});
    PieceView& view = object.AddComponent<PieceView>();

    void Configure(Vector2 spritePivot = {0.5f, 0.5f}) {
        view.blockPrefab = ViewScene::BlockTemplate();
        view.blockSprites = ViewScene::SevenSprites(spritePivot);
        view.container = containerObject.GetComponent<Engine::Ui::Rect>();
    }

    // Gives an empty list while the view has no pool, because InUse accepts null.
    std::vector<BlockView*> Shown() const { return ViewScene::InUse(view.BlockViewPool()); }
    // A redraw hands out the views again: hiding them first shows whether one happened.
    bool RedrawsAtNextFrame() {
        // The loop walks a copied list, so hiding a block cannot disturb the iteration.
        for (BlockView* b : Shown())
            b->Object().SetActive(false);
        v.Frames(1);
        // Without a redraw the blocks stay hidden, so a later call starts with none shown and
        // still notices when a redraw brings them back.
        return !Shown().empty();
    }
};

// The provider is shared, so a test can give it to a board and still read previewsMade from its
// own handle.
std::shared_ptr<QueuePieceProvider> Deals(std::vector<PieceType> types) {
    return std::make_shared<QueuePieceProvider>(std::move(types));
}

} // namespace

TEST(PieceView, FourWideIsFittedAndCentred) {
    struct Case {
        const char* name;
        Vector2 spritePivot;
        std::vector<float> xs;
        float y;
    };
    // A 4 x 1 piece in 200 x 100: blocks of min(200 / 5, 100 / 2) = 40.
    const Case cases[] = {
        // Sprites drawn from their lower-left corner: the box (minX, minY)-(maxX + s, maxY + s)
        // is centred.
        {"corner pivot", {0, 0}, {-80, -40, 0, 40}, -20},
        // Sprites drawn around their centre: the block centres are spread evenly around 0.
        {"centre pivot", {0.5f, 0.5f}, {-60, -20, 20, 60}, 0},
    };
    for (const auto& c : cases) {
        // The board is declared before the scene and so outlives the view that was given its
        // address.
        Board board(10, 20, Deals({PieceType::I}));
        ViewScene scene;
        SceneObject& preview = scene.AddRectObject("Preview", {200, 100});
        auto& piece = preview.AddComponent<PieceView>();
        piece.blockPrefab = ViewScene::BlockTemplate();
        piece.blockSprites = ViewScene::SevenSprites(c.spritePivot);
        piece.container = preview.GetComponent<Engine::Ui::Rect>();
        piece.SetBoard(&board);
        scene.Frames(1);
        std::vector<float> xs;
        for (BlockView* b : piece.BlockViewPool()->ActiveItems()) {
            xs.push_back(b->Object().localPosition.x);
            EXPECT_FLOAT_EQ(b->Object().localPosition.y, c.y) << c.name;
            EXPECT_FLOAT_EQ(b->Object().localScale.x, 40.0f) << c.name;
            EXPECT_EQ(b->Renderer()->sprite, piece.blockSprites[0]) << c.name;
        }
        // The order in which the pool lists its blocks does not matter here, so the positions are
        // sorted before the comparison.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.xs) << c.name;
    }
}

TEST_F(PieceViewTest, BlockSizeLeavesHalfABlockAroundThePiece) {
    struct Case {
        PieceType type;
        Vector2 container;
        float size;
    };
    // Width is the tighter limit in each row: the O piece gets min(120/3, 300/3) = min(40, 100) =
    // 40.
    const Case cases[] = {
        {PieceType::I, {200, 100}, 40}, // 4 x 1: min(200/5, 100/2)
        {PieceType::T, {120, 120}, 30}, // 3 x 2: min(120/4, 120/3)
        {PieceType::O, {120, 300}, 40}, // 2 x 2
    };
    Configure();
    for (const auto& c : cases) {
        // The size is asked for directly, with no board or frame, and has to follow the
        // container's current size.
        view.container->sizeDelta = c.container;
        const auto cells = Stackfall::Model::BalancedRandomPieceProvider::GetBlockPositions(c.type);
        const Stackfall::Model::Piece piece(cells, c.type);
        EXPECT_FLOAT_EQ(view.CalculateBlockSize(piece), c.size) << static_cast<int>(c.type);
    }
    // With no container there is nothing to fit into, and the answer is zero.
    view.container = nullptr;
    const auto cells =
        Stackfall::Model::BalancedRandomPieceProvider::GetBlockPositions(PieceType::T);
    EXPECT_EQ(view.CalculateBlockSize(Stackfall::Model::Piece(cells, PieceType::T)), 0.0f);
}

TEST_F(PieceViewTest, RedrawsOnANewTypeOrASettingsChangeOnly) {
    // The preview shows the first T, the second T after one AddPiece and S after another. Two
    // equal types in a row tell a new piece from a new type.
    const auto deal = Deals({PieceType::T, PieceType::T, PieceType::S});
    Board board(10, 20, deal);
    Configure();
    view.SetBoard(&board);
    v.Frames(1);
    // Asserted, because the "no redraw" checks below would pass trivially if nothing had been
    // drawn in the first place.
    ASSERT_EQ(Shown().size(), 4u);

    EXPECT_FALSE(RedrawsAtNextFrame()) << "unchanged";
    v.Frames(10);
    EXPECT_EQ(deal->previewsMade, 1) << "frames that draw nothing new make no piece";
    board.AddPiece(); // next is T again
    EXPECT_FALSE(RedrawsAtNextFrame()) << "the same type once more";
    Settings::SetVibrationEnabled(false);
    EXPECT_TRUE(RedrawsAtNextFrame()) << "any settings change";
    board.AddPiece(); // next is S
    EXPECT_TRUE(RedrawsAtNextFrame()) << "a new type";
    // Index 3 is S in the SevenSprites order.
    EXPECT_EQ(Shown()[0]->Renderer()->sprite, view.blockSprites[3]);
    // This is the view's own rectangle; the container keeps its 200 x 100, so the block size gives
    // no reason to redraw.
    object.GetComponent<Engine::Ui::Rect>()->sizeDelta = {300, 300};
    v.Frames(1); // the layout pass notices the new size at the end of this frame
    EXPECT_TRUE(RedrawsAtNextFrame()) << "its rectangle's size changed";
}

TEST_F(PieceViewTest, NothingIsDrawnWithoutABoardOrTemplate) {
    Configure();
    v.Frames(2);
    // The template is set but the board is missing; below it is the other way round. Neither half
    // may create a pool.
    EXPECT_EQ(view.BlockViewPool(), nullptr);

    Board board(10, 20, Deals({PieceType::T}));
    view.blockPrefab = {};
    view.SetBoard(&board);
    v.Frames(2);
    EXPECT_EQ(view.BlockViewPool(), nullptr);
    EXPECT_EQ(object.ChildCount(), 0u);
}
