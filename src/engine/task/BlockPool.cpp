/*
 * Serves blocks from per-thread stacks, one for each size class, and turns to the heap when a
 * stack is empty or full or the size is too large. No block records its class, so giving back must
 * pass the size used for taking. Each thread touches only its own stacks, which therefore need no
 * lock; only the chain linking them is atomic.
 */
#include "engine/task/BlockPool.h"

#include <array>
#include <atomic>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVO_POISON_BLOCK(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define KORVO_UNPOISON_BLOCK(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define KORVO_POISON_BLOCK(block, size) ((void)(block), (void)(size))
#define KORVO_UNPOISON_BLOCK(block, size) ((void)(block), (void)(size))
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kClasses = kLargestPooled / kBlockClassStep;

std::size_t ClassOf(std::size_t size) {
    // Sizes 1 to 32 give class 0, 33 gives 1 and 2048 gives 63; for 0, size - 1 would wrap.
    return size == 0 ? 0 : (size - 1) / kBlockClassStep;
}
std::size_t ClassSize(std::size_t index) {
    return (index + 1) * kBlockClassStep;
}

// One thread's free lists. Made on the thread's first use and never freed; each joins a global
// chain, so that the blocks it keeps stay reachable (the leak checker sees them as held).
struct ThreadBlocks {
    std::array<std::vector<void*>, kClasses> free;
    ThreadBlocks* next = nullptr;
};

std::atomic<ThreadBlocks*> allThreads{nullptr};

ThreadBlocks& Mine() {
    thread_local ThreadBlocks* mine = [] {
        auto* blocks = new ThreadBlocks;
        blocks->next = allThreads.load(std::memory_order_relaxed);
        // A failed exchange stores the current head in blocks->next, so the loop needs no body.
        while (!allThreads.compare_exchange_weak(blocks->next, blocks, std::memory_order_release,
                                                 std::memory_order_relaxed)) {
        }
        return blocks;
    }();
    return *mine;
}

}  // namespace

void* TakeBlock(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    std::vector<void*>& free = Mine().free[index];
    // Allocates the whole class size, 64 bytes for a request of 40, so the block later fits any
    // request of its class.
    if (free.empty()) return ::operator new(ClassSize(index));
    void* block = free.back();
    free.pop_back();
    KORVO_UNPOISON_BLOCK(block, ClassSize(index));
    return block;
}

void GiveBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block, size);
        return;
    }
    const std::size_t index = ClassOf(size);
    std::vector<void*>& free = Mine().free[index];
    if (free.size() >= kKeptPerClass) {
        ::operator delete(block, ClassSize(index));
        return;
    }
    // Growing the vector can throw, which must not leave this noexcept function; the block then
    // goes to the heap.
    try {
        free.push_back(block);
    } catch (...) {
        ::operator delete(block, ClassSize(index));
        return;
    }
    KORVO_POISON_BLOCK(block, ClassSize(index));
}

std::size_t FreeBlockCount() {
    std::size_t count = 0;
    for (const std::vector<void*>& free : Mine().free)
        count += free.size();
    return count;
}

}  // namespace engine::detail
