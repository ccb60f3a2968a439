// PieceView: redraw on a new type, fitting and centring the piece.
#include "Script/View/PieceView.h"

#include "Script/Model/Settings.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Stackfall::View {

using Engine::Vector3;

void PieceView::Awake() {
    auto& changed = Model::Settings::changedEvent;
    _settingsChanged =
        Engine::ScopedConnection(changed, changed.Add([this] { _forceRender = true; }));
}

void PieceView::SetBoard(Model::Board* board) {
    _board = board;
    if (blockPrefab)
        _blockViewPool = std::make_unique<Shared::GameObjectPool<BlockView>>(
            blockPrefab, BlockPoolSize, &Object());
}

void PieceView::Update() {
    if (!_board)
        return;
    // The type alone tells whether anything changed; a piece is made only to be drawn.
    if (_renderedPieceType && !_forceRender && _board->NextPieceType() == *_renderedPieceType)
        return;
    const auto next = _board->NextPiece();
    if (!next)
        return;
    RenderPiece(next.get());
    _renderedPieceType = next->Type;
    _forceRender = false;
}

void PieceView::RenderPiece(const Model::Piece* piece) {
    if (!piece || !_blockViewPool)
        return;
    _blockViewPool->DeactivateAll();
    const float s = CalculateBlockSize(*piece);
    for (const auto& block : piece->blocks) {
        BlockView* view = _blockViewPool->GetAndActivate();
        if (!view)
            continue;
        const auto type = static_cast<std::int32_t>(block->Type);
        if (type >= 0 && type < static_cast<std::int32_t>(blockSprites.size()))
            view->SetSprite(blockSprites[type]);
        view->SetSize(s);
        view->SetPosition(GetBlockLocalPosition(block->Position, s));
    }
    CenterPieceInContainer(*piece, s);
}

float PieceView::CalculateBlockSize(const Model::Piece& piece) const {
    if (!container)
        return 0.0f;
    return std::min(container->Width() / static_cast<float>(piece.Width() + 1),
                    container->Height() / static_cast<float>(piece.Height() + 1));
}

Vector3 PieceView::GetBlockLocalPosition(Model::Position position, float blockSize) {
    return {blockSize * static_cast<float>(position.Column),
            blockSize * static_cast<float>(position.Row), 0.0f};
}

// Centres the box that the drawn sprites cover. A sprite drawn around its pivot covers
// s * pivot on one side of its position and s * (1 - pivot) on the other, so the box runs from
// min - s * pivot to max + s * (1 - pivot); with the pivot at the lower-left corner that is
// the box from (minX, minY) to (maxX + s, maxY + s).
void PieceView::CenterPieceInContainer(const Model::Piece& /*piece*/, float blockSize) {
    if (!_blockViewPool)
        return;
    auto views = _blockViewPool->ActiveItems();
    if (views.begin() == views.end())
        return;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    Engine::Vector2 pivot{0.5f, 0.5f};
    for (BlockView* view : views) {
        const Vector3 p = view->Object().localPosition;
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        if (first && view->Renderer() && view->Renderer()->sprite)
            pivot = view->Renderer()->sprite->pivot;
        first = false;
    }
    const Vector3 shift{-(minX + maxX) / 2 - blockSize * (0.5f - pivot.x),
                        -(minY + maxY) / 2 - blockSize * (0.5f - pivot.y), 0.0f};
    for (BlockView* view : views)
        view->SetPosition(view->Object().localPosition + shift);
}

} // namespace Stackfall::View
