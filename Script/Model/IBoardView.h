// What the game asks of the board view: a dust effect under the piece that has just locked.
// The board view implements it; the game does without one.
#pragma once

namespace Stackfall::Model {

class IBoardView {
public:
    virtual ~IBoardView() = default;
    virtual void SpawnDustEffect() = 0;
};

} // namespace Stackfall::Model
