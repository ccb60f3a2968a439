// What one frame draws, back to front, in window pixels (origin top-left, y down). Every
// drawing reduces to quads: solid or textured, tinted, optionally rotated about their centre.
// Backends (SDL renderer, software rasteriser) only draw quads.
#pragma once

#include "engine/core/RectF.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct DrawCommand {
    const Texture* texture = nullptr; // null: a solid quad of `color`
    RectF src;                        // texture pixels; ignored for solid quads
    RectF dst;                        // window pixels
    Color color = Color::White();     // tint (multiplied with the texture)
    float rotationDegrees = 0.0f;     // clockwise on screen, about the centre of dst
    bool flipX = false;               // mirror the texture left-right inside dst (before rotating)
    bool flipY = false;               // mirror the texture top-bottom inside dst (before rotating)
    // Drawn by an object that seldom changes (a backdrop, a frame, a fixed label): a window may
    // keep it in a picture of its own (StillLayer).
    bool still = false;
};

class DrawList {
public:
    Color clearColor = Color::Black();

    void Clear() { _commands.clear(); } // keeps capacity: steady frames do not allocate
    void Add(const DrawCommand& c) { _commands.push_back(c); }
    void AddSolid(RectF dst, Color color) {
        _commands.push_back({nullptr, {}, dst, color, 0.0f, false, false, false});
    }
    void AddTexture(const Texture& t, RectF dst, Color tint = Color::White()) {
        _commands.push_back({&t,
                             {0, 0, float(t.Width()), float(t.Height())},
                             dst,
                             tint,
                             0.0f,
                             false,
                             false,
                             false});
    }
    // The commands from `first` on were drawn by a still object.
    void MarkStillFrom(std::size_t first) {
        for (std::size_t i = first; i < _commands.size(); ++i)
            _commands[i].still = true;
    }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    // Copies the commands into `out`. Its buffer grows by doubling, so keeping a copy of every
    // frame does not allocate each time a frame is a little longer than any before.
    void CopyTo(std::vector<DrawCommand>& out) const {
        if (out.capacity() < _commands.size())
            out.reserve(std::max(_commands.size(), 2 * out.capacity()));
        out.assign(_commands.begin(), _commands.end());
    }
    std::size_t Size() const { return _commands.size(); }

private:
    std::vector<DrawCommand> _commands;
};

} // namespace Engine
