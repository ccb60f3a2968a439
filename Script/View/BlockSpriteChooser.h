// BlockSpriteChooser: gives the board view and the next-piece preview the plain or the
// patterned block sprites, and the board view the plain or the high-contrast shadow, as the
// player's settings say. It reads them when it wakes and after every settings change; the
// views redraw on that change themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace Stackfall::View {

class BoardView;
class PieceView;

class BlockSpriteChooser : public Engine::Component {
public:
    // Scene configuration; a missing view is skipped.
    BoardView* boardView = nullptr;
    PieceView* pieceView = nullptr;
    std::vector<Engine::SpritePtr> plainBlocks;   // indexed by the PieceType value
    std::vector<Engine::SpritePtr> patternBlocks; // the same order
    Engine::SpritePtr plainShadow;
    Engine::SpritePtr contrastShadow;

    void Awake() override;
    // Hands a look to the views only when the choice changed since the last one it handed,
    // so sprites that someone else gave the views stay until the player switches.
    void Apply();

private:
    std::optional<bool> _patterns;
    std::optional<bool> _contrast;
    Engine::ScopedConnection _settingsConnection;
};

} // namespace Stackfall::View
