// Renderer: base of world drawing components. Outside a canvas, renderers are drawn in order
// of sortingOrder (interleaved with canvases by theirs); inside a canvas, in tree order.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;

protected:
    Renderer() { SetDrawRole(DrawRole::Renderer); }
    Renderer(const Renderer&) = default;
};

} // namespace Engine
