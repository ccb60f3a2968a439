// Recycler: a free list per chunk size, threaded through the free chunks themselves.
#include "Script/Model/Recycler.h"

#include <array>
#include <new>
#include <utility>

namespace Stackfall::Model {
namespace {

// The link is written into the first bytes of a chunk nobody is using, so a list of free chunks
// needs no memory of its own.
struct FreeChunk {
    FreeChunk* next;
};

class FreeLists {
public:
    static constexpr std::size_t Sizes = 8;

    ~FreeLists() {
        // exchange moves the head on to the next chunk before the old one is deleted, so no link
        // is read from freed memory.
        for (auto& list : _lists)
            while (list.head != nullptr)
                ::operator delete(std::exchange(list.head, list.head->next));
    }

    // The list of chunks of `bytes`, or null when every slot holds another size.
    FreeChunk** ListOf(std::size_t bytes) {
        for (auto& list : _lists) {
            if (list.bytes == bytes)
                return &list.head;
            // Zero marks an unclaimed slot. Slots are claimed from the front and keep their size,
            // so reaching one proves that no later slot holds `bytes`.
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

FreeLists& Lists() {
    // One set per thread, so the lists need no lock.
    thread_local FreeLists lists;
    return lists;
}

std::size_t ChunkBytes(std::size_t bytes) {
    // A chunk must have room for the link once it is free. Take and Give both round this way, so
    // they agree on the list.
    return bytes < sizeof(FreeChunk) ? sizeof(FreeChunk) : bytes;
}

} // namespace

void* Recycler::Take(std::size_t bytes) {
    bytes = ChunkBytes(bytes);
    if (FreeChunk** head = Lists().ListOf(bytes); head != nullptr && *head != nullptr)
        return std::exchange(*head, (*head)->next);
    return ::operator new(bytes);
}

void Recycler::Give(void* chunk, std::size_t bytes) noexcept {
    if (chunk == nullptr)
        return;
    // `bytes` must match the size passed to Take, since it alone picks the list from which the
    // chunk is handed out again.
    FreeChunk** head = Lists().ListOf(ChunkBytes(bytes));
    if (head == nullptr) {
        ::operator delete(chunk);
        return;
    }
    *head = ::new (chunk) FreeChunk{*head};
}

} // namespace Stackfall::Model
