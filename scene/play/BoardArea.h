// BoardArea: the board in its frame: the themed border and background, the board view with its
// blocks and shadow, and the dust puffs of a piece that locks.
#pragma once

#include "Script/GameController.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

namespace Stackfall {

namespace View {
class BoardView;
}
class PlayWidgets;

struct BoardArea {
    // Reference pixels: the cell of the 1080 x 1920 screen, and the frame around the cells.
    static constexpr float Cell = 66;
    static constexpr float BoardWidth = Cell * GameController::BoardColumns;
    static constexpr float BoardHeight = Cell * GameController::BoardRows;
    static constexpr float BoardBorder = 14;
    static constexpr float FrameWidth = BoardWidth + 2 * BoardBorder;
    static constexpr float FrameHeight = BoardHeight + 2 * BoardBorder;

    Engine::SceneObject* frame = nullptr;
    View::BoardView* boardView = nullptr;

    static BoardArea Build(const PlayWidgets& widgets, Engine::SceneObject& parent);
    // One drawn block (the board's and the preview's).
    static Engine::ObjectTemplate BlockTemplate();
};

} // namespace Stackfall
