// SidePanel: the panel beside the board: the next piece, the score, the level, the lines and
// the best score.
#pragma once

#include "engine/core/SceneObject.h"

namespace Stackfall {

namespace View {
class LevelView;
class PieceView;
class ScoreView;
class BestScoreView;
} // namespace View
class PlayWidgets;

struct SidePanel {
    // Reference pixels.
    static constexpr float Width = 312;
    static constexpr float Padding = 18;
    static constexpr float CaptionHeight = 56;
    static constexpr float ValueHeight = 66;
    static constexpr float PreviewHeight = 210;
    static constexpr float Height = Padding * 2 + CaptionHeight + PreviewHeight +
                                    4 * (CaptionHeight + ValueHeight) + 4 * Padding;

    Engine::SceneObject* panel = nullptr;
    // Everything on the panel's face: the captions, the next piece and the numbers.
    Engine::SceneObject* rows = nullptr;
    View::PieceView* pieceView = nullptr;
    View::ScoreView* scoreView = nullptr;
    View::LevelView* levelView = nullptr;
    View::BestScoreView* bestScoreView = nullptr;

    static SidePanel Build(const PlayWidgets& widgets, Engine::SceneObject& parent);
};

} // namespace Stackfall
