// Draws a DrawList into a Texture on the CPU, the same way the SDL renderer does: solid and
// textured quads, tint, straight-alpha blending, nearest or linear sampling (the texture's
// `smooth` flag), mirroring and rotation about the quad's centre. Used for headless screenshots.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class SoftwareRasterizer {
public:
    // Clears `target` to the list's clear colour, then draws every command in order.
    static void Draw(const DrawList& list, Texture& target);
    static void DrawQuad(const DrawCommand& command, Texture& target);
    static void Fill(Texture& target, Color color);
};

} // namespace Engine
