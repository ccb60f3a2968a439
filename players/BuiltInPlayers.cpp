#include "players/BuiltInPlayers.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "players/AutoDialogPlayer.h"
#include "players/AutoPlayer.h"
#include "players/FlowPlayer.h"

namespace Stackfall {

void BuiltInPlayers::CreateObjects(Engine::Scene& scene) {
    autoPlayer = &scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    // Before the navigator too, which reads the keys that answer a dialog.
    dialogPlayer = &scene.CreateObject("AutoDialogPlayer").AddComponent<AutoDialogPlayer>();
    // Also before the pause keys, which read its key in the same frame.
    flowPlayer = _flows ? &scene.CreateObject("FlowPlayer").AddComponent<FlowPlayer>() : nullptr;
}

void BuiltInPlayers::Wire(const PlaySceneParts& parts) {
    autoPlayer->controller = parts.controller;
    dialogPlayer->alertView = parts.alertView;
    dialogPlayer->settingsView = parts.settingsView;
    dialogPlayer->navigator = parts.navigator;
    if (flowPlayer) {
        flowPlayer->run = _flows;
        flowPlayer->controller = parts.controller;
        flowPlayer->autoPlayer = autoPlayer;
        flowPlayer->dialogPlayer = dialogPlayer;
        flowPlayer->settingsView = parts.settingsView;
        dialogPlayer->chooser = flowPlayer;
    }
}

} // namespace Stackfall
