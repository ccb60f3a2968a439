// PlayWorld: what the play screen shows behind its canvas: the camera and the background
// picture.
#pragma once

namespace Engine {
class Camera;
class Scene;
class SpriteRenderer;
} // namespace Engine

namespace Stackfall {

namespace Content {
struct GameContent;
}

struct PlayWorld {
    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* background = nullptr;

    static PlayWorld Build(Engine::Scene& scene, const Content::GameContent& content);
};

} // namespace Stackfall
