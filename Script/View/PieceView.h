// PieceView: the next-piece preview beside the board. It draws the board's next piece with the
// sprite of its type, scaled to fit the container with half a block of room on every side and
// centred on its own origin, and redraws only when the next piece's type changes, a setting
// changes or its rectangle changes size.
#pragma once

#include "Script/Model/Board.h"
#include "Script/Model/Piece.h"
#include "Script/Model/PieceType.h"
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
#include <optional>
#include <vector>

namespace Engine::Ui {
class Rect;
}

namespace Stackfall::View {

class PieceView : public Engine::Component {
public:
    static constexpr std::int32_t BlockPoolSize = 10;

    // Scene configuration.
    Engine::ObjectTemplate blockPrefab;          // a BlockView and a SpriteRenderer
    std::vector<Engine::SpritePtr> blockSprites; // indexed by the PieceType value
    Engine::Ui::Rect* container = nullptr;       // the area the piece must fit into

    void Awake() override;
    void Update() override;
    void OnRectSizeChanged() override { _forceRender = true; }

    // Called once, before the first frame; the board must outlive the view. Without a block
    // template there is no pool and nothing is drawn.
    void SetBoard(Model::Board* board);

    void RenderPiece(const Model::Piece* piece);
    // The largest block size that leaves half a block of room around the piece; 0 without a
    // container.
    float CalculateBlockSize(const Model::Piece& piece) const;
    static Engine::Vector3 GetBlockLocalPosition(Model::Position position, float blockSize);
    void CenterPieceInContainer(const Model::Piece& piece, float blockSize);

    const Shared::GameObjectPool<BlockView>* BlockViewPool() const { return _blockViewPool.get(); }

private:
    Model::Board* _board = nullptr;
    std::unique_ptr<Shared::GameObjectPool<BlockView>> _blockViewPool;
    std::optional<PieceType> _renderedPieceType;
    bool _forceRender = false;
    Engine::ScopedConnection _settingsChanged;
};

} // namespace Stackfall::View
