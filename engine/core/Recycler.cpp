// Recycler: a free list per chunk size, threaded through the free chunks themselves.
#include "engine/core/Recycler.h"

#include <array>
#include <new>
#include <utility>

namespace Engine {
namespace {

struct FreeChunk {
    FreeChunk* next;
};

// Set when this thread's lists are gone: what a static's destructor gives back later goes
// straight to the heap.
thread_local bool listsGone = false;

class FreeLists {
public:
    // The pieces take three; the routines one for each kind that runs again and again.
    static constexpr std::size_t Sizes = 32;

    ~FreeLists() {
        listsGone = true;
        for (auto& list : _lists)
            while (list.head != nullptr)
                ::operator delete(std::exchange(list.head, list.head->next));
    }

    // The list of chunks of `bytes`, or null when every slot holds another size.
    FreeChunk** ListOf(std::size_t bytes) {
        for (auto& list : _lists) {
            if (list.bytes == bytes)
                return &list.head;
            if (list.bytes == 0) {
                list.bytes = bytes;
                return &list.head;
            }
        }
        return nullptr;
    }

private:
    struct List {
        std::size_t bytes = 0;
        FreeChunk* head = nullptr;
    };
    std::array<List, Sizes> _lists{};
};

// This thread's list of chunks of `bytes`, or null when every slot holds another size or the
// lists are gone.
FreeChunk** ListOf(std::size_t bytes) {
    if (listsGone)
        return nullptr;
    thread_local FreeLists lists;
    return lists.ListOf(bytes);
}

std::size_t ChunkBytes(std::size_t bytes) {
    return bytes < sizeof(FreeChunk) ? sizeof(FreeChunk) : bytes;
}

} // namespace

void* Recycler::Take(std::size_t bytes) {
    bytes = ChunkBytes(bytes);
    if (FreeChunk** head = ListOf(bytes); head != nullptr && *head != nullptr)
        return std::exchange(*head, (*head)->next);
    return ::operator new(bytes);
}

void Recycler::Give(void* chunk, std::size_t bytes) noexcept {
    if (chunk == nullptr)
        return;
    FreeChunk** head = ListOf(ChunkBytes(bytes));
    if (head == nullptr) {
        ::operator delete(chunk);
        return;
    }
    *head = ::new (chunk) FreeChunk{*head};
}

} // namespace Engine
