// BoardView: redraw on change, block placement and dust puffs.
#include "Script/View/BoardView.h"

#include "Script/Model/Settings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"

namespace Stackfall::View {

using Engine::Vector3;

void BoardView::Awake() {
    _rectTransform = GetComponent<Engine::Ui::Rect>();
    auto& changed = Model::Settings::changedEvent;
    _settingsChanged =
        Engine::ScopedConnection(changed, changed.Add([this] { _forceRender = true; }));
}

void BoardView::SetBoard(Model::Board* board) {
    _gameBoard = board;
    if (!board)
        return;
    if (blockPrefab) {
        const std::int32_t size = board->Columns() * board->Rows() + ExtraBlockViews;
        _blockViewPool =
            std::make_unique<Shared::GameObjectPool<BlockView>>(blockPrefab, size, &Object());
    }
    if (dustEffectPrefab)
        _dustPool = std::make_unique<Shared::GameObjectPool<DustParticle>>(dustEffectPrefab,
                                                                           DustPoolSize, &Object());
}

void BoardView::Update() {
    if (!_gameBoard)
        return;
    // A finger's step is one block as drawn on the screen.
    touchInput.blockSize = BlockSize() * screenPixelsPerUnit;
    touchInput.Update();
    // A touch that begins on a button, a toggle or any other control is that control's alone.
    if (TouchBeganOnControl())
        touchInput.Cancel();
    const std::int32_t hash = _gameBoard->GetHashCode();
    if (!_forceRender && hash == _renderedBoardHash)
        return;
    RenderGameBoard();
    _renderedBoardHash = hash;
    _forceRender = false;
}

bool BoardView::TouchBeganOnControl() const {
    if (Engine::Input::TouchCount() == 0 || !Engine::Input::GetTouch(0).began)
        return false;
    // The pointer routing, earlier in the frame, has given the press to the control under it.
    return Engine::Scene::Of(*this).Pointer().PressedThisFrame() != nullptr;
}

// The shadow takes its views first, the blocks after it.
void BoardView::RenderGameBoard() {
    if (_blockViewPool)
        _blockViewPool->DeactivateAll();
    RenderPieceShadow();
    RenderBlocks();
}

void BoardView::RenderPieceShadow() {
    if (!_gameBoard || !shadowBlockSprite)
        return;
    _gameBoard->GetPieceShadow(_shadow);
    for (const Model::Position& position : _shadow)
        RenderBlock(shadowBlockSprite, position, Layer::PieceShadow);
}

void BoardView::RenderBlocks() {
    if (!_gameBoard || blockSprites.empty())
        return;
    for (const auto& block : _gameBoard->Blocks()) {
        const auto type = static_cast<std::int32_t>(block->Type);
        if (type < 0 || type >= static_cast<std::int32_t>(blockSprites.size()))
            continue;
        block->View = RenderBlock(blockSprites[type], block->Position, Layer::Blocks);
    }
}

BlockView* BoardView::RenderBlock(const Engine::SpritePtr& sprite, Model::Position position,
                                  Layer layer) {
    if (!_blockViewPool || !sprite)
        return nullptr;
    BlockView* view = _blockViewPool->GetAndActivate();
    if (!view)
        return nullptr;
    view->SetSprite(sprite);
    view->SetSize(BlockSize());
    view->SetPosition(BlockPosition(position.Row, position.Column, layer));
    return view;
}

float BoardView::BlockSize() const {
    if (!_gameBoard || !_rectTransform)
        return 1.0f;
    return _rectTransform->Width() / static_cast<float>(_gameBoard->Columns());
}

Vector3 BoardView::BlockPosition(std::int32_t row, std::int32_t column, Layer layer) const {
    const float s = BlockSize();
    const Vector3 o = PivotOffset();
    return {s * static_cast<float>(column) + s / 2 - o.x, s * static_cast<float>(row) + s / 2 - o.y,
            static_cast<float>(layer) - o.z};
}

Vector3 BoardView::PivotOffset() const {
    if (!_rectTransform)
        return {};
    return {_rectTransform->pivot.x * _rectTransform->Width(),
            _rectTransform->pivot.y * _rectTransform->Height(), 0.0f};
}

void BoardView::SpawnDustEffect() {
    if (!_gameBoard || !_gameBoard->Piece || !_dustPool)
        return;
    for (const auto& block : _gameBoard->Piece->blocks)
        SpawnDustEffectOnBlock(block.get());
}

// The puff goes to the cell where the block now stands: a piece dropped or moved within the
// update that locked it has not been redrawn there yet, and its views still show the old cells.
void BoardView::SpawnDustEffectOnBlock(const Model::Block* block) {
    if (!_dustPool || !block || !block->View)
        return;
    DustParticle* dust = _dustPool->GetAndActivate();
    if (!dust)
        return;
    const float dx = Engine::Random::Range(-0.05f, 0.05f);
    const float dy = Engine::Random::Range(0.02f, 0.08f);
    const Vector3 cell = Object().TransformPoint(
        BlockPosition(block->Position.Row, block->Position.Column, Layer::Blocks));
    dust->Trigger(cell + Vector3{dx, dy, 0.0f});
}

} // namespace Stackfall::View
