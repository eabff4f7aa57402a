/*
 * Collects sprite items and returns them in draw order. Sorted leaves the items where they are and
 * sorts pointers to them, which hold only until the next Add or Clear.
 */
#include "engine/render/SpriteDrawList.h"

#include <algorithm>

namespace engine {

void SpriteDrawList::Add(SpriteDrawItem item) {
    items_.push_back(std::move(item));
}

std::vector<const SpriteDrawItem*> SpriteDrawList::Sorted() const {
    std::vector<const SpriteDrawItem*> sorted;
    sorted.reserve(items_.size());
    for (const SpriteDrawItem& item : items_)
        sorted.push_back(&item);
    // Stable, so items equal in layer and order keep their submission order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SpriteDrawItem* a, const SpriteDrawItem* b) {
        if (a->sortingLayerValue != b->sortingLayerValue) return a->sortingLayerValue < b->sortingLayerValue;
        return a->sortingOrder < b->sortingOrder;
    });
    return sorted;
}

}  // namespace engine
