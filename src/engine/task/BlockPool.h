#pragma once
// Recycled memory for the kernel's small, short-lived blocks: coroutine frames, cancellation
// states and their links. A block is taken by size; its size is rounded up to a class (32-byte
// steps up to kLargestPooled bytes) and a block given back joins its class's free list on the
// giving thread, to be taken again by the next request of that class there. So a battle that has
// lent its objects once takes no memory from the heap for the frames and cancellations of the
// following uses. Larger blocks go to the heap directly.
//
// Each thread keeps at most kKeptPerClass free blocks per class (the rest go back to the heap), so
// a thread that only gives back (a worker where coroutines end) keeps little. The free lists are
// never destroyed: a frame freed during the process's exit still finds its list. Under
// AddressSanitizer a free block is poisoned until it is taken again, so a use after its end is
// still reported.
#include <cstddef>

namespace engine::detail {

inline constexpr std::size_t kBlockClassStep = 32;
inline constexpr std::size_t kLargestPooled = 2048;
inline constexpr std::size_t kKeptPerClass = 4096;

// A block of at least `size` bytes (aligned as operator new aligns).
void* TakeBlock(std::size_t size);
// Gives back a block taken with the same `size`.
void GiveBlock(void* block, std::size_t size) noexcept;
// The free blocks of the calling thread (tests).
std::size_t FreeBlockCount();

// A standard allocator over the blocks (std::allocate_shared of a shared state).
template <class T>
struct BlockAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t), "a block is aligned as operator new aligns");
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { GiveBlock(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

// The allocation functions of a class whose objects live in pooled blocks.
struct PooledBlocks {
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBlock(block, size); }
};

}  // namespace engine::detail
