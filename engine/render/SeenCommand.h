// SeenCommand: a draw command as it was drawn, its texture known by id and version (the pointer
// of an earlier frame may be gone), to tell whether a later command draws the very same.
#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct SeenCommand {
    DrawCommand command;
    std::uint64_t textureId = 0;
    std::uint32_t textureVersion = 0;

    static SeenCommand Of(const DrawCommand& c) {
        return {c, c.texture ? c.texture->Id() : 0, c.texture ? c.texture->Version() : 0};
    }
    // The same quad of the same pixels: the same texture at the same version (or both solid),
    // source, place, tint, angle and mirroring.
    bool Draws(const DrawCommand& c) const {
        const DrawCommand& s = command;
        if (c.texture != nullptr &&
            (c.texture->Id() != textureId || c.texture->Version() != textureVersion))
            return false;
        return (c.texture == nullptr) == (s.texture == nullptr) && c.src == s.src &&
               c.dst == s.dst && c.color == s.color && c.rotationDegrees == s.rotationDegrees &&
               c.flipX == s.flipX && c.flipY == s.flipY;
    }
    // Whether `seen` and `commands` draw the same quads in the same order.
    static bool SameList(const std::vector<SeenCommand>& seen,
                         const std::vector<DrawCommand>& commands) {
        if (seen.size() != commands.size())
            return false;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (!seen[i].Draws(commands[i]))
                return false;
        return true;
    }
    // Keeps `commands` in `seen` (its capacity reused).
    static void Remember(std::vector<SeenCommand>& seen, const std::vector<DrawCommand>& commands) {
        seen.clear();
        for (const auto& c : commands)
            seen.push_back(Of(c));
    }
};

} // namespace Engine
