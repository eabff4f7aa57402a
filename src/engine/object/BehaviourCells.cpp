/*
 * Hands out line-aligned memory for behaviours, rounding each request up to whole lines. Small
 * sizes come from the free list of their line count, or else from the unused end of the current
 * block. Both functions derive the list from the size alone, so a free must pass the same size as
 * its allocation. There is no locking.
 */
#include "engine/object/BehaviourCells.h"

#include <new>
#include <vector>

#include "engine/object/Behaviour.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KORVO_POISON_CELL(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define KORVO_UNPOISON_CELL(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define KORVO_POISON_CELL(memory, size) ((void)(memory), (void)(size))
#define KORVO_UNPOISON_CELL(memory, size) ((void)(memory), (void)(size))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kLine = Behaviour::kAlignment;
// Cells of 1 to kSizes lines; bigger objects go to the heap.
constexpr std::size_t kSizes = 8;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeCell {
    FreeCell* next;
};

struct Cells {
    FreeCell* free[kSizes] = {};
    char* next = nullptr;
    std::size_t left = 0;
    // Kept for the life of the process (the cells are reused, never given back).
    std::vector<void*> blocks;
};

// Never destroyed, so a behaviour freed during static destruction still finds its list.
Cells& AllCells() {
    static Cells& cells = *new Cells;
    return cells;
}

// Rounds up: 64 bytes give (64 + 63) / 64 = 1 line, 65 give 2, and 513 give 9, which is past
// kSizes.
std::size_t LinesOf(std::size_t size) {
    return (size + kLine - 1) / kLine;
}

}  // namespace

void* AllocateBehaviourCell(std::size_t size) {
    const std::size_t lines = LinesOf(size);
    if (lines > kSizes) return ::operator new (size, std::align_val_t{kLine});
    Cells& cells = AllCells();
    const std::size_t bytes = lines * kLine;
    void* cell;
    if (FreeCell*& head = cells.free[lines - 1]) {
        // The link lies inside the freed cell, so the cell is unpoisoned before head->next is
        // read.
        KORVO_UNPOISON_CELL(head, bytes);
        cell = head;
        head = head->next;
    } else {
        if (cells.left < bytes) {
            // Room is made first, so that push_back cannot throw and lose the new block.
            cells.blocks.reserve(cells.blocks.size() + 1);
            cells.next = static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{kLine}));
            cells.blocks.push_back(cells.next);
            cells.left = kBlockBytes;
        }
        cell = cells.next;
        cells.next += bytes;
        cells.left -= bytes;
    }
    return cell;
}

void FreeBehaviourCell(void* memory, std::size_t size) noexcept {
    const std::size_t lines = LinesOf(size);
    if (lines > kSizes) {
        ::operator delete (memory, std::align_val_t{kLine});
        return;
    }
    FreeCell*& head = AllCells().free[lines - 1];
    head = new (memory) FreeCell{head};
    KORVO_POISON_CELL(memory, lines * kLine);
}

}  // namespace engine::detail
