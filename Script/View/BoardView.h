// BoardView: draws the board (the settled stack and the falling piece) and the falling piece's
// shadow from a pool of block views, redrawing only when the board's hash changes, a setting
// changes or its rectangle changes size. It puffs dust under a piece that locks, and feeds its
// touch-gesture reader with the current block size every frame; a touch that begins on a
// control (an on-screen button, a dialog's toggle) is cancelled for the reader, so it is never
// a gesture.
//
// Space: block positions are local to this object, whose origin is its rectangle's pivot. The
// cell in row r, column c has its centre at (s*c + s/2, s*r + s/2) from the rectangle's
// bottom-left corner, s being the block size; the depth is the layer, so the shadow (1) lies
// behind the blocks (0).
#pragma once

#include "Script/DustParticle.h"
#include "Script/Input/TouchInput.h"
#include "Script/Model/Block.h"
#include "Script/Model/Board.h"
#include "Script/Model/IBoardView.h"
#include "Script/Model/Position.h"
#include "Script/Shared/GameObjectPool.h"
#include "Script/View/BlockView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Ui {
class Rect;
}

namespace Stackfall::View {

class BoardView : public Engine::Component, public Model::IBoardView {
public:
    enum class Layer : std::int32_t { Blocks = 0, PieceShadow = 1 };

    static constexpr std::int32_t ExtraBlockViews = 10;
    static constexpr std::int32_t DustPoolSize = 50;

    // Scene configuration.
    Engine::ObjectTemplate blockPrefab;          // a BlockView and a SpriteRenderer
    std::vector<Engine::SpritePtr> blockSprites; // indexed by the PieceType value
    Engine::SpritePtr shadowBlockSprite;
    Engine::ObjectTemplate dustEffectPrefab; // a DustParticle and a ParticleEffect
    // Screen pixels per local unit of the view, set by the screen's layout: touches are
    // measured in screen pixels, blocks in local units.
    float screenPixelsPerUnit = 1;

    void Awake() override;
    void Update() override;
    void OnRectSizeChanged() override { _forceRender = true; }

    // Called once, before the first frame; the board must outlive the view.
    void SetBoard(Model::Board* board);

    void RenderGameBoard();
    void RenderPieceShadow();
    void RenderBlocks();
    BlockView* RenderBlock(const Engine::SpritePtr& sprite, Model::Position position, Layer layer);

    // Rectangle width / board columns; 1 while there is no board.
    float BlockSize() const;
    Engine::Vector3 BlockPosition(std::int32_t row, std::int32_t column, Layer layer) const;
    // From the rectangle's bottom-left corner to its pivot.
    Engine::Vector3 PivotOffset() const;

    // One puff for each block of the falling piece; called when it locks.
    void SpawnDustEffect() override;
    void SpawnDustEffectOnBlock(const Model::Block* block);

    InputSystem::TouchInput& TouchInput() { return touchInput; }

    const Shared::GameObjectPool<BlockView>* BlockViewPool() const { return _blockViewPool.get(); }
    const Shared::GameObjectPool<DustParticle>* DustPool() const { return _dustPool.get(); }

private:
    bool TouchBeganOnControl() const;

    InputSystem::TouchInput touchInput;
    Model::Board* _gameBoard = nullptr;
    std::unique_ptr<Shared::GameObjectPool<BlockView>> _blockViewPool;
    std::unique_ptr<Shared::GameObjectPool<DustParticle>> _dustPool;
    Engine::Ui::Rect* _rectTransform = nullptr;
    std::int32_t _renderedBoardHash = -1;
    std::vector<Model::Position> _shadow; // reused by every redraw
    bool _forceRender = false;
    // Any settings change (a theme, for one) forces a redraw.
    Engine::ScopedConnection _settingsChanged;
};

} // namespace Stackfall::View
