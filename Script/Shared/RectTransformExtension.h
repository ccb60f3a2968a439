// Edge setters for a UI rectangle anchored to its parent's corners: each takes an inset
// measured inward from the matching edge of the parent.
#pragma once

namespace Engine::Ui {
class Rect;
}

namespace Stackfall::Shared {

class RectTransformExtension {
public:
    RectTransformExtension() = delete;

    static void SetLeft(Engine::Ui::Rect& rt, float left);
    static void SetRight(Engine::Ui::Rect& rt, float right);
    static void SetTop(Engine::Ui::Rect& rt, float top);
    static void SetBottom(Engine::Ui::Rect& rt, float bottom);
};

} // namespace Stackfall::Shared
