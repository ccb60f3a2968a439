// Heap chunks kept for the next ones instead of given back, for what is made and dropped over
// and over while the game runs: the pieces (every lock makes one for the board and one for the
// preview) and the routines' frames (a celebration's word animates in one). Once the first few
// have come and gone, they take all they need from here. Chunks are kept per thread, by size
// (a block, a piece, a piece's list of blocks, a frame of each kind of routine); a size past
// the last list is given back as usual. What a thread kept is freed when it ends.
// RecyclingAllocator hands them to std::allocate_shared and to containers.
#pragma once

#include <cstddef>

namespace Engine {

class Recycler {
public:
    static void* Take(std::size_t bytes);
    static void Give(void* chunk, std::size_t bytes) noexcept;
};

template <class T> struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U> RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Recycler::Take(n * sizeof(T))); }
    void deallocate(T* chunk, std::size_t n) noexcept { Recycler::Give(chunk, n * sizeof(T)); }
    template <class U> bool operator==(const RecyclingAllocator<U>&) const noexcept { return true; }
};

} // namespace Engine
