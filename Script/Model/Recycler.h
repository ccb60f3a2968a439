// Heap chunks of the pieces kept for the next ones instead of given back: every lock makes a
// piece for the board and one for the preview, and once the first few have come and gone a
// lock takes all it needs from here. Chunks are kept per thread, by size (a few sizes: a
// block, a piece, a piece's list of blocks); what a thread kept is freed when it ends.
// RecyclingAllocator hands them to std::allocate_shared and to containers.
#pragma once

#include <cstddef>

namespace Stackfall::Model {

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

} // namespace Stackfall::Model
