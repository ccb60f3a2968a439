// The engine gallery: one scene with every kind of widget and drawing the engine offers, for
// looking at a headless screenshot (GalleryTest) or a window.
#pragma once

namespace Engine {
class Scene;
}

namespace EngineTest {

// Builds the gallery into `scene` (call inside Scene::Build).
void BuildGalleryScene(Engine::Scene& scene);

} // namespace EngineTest
