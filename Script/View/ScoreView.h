// ScoreView: the score label, rewritten every frame from the running game as a zero-padded
// nine-digit number (longer numbers in full).
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace Engine::Ui {
class Label;
}

namespace Stackfall {
class Game;
}

namespace Stackfall::View {

class ScoreView : public Engine::Component {
public:
    // Its length is the minimum number of digits shown.
    static constexpr std::string_view ScoreFormat = "000000000";

    Engine::Ui::Label* scoreText = nullptr; // set by the scene
    Game* game = nullptr;                   // set by the controller

    void Update() override { RefreshScore(); }
    // Leaves the label alone while the game, its score or the label is missing.
    void RefreshScore();
};

} // namespace Stackfall::View
