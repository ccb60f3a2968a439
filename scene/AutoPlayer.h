// The built-in player of the headless mode and of demos. For each new piece it tries every
// rotation and column, rates where the piece would land (cleared rows, holes, height,
// bumpiness) and then steers the piece there one PlayerAction per frame, as a person would:
// turn, shift, drop. It only decides; the caller delivers the action (SetNextAction today,
// key presses through the scene later).
#pragma once

#include "Script/Model/Board.h"
#include "Script/Model/Constant.h"

#include <memory>
#include <optional>
#include <vector>

namespace Stackfall {

class AutoPlayer {
public:
    struct Weights {
        // Chosen by playing many seeded games headless and keeping the set that topped out least.
        float clearedRows = 1.0f;
        float holes = -1.0f;
        float aggregateHeight = -0.8f;
        float bumpiness = -0.4f;
    };

    // Where to take a piece: this many quarter turns from the orientation it had when the
    // plan was made, then block 0 into this column, then drop.
    struct Placement {
        int rotations = 0;
        int column = 0;
        float rating = 0.0f;
    };

    AutoPlayer() = default;
    explicit AutoPlayer(Weights weights) : _weights(weights) {}

    // The action for this frame, or none without a falling piece. Plans when the piece is new.
    std::optional<Model::PlayerAction> NextAction(Model::Board& board);

    // The best placement reachable from where the piece is now. The board is unchanged
    // afterwards (trial moves are undone). None without a piece.
    std::optional<Placement> ChoosePlacement(Model::Board& board) const;

private:
    // After this many frames in which the steering actions changed nothing, drop where it is.
    static constexpr int MaxFramesWithoutProgress = 3;

    struct PieceState {
        int orientation = -1; // quarter turns since the plan; -1 when not recognised
        Model::Position pivot;
        bool operator==(const PieceState&) const = default;
    };

    PieceState StateOf(const Model::Piece& piece) const;
    Model::PlayerAction Steer(const PieceState& state) const;

    Weights _weights;
    std::weak_ptr<Model::Piece> _plannedPiece;
    std::vector<Model::Position> _plannedOffsets; // offsets from block 0 when the plan was made
    Placement _target;
    std::optional<PieceState> _lastState;
    int _framesWithoutProgress = 0;
};

} // namespace Stackfall
