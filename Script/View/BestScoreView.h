// BestScoreView: the best score beside the score, with the score's digits. It reads the
// statistics every frame and rewrites its label only when the best changes, which it does
// with the score once the running game passes the old best.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <optional>

namespace Engine::Ui {
class Label;
}

namespace Stackfall {
class StatsRecorder;
}

namespace Stackfall::View {

class BestScoreView : public Engine::Component {
public:
    Engine::Ui::Label* bestText = nullptr; // set by the scene
    const StatsRecorder* stats = nullptr;  // set by the scene

    void Update() override;

private:
    std::optional<std::int32_t> _shown;
};

} // namespace Stackfall::View
