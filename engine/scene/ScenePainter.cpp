// Collecting and sorting the draw items of a scene, and drawing them.
#include "engine/scene/ScenePainter.h"

#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// The draw role alone picks the cast, so a component must report the role that matches its type.
int ScenePainter::SortingOrderOf(const Component& component) {
    switch (component.GetDrawRole()) {
    case DrawRole::Renderer:
        return static_cast<const Renderer&>(component).sortingOrder;
    case DrawRole::Canvas:
        return static_cast<const Ui::Canvas&>(component).sortingOrder;
    default:
        return 0;
    }
}

void ScenePainter::Collect(SceneTree& scene) {
    _items.clear();
    _sequence = 0;
    const Affine worldToWindow = Camera::ViewOf(scene).WorldToWindow();
    for (const auto& root : scene.RootObjectList())
        if (root->ActiveInHierarchy())
            CollectFrom(*root, worldToWindow * root->LocalMatrix(), false);
    // std::sort does not keep equal items in place, so the sequence number breaks ties: orders 0,
    // 5, 0 collected as 0, 1, 2 are drawn 0, 2, 1.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        return a.order < b.order || (a.order == b.order && a.sequence < b.sequence);
    });
}

// The flag is passed by value, so a canvas marks its own subtree and not its siblings. Renderers
// below it get no item here, because WalkCanvas visits them as part of the canvas.
void ScenePainter::CollectFrom(SceneObject& object, const Affine& toWindow, bool insideCanvas) {
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        const DrawRole role = c->GetDrawRole();
        if (role == DrawRole::Canvas || (role == DrawRole::Renderer && !insideCanvas)) {
            _items.push_back({SortingOrderOf(*c), _sequence++, c.get(), toWindow});
            if (role == DrawRole::Canvas)
                insideCanvas = true;
        }
    }
    ForChildren(object, [&](SceneObject& child) {
        if (child.ActiveInHierarchy())
            CollectFrom(child, toWindow * child.LocalMatrix(), insideCanvas);
    });
}

void ScenePainter::Paint(SceneTree& scene, DrawList& list) {
    list.Clear();
    Camera* camera = Camera::MainOf(scene);
    list.clearColor = camera ? camera->backgroundColor : Color::Black();
    DrawContext context(list, scene.GetBackend().ScreenSize(), _textScratch);
    Visit(scene, [&](Component& c, const Affine& toWindow) {
        context.toWindow = toWindow;
        // Remembers where this component's commands begin, so that only those are marked: with 10
        // commands in the list and 3 more drawn, marking starts at index 10 and covers 10 to 12.
        const std::size_t first = list.Size();
        c.Draw(context);
        if (c.Object().drawsStill)
            list.MarkStillFrom(first);
    });
}

} // namespace Engine
