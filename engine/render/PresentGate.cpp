#include "engine/render/PresentGate.h"

namespace Engine {

bool PresentGate::ShouldDraw(const DrawList& frame) {
    const bool changed = _invalid || !(frame.clearColor == _clearColor) ||
                         !SeenCommand::SameList(_shown, frame.Commands());
    if (changed) {
        SeenCommand::Remember(_shown, frame.Commands());
        _clearColor = frame.clearColor;
        _invalid = false;
    }
    return changed;
}

} // namespace Engine
