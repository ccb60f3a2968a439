// FocusRing: the ring of four bars that marks the control the keys act on, a little outside the
// control's rectangle. The dialogs' navigator moves one ring from control to control; a screen
// whose keys always act on one button (the advertisement card's close) keeps a ring on it.
#pragma once

#include "engine/render/Color.h"

namespace Engine {
class SceneObject;
}

namespace Stackfall::View {

class FocusRing {
public:
    static constexpr float Thickness = 8;
    static constexpr float Margin = 10;
    static constexpr Engine::Color DefaultColor = Engine::Color::Hex(0xFFD23F);

    FocusRing() = delete;

    // A ring object under `control`, drawn over it, taking no pointer presses.
    static Engine::SceneObject& Build(Engine::SceneObject& control,
                                      Engine::Color color = DefaultColor);
};

} // namespace Stackfall::View
