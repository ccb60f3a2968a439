// LevelView: the level number and cleared-lines labels, rewritten every frame from the running
// game.
#pragma once

#include "engine/core/Component.h"

namespace Engine::Ui {
class Label;
}

namespace Stackfall {
class Game;
}

namespace Stackfall::View {

class LevelView : public Engine::Component {
public:
    Engine::Ui::Label* levelText = nullptr; // set by the scene
    Engine::Ui::Label* linesText = nullptr; // set by the scene
    Game* game = nullptr;                   // set by the controller

    void Update() override { RefreshLevel(); }
    // Writes both labels, or neither while the game, its level or a label is missing.
    void RefreshLevel();
};

} // namespace Stackfall::View
