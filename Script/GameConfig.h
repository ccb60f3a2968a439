// The play screen's views, as the scene connects them, for the game controller.
#pragma once

#include "engine/core/Component.h"

namespace Stackfall::View {
class BoardView;
class PieceView;
class ScoreView;
class LevelView;
} // namespace Stackfall::View

namespace Stackfall {

class GameConfig : public Engine::Component {
public:
    // Scene configuration; each view is optional.
    View::BoardView* boardView = nullptr;     // draws the board; the game asks it for dust
    View::PieceView* nextPieceView = nullptr; // previews the next piece
    View::ScoreView* scoreView = nullptr;
    View::LevelView* levelView = nullptr;
};

} // namespace Stackfall
