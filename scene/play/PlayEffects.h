// PlayEffects: the celebrations and the defeat: fireworks and a rising word when rows or a level
// are done, a red panel over the play canvas and a burst of sparks when the last life is lost.
#pragma once

#include "engine/core/SceneObject.h"

class GameEffectsManager;

namespace Engine {
class Scene;
}

namespace Stackfall {

namespace Content {
struct GameContent;
}

struct PlayEffects {
    GameEffectsManager* manager = nullptr;
    // The fireworks and the words' spawn point hang from it: the layout moves and scales it.
    Engine::SceneObject* celebrations = nullptr;

    // The red panel goes over `playCanvas`; the rest lives in the world.
    static PlayEffects Build(Engine::Scene& scene, const Content::GameContent& content,
                             Engine::SceneObject& playCanvas);
};

} // namespace Stackfall
