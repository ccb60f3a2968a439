// What the layers above the play screen (the built-in players) build into it while it is
// built: their objects come before the dialogs' navigator and the controller, so that a key
// they press in a frame is read in that frame, and they are wired to the screen's parts once
// those exist.
#pragma once

namespace Engine {
class Scene;
}

namespace Stackfall {

class GameController;

namespace View {
class AlertView;
class DialogNavigator;
class SettingsView;
} // namespace View

// The parts of the play screen an extension is wired to; owned by the scene.
struct PlaySceneParts {
    GameController* controller = nullptr;
    View::AlertView* alertView = nullptr;
    View::SettingsView* settingsView = nullptr;
    View::DialogNavigator* navigator = nullptr;
};

class IPlaySceneExtension {
public:
    virtual ~IPlaySceneExtension() = default;
    // Creates the extension's objects in `scene`, at their place in the creation order.
    virtual void CreateObjects(Engine::Scene& scene) = 0;
    // Wires them, once every part of the screen exists and before any component wakes.
    virtual void Wire(const PlaySceneParts& parts) = 0;
};

} // namespace Stackfall
