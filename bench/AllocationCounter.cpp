// The replaced global operator new and delete behind AllocationCounter.
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// GCC sees these replacements inlined next to standard-library deletes and takes malloc/free
// for a mismatch; the pairs below are matched by construction.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

void Count() {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

namespace Bench {

void AllocationCounter::Start() {
    g_allocations = 0;
    g_counting = true;
}

long long AllocationCounter::Stop() {
    g_counting = false;
    return g_allocations.load();
}

} // namespace Bench

void* operator new(std::size_t size) {
    Count();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// Every form goes through malloc and free, so memory from one form may be released by another
// (the standard library's temporary buffers use the nothrow form) without a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
