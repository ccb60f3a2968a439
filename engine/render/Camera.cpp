// Camera lookup and its view on the scene's screen.
#include "engine/render/Camera.h"

#include "engine/core/SceneTree.h"

#include <algorithm>
#include <vector>

namespace Engine {

// The scene's enabled cameras, in the order they were enabled.
void Camera::OnEnable() {
    // The front of this list is the main camera, so a camera that is disabled and enabled again
    // goes to the back.
    GetScene().ListOf(typeid(Camera)).push_back(this);
}

void Camera::OnDisable() {
    // Removing the front camera makes the next one in the list main.
    std::erase(GetScene().ListOf(typeid(Camera)), this);
}

Camera* Camera::Main() {
    SceneTree* scene = SceneTree::Current();
    return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(SceneTree& scene) {
    const auto& cameras = scene.ListOf(typeid(Camera));
    // The cast relies on this list holding nothing but Camera objects.
    return cameras.empty() ? nullptr : static_cast<Camera*>(cameras.front());
}

CameraView Camera::ViewOf(SceneTree& scene) {
    if (auto* camera = MainOf(scene))
        return camera->View();
    // Centre and size keep their defaults: a screen 1920 pixels high gets 1920 / (2 * 9.6) = 100
    // pixels per unit.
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
