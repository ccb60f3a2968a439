// The layout pass.
#include "engine/ui/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"

#include <exception>
#include <vector>

namespace Engine::Ui {
namespace {

// Walks the subtree twice before any callback runs. Fit works up from the leaves, since a group's
// content length needs its children's sizes, and Arrange works down, since a placement reads the
// parent's size. Arrange only collects resized rectangles, and RebuildNow notifies their
// components once the whole subtree is placed.
LayoutGroup* GroupOf(const Rect& rect) {
    auto* group = static_cast<LayoutGroup*>(rect.Object().Tagged(ComponentTag::LayoutGroup));
    return group && group->IsActiveAndEnabled() ? group : nullptr;
}

void Fit(Rect& rect) {
    rect.ForEachChildRect([](Rect& child) { Fit(child); });
    if (auto* group = GroupOf(rect); group && group->fitToContent)
        group->FitToContent(rect);
}

void Arrange(Rect& rect, std::vector<Rect*>& resized) {
    rect.ApplyPlacement();
    if (auto* group = GroupOf(rect))
        group->Arrange(rect);
    // The parent's group has already set this size before the walk got here.
    if (rect.NoteSize())
        resized.push_back(&rect);
    rect.ForEachChildRect([&](Rect& child) { Arrange(child, resized); });
}

} // namespace

void Layout::RebuildNow(Rect& rect) {
    if (!rect.Object().ActiveInHierarchy())
        return;
    Fit(rect);
    std::vector<Rect*> resized; // stays empty (no allocation) while nothing changes size
    Arrange(rect, resized);
    for (auto* r : resized) {
        const auto& components = r->Object().Components();
        // The size is read again each round, as a callback may add components.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (!c.IsActiveAndEnabled())
                continue;
            // One failing handler is logged and the others still run.
            try {
                c.OnRectSizeChanged();
            } catch (const std::exception& e) {
                Log::Error("OnRectSizeChanged of {0} failed: {1}", r->Object().Name(), e.what());
            }
        }
    }
}

} // namespace Engine::Ui
