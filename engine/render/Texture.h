// A picture in memory: RGBA8 pixels, row 0 at the top. Backends upload it once per version.
#pragma once

#include "engine/render/Color.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture {
public:
    Texture(int width, int height, std::string name = {})
        : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1), _name(std::move(name)),
          _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)),
          _id(NextId()) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    std::uint64_t Id() const { return _id; }
    // Bumped by MarkChanged(); a backend re-uploads when it sees a new version.
    std::uint32_t Version() const { return _version; }
    // Smooth (linear) or crisp (nearest) sampling when scaled.
    bool smooth = true;

    Rgba8& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Rgba8& At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::vector<Rgba8>& Pixels() { return _pixels; }
    const std::vector<Rgba8>& Pixels() const { return _pixels; }
    void MarkChanged() { ++_version; }
    // Whether every pixel is fully opaque, so that the picture hides what lies under it. Kept
    // until the next MarkChanged().
    bool IsOpaque() const {
        if (_opaqueVersion != _version) {
            _opaque = std::all_of(_pixels.begin(), _pixels.end(),
                                  [](const Rgba8& p) { return p.a == 255; });
            _opaqueVersion = _version;
        }
        return _opaque;
    }

    // Whether every pixel is the same, so that any part of the picture shows the same colour.
    // Kept until the next MarkChanged().
    bool IsPlain() const {
        if (_plainVersion != _version) {
            _plain = std::all_of(_pixels.begin(), _pixels.end(),
                                 [first = _pixels.front()](const Rgba8& p) { return p == first; });
            _plainVersion = _version;
        }
        return _plain;
    }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
               static_cast<std::size_t>(x);
    }
    int _width;
    int _height;
    std::string _name;
    std::vector<Rgba8> _pixels;
    std::uint64_t _id;
    std::uint32_t _version = 0;
    mutable std::uint32_t _opaqueVersion = ~0u; // the version _opaque was found for
    mutable bool _opaque = false;
    mutable std::uint32_t _plainVersion = ~0u;
    mutable bool _plain = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace Engine
