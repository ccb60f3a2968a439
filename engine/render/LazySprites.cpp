// LazySprites: one lock over the makers and what they made.
#include "engine/render/LazySprites.h"

namespace Engine {

LazySprites::LazySprites(std::vector<Maker> makers) : _shared(std::make_shared<Shared>()) {
    _shared->held.resize(makers.size());
    _shared->makers = std::move(makers);
}

SpritePtr LazySprites::Get(std::size_t index) const {
    if (index >= Size())
        return nullptr;
    const std::lock_guard lock(_shared->mutex);
    auto& held = _shared->held[index];
    if (!held)
        held = _shared->makers[index]();
    return held;
}

bool LazySprites::Held(std::size_t index) const {
    if (index >= Size())
        return false;
    const std::lock_guard lock(_shared->mutex);
    return _shared->held[index] != nullptr;
}

void LazySprites::KeepOnly(std::size_t index) const {
    if (!_shared)
        return;
    std::vector<SpritePtr> released; // freed outside the lock
    {
        const std::lock_guard lock(_shared->mutex);
        for (std::size_t i = 0; i < _shared->held.size(); ++i)
            if (i != index)
                released.push_back(std::move(_shared->held[i]));
    }
}

std::size_t LazySprites::IndexOf(const SpritePtr& sprite) const {
    if (!sprite || !_shared)
        return Size();
    const std::lock_guard lock(_shared->mutex);
    for (std::size_t i = 0; i < _shared->held.size(); ++i)
        if (_shared->held[i] == sprite)
            return i;
    return Size();
}

} // namespace Engine
