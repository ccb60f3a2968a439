// ScenePainter: the draw order of a scene, back to front.
//
//   - Items are world renderers (SpriteRenderer, ParticleEffect outside any canvas) and
//     canvases; they are drawn by sorting order, ties in tree order. A canvas draws its whole
//     subtree at its own sorting order, so a dialog canvas can lie above world effects and a
//     celebration (a world effect with a higher order) above the dialog.
//   - Inside a canvas, graphics and renderers are drawn in tree order: parents before
//     children, siblings in sibling order, except that siblings of greater depth
//     (localPosition.z) come first: depth 1 lies behind depth 0.
//   - A canvas inside a canvas is an item of its own.
// Inactive objects and disabled components draw nothing. What the components of an object marked
// `drawsStill` draw is marked still in the list. Visit walks the same order without
// drawing (pointer hit tests use it).
#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

class SceneTree;

class ScenePainter {
public:
    // Draws the scene into `list` (cleared first) with the main camera's view.
    void Paint(SceneTree& scene, DrawList& list);
    std::vector<TextLine>& TextScratch() { return _textScratch; }

    // Calls visit(component, toWindow) for every drawing component in draw order.
    template <typename F> void Visit(SceneTree& scene, F&& visit);

    // Sorting order of a canvas (set by the UI layer; 0 for anything else).
    static int SortingOrderOf(const Component& component);

private:
    struct Item {
        int order;
        std::uint32_t sequence;
        Component* component;
        Affine toWindow;
    };
    struct ChildKey {
        float depth;
        std::uint32_t index;
    };

    void Collect(SceneTree& scene);
    void CollectFrom(SceneObject& object, const Affine& toWindow, bool insideCanvas);
    template <typename F> void WalkCanvas(SceneObject& object, const Affine& toWindow, F& visit);
    template <typename F> void ForChildren(SceneObject& object, F&& each);

    std::vector<Item> _items;
    std::vector<ChildKey> _childOrder; // a stack of per-parent ranges
    std::vector<TextLine> _textScratch;
    std::uint32_t _sequence = 0;
};

template <typename F> void ScenePainter::ForChildren(SceneObject& object, F&& each) {
    const auto& children = object.Children();
    const std::size_t count = children.size();
    bool inOrder = true;
    for (std::size_t i = 1; i < count && inOrder; ++i)
        inOrder = children[i]->localPosition.z <= children[i - 1]->localPosition.z;
    if (inOrder) {
        for (std::size_t i = 0; i < count; ++i)
            each(*children[i]);
        return;
    }
    const std::size_t base = _childOrder.size();
    for (std::size_t i = 0; i < count; ++i)
        _childOrder.push_back({children[i]->localPosition.z, static_cast<std::uint32_t>(i)});
    std::sort(_childOrder.begin() + static_cast<std::ptrdiff_t>(base), _childOrder.end(),
              [](const ChildKey& a, const ChildKey& b) {
                  return a.depth > b.depth || (a.depth == b.depth && a.index < b.index);
              });
    // Deeper levels push their own ranges past ours and pop them again: index, don't iterate.
    for (std::size_t k = base; k < base + count; ++k)
        each(*children[_childOrder[k].index]);
    _childOrder.resize(base);
}

template <typename F>
void ScenePainter::WalkCanvas(SceneObject& object, const Affine& toWindow, F& visit) {
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        const DrawRole role = c->GetDrawRole();
        if (role == DrawRole::Graphic || role == DrawRole::Renderer)
            visit(*c, toWindow);
    }
    ForChildren(object, [&](SceneObject& child) {
        if (!child.ActiveInHierarchy())
            return;
        for (const auto& c : child.Components())
            if (c->GetDrawRole() == DrawRole::Canvas && c->IsActiveAndEnabled())
                return;
        WalkCanvas(child, toWindow * child.LocalMatrix(), visit);
    });
}

template <typename F> void ScenePainter::Visit(SceneTree& scene, F&& visit) {
    Collect(scene);
    for (const Item& item : _items) {
        if (item.component->GetDrawRole() == DrawRole::Canvas)
            WalkCanvas(item.component->Object(), item.toWindow, visit);
        else
            visit(*item.component, item.toWindow);
    }
}

} // namespace Engine
