// The play screen, built in one place: every object of the screen, the references between them
// and the wiring of their events. The program builds it once; tests and benchmarks build it on
// a headless backend, and rebuild it on the same data folder to restart the program.
#pragma once

#include "Script/Model/Localization.h"
#include "scene/IPlaySceneExtension.h"
#include "scene/content/GameContent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Stackfall {

class GameController;
class LifeManagerUI;
class SaveManager;

struct PlaySceneOptions {
    // The deal of pieces; none: a different one every run.
    std::optional<std::uint32_t> seed;
    // Built into the screen from above it: the built-in player presses the keys. Null: a
    // person plays. Outlives the build.
    IPlaySceneExtension* players = nullptr;
    // The display texts; null: English.
    std::shared_ptr<const Model::Localization> localization;
};

// What the program, the tests and the benchmarks reach after the build. Everything is owned by
// the scene; the pointers are valid while it exists.
struct PlayScene {
    GameController* controller = nullptr;
    LifeManagerUI* lives = nullptr;
    SaveManager* saveManager = nullptr;

    // Builds the play screen into `scene` (as one Scene::Build, so that every reference is set
    // before any component wakes).
    static PlayScene Build(Engine::Scene& scene,
                           std::shared_ptr<const Content::GameContent> content,
                           const PlaySceneOptions& options = {});
};

} // namespace Stackfall
