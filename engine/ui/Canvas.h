// Ui::Canvas: the root of an interface. A root canvas is a 1080 x 1920 reference rectangle
// scaled uniformly to fit the window (keeping its aspect, centred on the camera's view), or
// the device's safe area (centred on it); the rest of the window shows the world. Its
// reference pixels are its children's local units. A canvas that lays its interface out for
// the screen itself takes the whole window in screen pixels instead.
// A canvas inside another only groups its subtree for drawing, at its own sorting order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace Engine {
class SceneTree;
}

namespace Engine::Ui {

class Rect;

enum class CanvasScaling { FitWindow, FitSafeArea, ScreenPixels };

class Canvas : public Component {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    int sortingOrder = 0;
    CanvasScaling scaling = CanvasScaling::FitWindow;

    Canvas() { SetDrawRole(DrawRole::Canvas); }

    // Window pixels per local unit for the current window (root canvases).
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Rect& GetRect();

    // Places every root canvas and lays out every enabled canvas of the scene.
    static void UpdateAll();
    static void UpdateAll(SceneTree& scene);
    // The enabled canvases of the scene, in the order they were enabled.
    static void EnabledCanvases(SceneTree& scene, std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    Rect* _rect = nullptr;
};

} // namespace Engine::Ui
