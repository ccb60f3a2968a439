// A fixed list of sprites that are made when first asked for, each by a maker of its own, such
// as pictures of which one is shown at a time: Get(i) makes sprite i on the calling thread the
// first time, KeepOnly(i) lets go of the others (a sprite still held elsewhere lives on with
// its holders, and is made again when asked for after that). Copies share the list; every
// member may be called from any thread.
#pragma once

#include "engine/render/Sprite.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class LazySprites {
public:
    using Maker = std::function<SpritePtr()>;

    LazySprites() = default;
    explicit LazySprites(std::vector<Maker> makers);

    std::size_t Size() const { return _shared ? _shared->makers.size() : 0; }
    bool Empty() const { return Size() == 0; }
    // Sprite `index`, made now unless held; null past the end.
    SpritePtr Get(std::size_t index) const;
    // Whether sprite `index` is held, so that Get does not make it.
    bool Held(std::size_t index) const;
    void KeepOnly(std::size_t index) const;
    // The position of `sprite` in the list, or Size() when it is none of those held.
    std::size_t IndexOf(const SpritePtr& sprite) const;

private:
    struct Shared {
        std::mutex mutex;
        std::vector<Maker> makers;
        std::vector<SpritePtr> held;
    };
    std::shared_ptr<Shared> _shared;
};

} // namespace Engine
