// FocusRing: four thin images along the edges of a rectangle stretched over the control.
#include "Script/View/FocusRing.h"

#include "engine/core/SceneObject.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Stackfall::View {

namespace Ui = Engine::Ui;
using Engine::Vector2;

// Builds a child rectangle that stretches with the control and anchors four bars to its edges, so
// the ring follows the control's size without being rebuilt.
Engine::SceneObject& FocusRing::Build(Engine::SceneObject& control, Engine::Color color) {
    Engine::SceneObject& ring = control.CreateChild("FocusRing");
    auto& rect = ring.AddComponent<Ui::Rect>();
    rect.Stretch();
    // Both offsets count from the stretched corners, so each side moves out by Margin: a 200 by 60
    // control gets a 220 by 80 ring.
    rect.SetOffsetMin({-Margin, -Margin});
    rect.SetOffsetMax({Margin, Margin});
    // Four bars along the edges: left, right, bottom, top.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, sizeDelta;
    } bars[] = {{"Left", {0, 0}, {0, 1}, {Thickness, 0}},
                {"Right", {1, 0}, {1, 1}, {Thickness, 0}},
                {"Bottom", {0, 0}, {1, 0}, {0, Thickness}},
                {"Top", {0, 1}, {1, 1}, {0, Thickness}}};
    for (const auto& bar : bars) {
        auto& barRect = ring.CreateChild(bar.name).AddComponent<Ui::Rect>();
        barRect.SetAnchors(bar.anchorMin, bar.anchorMax);
        // Where both anchors coincide, the pivot sits on that edge and the thickness grows inward.
        // Right has x 1 and 1, so pivot x is 1; its y runs from 0 to 1, so pivot y is 0.5.
        barRect.pivot = {bar.anchorMin.x == bar.anchorMax.x ? bar.anchorMin.x : 0.5f,
                         bar.anchorMin.y == bar.anchorMax.y ? bar.anchorMin.y : 0.5f};
        barRect.anchoredPosition = {};
        barRect.sizeDelta = bar.sizeDelta;
        auto& image = barRect.Object().AddComponent<Ui::Image>();
        image.sprite = Engine::BuiltinSprites::White();
        image.color = color;
        image.raycastTarget = false;
    }
    return ring;
}

} // namespace Stackfall::View
