// The built-in player of --autoplay, built into the play screen: the game's keys (AutoPlayer),
// the dialogs' answers (AutoDialogPlayer) and, given a FlowRun, the errands through every flow
// of the game (FlowPlayer). Give it to PlaySceneOptions::players; each build of the screen sets
// the pointers below anew.
#pragma once

#include "scene/IPlaySceneExtension.h"

namespace Stackfall {

class AutoDialogPlayer;
class AutoPlayer;
class FlowPlayer;
class FlowRun;

class BuiltInPlayers final : public IPlaySceneExtension {
public:
    // `flows`, when given, outlives every scene built with this player.
    explicit BuiltInPlayers(FlowRun* flows = nullptr) : _flows(flows) {}

    void CreateObjects(Engine::Scene& scene) override;
    void Wire(const PlaySceneParts& parts) override;

    // Of the last build; owned by its scene. flowPlayer only with a FlowRun.
    AutoPlayer* autoPlayer = nullptr;
    AutoDialogPlayer* dialogPlayer = nullptr;
    FlowPlayer* flowPlayer = nullptr;

private:
    FlowRun* _flows;
};

} // namespace Stackfall
