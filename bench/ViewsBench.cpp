// The play screen's views: a full redraw of a crowded board (shadow first, then every block),
// a board-view frame in which nothing changed (the hash compare and the touch reader only),
// and a preview frame (the next piece is read from the supply every frame).
#include "Script/Model/Board.h"
#include "Script/View/BlockView.h"
#include "Script/View/BoardView.h"
#include "Script/View/PieceView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Stackfall::Model::Block;
using Stackfall::Model::Board;
using Stackfall::Model::Position;
using Stackfall::View::BoardView;
using Stackfall::View::PieceView;

// A backend without a window: it reports no events and drops every draw list. Its clock stands
// still except in WaitForNextFrame, which adds 1/60 s a call, so sixty waits make about one second
// however long they really take.
class QuietBackend : public Backend {
public:
    void PumpEvents(std::vector<AppEvent>&) override {}
    double ClockSeconds() override { return _clock; }
    Vector2 ScreenSize() const override { return {1080, 1920}; }
    void Present(const DrawList&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    void WaitForNextFrame(int) override { _clock += 1.0 / 60.0; }

private:
    double _clock = 0;
};

// The lambda runs on the object being made from the template. SpriteRenderer goes on first, so it
// is already there when BlockView is added.
ObjectTemplate BlockTemplate() {
    return {"Block", [](SceneObject& o) {
                o.AddComponent<SpriteRenderer>();
                o.AddComponent<Stackfall::View::BlockView>();
            }};
}

std::vector<SpritePtr> Sprites() {
    std::vector<SpritePtr> sprites;
    // Seven sprites, indices 0 to 6, to match the piece types that the scene makes with column %
    // 7.
    for (int i = 0; i < 7; ++i)
        sprites.push_back(std::make_shared<Sprite>(std::make_shared<Texture>(64, 64), 64.0f));
    return sprites;
}

// A board view on a 500 x 1000 rectangle with 15 full-but-one rows and a falling piece.
struct BoardScene {
    // Members are initialised in this order: scene takes a reference to backend, and canvas is
    // created from scene, so neither may move above what it uses.
    QuietBackend backend;
    Scene scene{backend};
    Board board{10, 20};
    SceneObject& canvas = scene.CreateObject("Canvas");
    BoardView* view = nullptr;

    BoardScene() {
        canvas.AddComponent<Ui::Canvas>();
        SceneObject& object = scene.CreateObject("Board", &canvas);
        object.AddComponent<Ui::Rect>().sizeDelta = {500, 1000};
        view = &object.AddComponent<BoardView>();
        // The template and sprites are set before SetBoard hands over the board, so the view has
        // what it draws with by then.
        view->blockPrefab = BlockTemplate();
        view->blockSprites = Sprites();
        view->shadowBlockSprite = view->blockSprites[0];
        // Nine blocks go into each row, shifted by the row number, so the gap is at column (9 +
        // row) % 10: column 9 in row 0, column 0 in row 1, column 1 in row 2. No row is full, and
        // 15 * 9 gives the 135 blocks of the label.
        for (int row = 0; row < 15; ++row)
            for (int column = 0; column < 9; ++column)
                board.AddBlock(std::make_shared<Block>(Position{row, (column + row) % 10},
                                                       static_cast<PieceType>(column % 7)));
        board.AddPiece();
        view->SetBoard(&board);
    }
};

void BM_BoardRedraw(benchmark::State& state) {
    BoardScene s;
    // Calls RenderGameBoard itself rather than Update, so each iteration redraws although the
    // board stays the same.
    for (auto _ : state)
        s.view->RenderGameBoard();
    state.SetLabel("135 settled blocks, a piece and its shadow");
}
BENCHMARK(BM_BoardRedraw)->Unit(benchmark::kMicrosecond);

void BM_BoardViewUnchangedFrame(benchmark::State& state) {
    BoardScene s;
    // The first frame after SetBoard is run outside the timed loop, so that its drawing is not
    // counted.
    s.view->Update();
    for (auto _ : state)
        s.view->Update();
}
BENCHMARK(BM_BoardViewUnchangedFrame);

void BM_BoardViewFrameAfterAMove(benchmark::State& state) {
    BoardScene s;
    bool right = true;
    for (auto _ : state) {
        // The direction is kept while moves succeed and turned when one returns false. At the
        // right wall MovePieceRight fails, right becomes false, and the next iteration goes left.
        // The iteration that turns moves nothing, so a few of the timed frames are unchanged ones.
        right = (right ? s.board.MovePieceRight() : s.board.MovePieceLeft()) ? right : !right;
        s.view->Update();
    }
}
BENCHMARK(BM_BoardViewFrameAfterAMove)->Unit(benchmark::kMicrosecond);

void BM_PreviewUnchangedFrame(benchmark::State& state) {
    QuietBackend backend;
    Scene scene{backend};
    Board board{10, 20};
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Ui::Canvas>();
    SceneObject& object = scene.CreateObject("Preview", &canvas);
    auto& rect = object.AddComponent<Ui::Rect>();
    rect.sizeDelta = {200, 200};
    auto& view = object.AddComponent<PieceView>();
    view.blockPrefab = BlockTemplate();
    view.blockSprites = Sprites();
    view.container = &rect;
    view.SetBoard(&board);
    // Run once untimed, so that building the first preview stays out of the measurement.
    view.Update();
    for (auto _ : state)
        view.Update();
}
BENCHMARK(BM_PreviewUnchangedFrame);

} // namespace
