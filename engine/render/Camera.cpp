// Camera lookup and its view on the scene's screen.
#include "engine/render/Camera.h"

#include "engine/core/SceneTree.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled (of every scene alive).
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    SceneTree* scene = SceneTree::Current();
    return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(SceneTree& scene) {
    for (auto* camera : EnabledCameras())
        if (&camera->GetScene() == &scene) return camera;
    return nullptr;
}

CameraView Camera::ViewOf(SceneTree& scene) {
    if (auto* camera = MainOf(scene)) return camera->View();
    CameraView view;
    view.screen = scene.GetBackend().ScreenSize();
    return view;
}

CameraView Camera::View() const {
    CameraView view;
    const Vector3 at = Object().WorldPosition();
    view.centre = {at.x, at.y};
    view.orthographicSize = orthographicSize;
    view.screen = GetScene().GetBackend().ScreenSize();
    return view;
}

} // namespace Engine
