#pragma once
// A heap-allocation counter for a bench program: it replaces the global operator new and delete
// (malloc and free), so include it in exactly one source of a program. Allocations are counted
// while `benchalloc::counting` is set.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {

inline std::atomic<long> allocations{0};
inline bool counting = false;

}  // namespace benchalloc

// The replacement pair allocates with malloc and frees with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (benchalloc::counting) benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The nothrow form too (std::stable_sort's buffer): a sanitizer's own would hand its memory to the
// free above.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (benchalloc::counting) benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
