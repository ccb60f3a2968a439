#include "engine/render/PresentGate.h"

namespace Engine {

bool PresentGate::Same(const Seen& seen, const DrawCommand& c) {
    const DrawCommand& s = seen.command;
    if (c.texture != nullptr &&
        (c.texture->Id() != seen.textureId || c.texture->Version() != seen.textureVersion))
        return false;
    return (c.texture == nullptr) == (s.texture == nullptr) && c.src == s.src && c.dst == s.dst &&
           c.color == s.color && c.rotationDegrees == s.rotationDegrees && c.flipX == s.flipX &&
           c.flipY == s.flipY;
}

bool PresentGate::ShouldDraw(const DrawList& frame) {
    const auto& commands = frame.Commands();
    bool changed =
        _invalid || !(frame.clearColor == _clearColor) || commands.size() != _shown.size();
    for (std::size_t i = 0; !changed && i < commands.size(); ++i)
        changed = !Same(_shown[i], commands[i]);
    if (changed)
        Remember(frame);
    return changed;
}

void PresentGate::Remember(const DrawList& frame) {
    _shown.clear();
    for (const auto& c : frame.Commands())
        _shown.push_back(
            {c, c.texture ? c.texture->Id() : 0, c.texture ? c.texture->Version() : 0});
    _clearColor = frame.clearColor;
    _invalid = false;
}

} // namespace Engine
