// Camera: the view of the world (see CameraView), placed at its object's position. The first
// active camera of the scene is the main one; without any, a default view centred on the
// origin is used.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"

namespace Engine {

class SceneTree;

class Camera : public Component {
public:
    float orthographicSize = CameraView::DefaultOrthographicSize;
    Color backgroundColor = Color::Black();

    // The main camera (the first enabled) of the current scene, or of `scene`; or null.
    static Camera* Main();
    static Camera* MainOf(SceneTree& scene);
    // The view the scene is drawn with: its main camera's, else the default one.
    static CameraView ViewOf(SceneTree& scene);

    CameraView View() const;
    void OnEnable() override;
    void OnDisable() override;
    Vector2 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector2 screen) const { return View().ScreenToWorldPoint(screen); }
};

} // namespace Engine
