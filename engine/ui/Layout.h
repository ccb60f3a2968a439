// Ui::Layout: the layout pass over a rectangle's subtree, run for every canvas each frame
// before drawing, and on demand (RebuildNow) so that a widget built during a frame has its
// final size in that frame.
//   1. Fit (children first): layout groups that fit their content take their size.
//   2. Arrange (parents first): each rectangle is placed in its parent, then its layout group
//      arranges its children.
//   3. Rectangles whose size changed get OnRectSizeChanged on their object's components.
// Only active objects with a Ui::Rect take part; the walk stops at an object without one.
#pragma once

namespace Engine::Ui {

class Rect;

class Layout {
public:
    static void RebuildNow(Rect& rect);
};

} // namespace Engine::Ui
