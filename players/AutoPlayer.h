// The built-in player of --autoplay and of demos. For each new piece it tries every rotation
// and column, rates where the piece would land (cleared rows, holes, height, bumpiness) and
// then steers the piece there one action per frame, as a person would: turn, shift, drop.
//
// As a scene component it plays through the keyboard, at a person's pace: it looks at each
// new piece for a moment, then each frame lets go of the key it held and presses the key of
// this frame's action on Engine::Input, so the action takes the same path as a person's key.
// It is created before the dialogs' navigator and the controller, so the key is down when they
// read the keyboard in the same frame. While a dialog is open or play is held otherwise it
// presses nothing: the dialogs are answered by AutoDialogPlayer.
#pragma once

#include "Script/Model/Board.h"
#include "Script/Model/Constant.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Stackfall {

class GameController;

class AutoPlayer : public Engine::Component {
public:
    struct Weights {
        // Chosen by playing many seeded games headless and keeping the set that topped out least.
        float clearedRows = 1.0f;
        float holes = -1.0f;
        float aggregateHeight = -0.8f;
        float bumpiness = -0.4f;
    };

    // Where to take a piece: down this many rows (a piece at the top may have no room to turn
    // yet), this many quarter turns from the orientation it had when the plan was made, then
    // block 0 into this column, then drop.
    struct Placement {
        int rotations = 0;
        int column = 0;
        float rating = 0.0f;
        int rowsDownFirst = 0;
    };

    AutoPlayer() = default;
    explicit AutoPlayer(Weights weights) : _weights(weights) {}

    GameController* controller = nullptr; // set by the scene
    // Takes the worst placement it finds instead of the best, so lives are lost (the flows
    // player sets it for a while).
    bool careless = false;

    void Update() override;
    void OnDisable() override { ReleaseKey(); }

    // The key that carries an action: arrows, Up to turn, Space to drop.
    static Engine::Key KeyFor(Model::PlayerAction action);
    // Games begun so far, the first included: a score or line count that went down means the
    // player started again.
    int GamesStarted() const { return _gamesStarted; }
    // The key pressed in this frame (None in a frame without one).
    Engine::Key HeldKey() const { return _heldKey; }

    // The action for this frame, or none without a falling piece. Plans when the piece is new.
    std::optional<Model::PlayerAction> NextAction(Model::Board& board);

    // The best placement reachable from where the piece is now. The board is unchanged
    // afterwards (trial moves are undone). None without a piece.
    std::optional<Placement> ChoosePlacement(Model::Board& board) const;

private:
    // After this many frames in which the steering actions changed nothing, drop where it is.
    static constexpr int MaxFramesWithoutProgress = 3;
    // How far a piece may be taken down to find room for its turns.
    static constexpr int MaxRowsDownToTurn = 2;

    struct PieceState {
        int orientation = -1; // quarter turns since the plan; -1 when not recognised
        Model::Position pivot;
        bool operator==(const PieceState&) const = default;
    };

    PieceState StateOf(const Model::Piece& piece) const;
    // Turns the board's piece `rotations` times from where it is, going down a row at a time
    // (up to MaxRowsDownToTurn) when it has no room; the rows gone down, or none.
    static std::optional<int> TurnWithRoom(Model::Board& board, int rotations);
    Model::PlayerAction Steer(const PieceState& state) const;

    // A new piece is looked at for a third of a second before the first key.
    static constexpr int LookFrames = 20;

    void Press(Engine::Key key);
    void ReleaseKey();
    void CountNewGame(std::int32_t score, std::int32_t lines);

    Weights _weights;
    Engine::Key _heldKey = Engine::Key::None;
    std::weak_ptr<Model::Piece> _seenPiece;
    int _lookFramesLeft = 0;
    int _gamesStarted = 1;
    std::int32_t _lastScore = 0;
    std::int32_t _lastLines = 0;
    std::weak_ptr<Model::Piece> _plannedPiece;
    std::vector<Model::Position> _plannedOffsets; // offsets from block 0 when the plan was made
    Placement _target;
    int _plannedPivotRow = 0; // where the piece was when the plan was made
    std::optional<PieceState> _lastState;
    int _framesWithoutProgress = 0;
};

} // namespace Stackfall
