#pragma once
// The memory of behaviours: cells of whole cache lines carved from large line-aligned blocks, so
// that behaviours made one after another lie side by side on line boundaries. A freed cell goes
// back to the free list of its size. Larger objects come from the aligned heap. Main thread
// only, like the objects.
#include <cstddef>

namespace engine::detail {

void* AllocateBehaviourCell(std::size_t size);
void FreeBehaviourCell(void* memory, std::size_t size) noexcept;

}  // namespace engine::detail
