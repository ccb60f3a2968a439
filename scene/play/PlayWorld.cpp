// PlayWorld: camera and background.
#include "scene/play/PlayWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "scene/content/GameContent.h"
#include "scene/play/PlayDrawOrder.h"

namespace Stackfall {

// The background renderer gets no sprite here. PlayLayoutView skips covering the screen while
// there is none, and lays out again once the sprite changes.
PlayWorld PlayWorld::Build(Engine::Scene& scene, const Content::GameContent& content) {
    PlayWorld world;
    auto& camera = scene.CreateObject("Main Camera");
    world.camera = &camera.AddComponent<Engine::Camera>();
    // Read from the default theme once, while building; nothing here ties the camera to a later
    // change of theme.
    world.camera->backgroundColor = content.defaultTheme.gameBackgroundColor;

    auto& background = scene.CreateObject("Background");
    world.background = &background.AddComponent<Engine::SpriteRenderer>();
    // The picture is the one the player chose (GameController::LoadSelectedBackground).
    world.background->sortingOrder = PlayDrawOrder::Background;
    background.drawsStill = true;
    return world;
}

} // namespace Stackfall
