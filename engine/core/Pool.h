// Pool<T>: reusable items with callbacks. Get reuses a released item when there is one, else
// creates one; Release hands it back (and drops it, through onDestroy, beyond the maximum).
// With the double-release check on, releasing an item that is already in the pool throws.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

class PoolDoubleReleaseError : public std::logic_error {
public:
    PoolDoubleReleaseError()
        : std::logic_error(
              "Trying to release an object that has already been released to the pool.") {}
};

template <typename T> class Pool {
public:
    struct Settings {
        std::function<T()> create = nullptr;
        std::function<void(T&)> onGet = nullptr;
        std::function<void(T&)> onRelease = nullptr;
        std::function<void(T&)> onDestroy = nullptr;
        bool doubleReleaseCheck = true;
        std::size_t initialCapacity = 10;
        std::size_t maximum = 10000;
    };

    explicit Pool(Settings settings) : _settings(std::move(settings)) {
        _free.reserve(std::min(_settings.initialCapacity, _settings.maximum));
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { Clear(); }

    T Get() {
        T item{};
        if (_free.empty()) {
            if (_settings.create)
                item = _settings.create();
            ++_countAll;
        } else {
            item = std::move(_free.back());
            _free.pop_back();
        }
        if (_settings.onGet)
            _settings.onGet(item);
        return item;
    }

    void Release(T item) {
        if (_settings.doubleReleaseCheck &&
            std::find(_free.begin(), _free.end(), item) != _free.end())
            throw PoolDoubleReleaseError();
        if (_settings.onRelease)
            _settings.onRelease(item);
        if (_free.size() < _settings.maximum) {
            _free.push_back(std::move(item));
        } else {
            if (_settings.onDestroy)
                _settings.onDestroy(item);
            --_countAll;
        }
    }

    // Drops every item in the pool (through onDestroy); items handed out stay counted.
    void Clear() {
        for (auto& item : _free)
            if (_settings.onDestroy)
                _settings.onDestroy(item);
        _countAll -= _free.size();
        _free.clear();
    }

    std::size_t CountAll() const { return _countAll; }
    std::size_t CountInactive() const { return _free.size(); }
    std::size_t CountActive() const { return _countAll - _free.size(); }

private:
    Settings _settings;
    std::vector<T> _free;
    std::size_t _countAll = 0;
};

} // namespace Engine
