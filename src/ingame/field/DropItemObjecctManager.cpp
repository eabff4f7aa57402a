/*
 * Keeps a table from id to item for each kind, with the last id issued beside it, and answers
 * counts, id lists and lookups from these. The kind's number minus one indexes both arrays, and
 * RegistryOf is the bounds check before that index is used. Initialize sets the ranges that
 * GetObjectUUIDs filters by, so it has to run before those lists are asked for. The tables hold
 * plain pointers, so an item has to be removed before it goes away.
 */
#include "ingame/field/DropItemObjecctManager.h"

#include <string>

#include "engine/log/Debug.h"

namespace {

// The application's frame rate: item ages are counted in its frames.
constexpr float kTargetFrameRate = 60.0f;

}  // namespace

void DropItemObjecctManager::Awake() {
    // An instance that CheckInstance turns down leaves the ManagerHolder slot as it was.
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

void DropItemObjecctManager::Initialize(engine::Vector3 mapPosition, const engine::BoundsInt& bounds) {
    for (Registry& registry : itemIdByObject)
        registry.Clear();
    // Numbering starts over with each map: the next id of every kind is 1.
    droppedUUID.fill(0);
    // A map at x 10 with cells from -5 to 5 gives the range 5.5 to 14.5.
    xAixsAvailableRange = engine::Vector2(mapPosition.x + static_cast<float>(bounds.xMin()) + 0.5f,
                                          mapPosition.x + static_cast<float>(bounds.xMax()) - 0.5f);
    yAixsAvailableRange = engine::Vector2(mapPosition.y + static_cast<float>(bounds.yMin()) + 0.5f,
                                          mapPosition.y + static_cast<float>(bounds.yMax()) - 0.5f);
}

const DropItemObjecctManager::Registry* DropItemObjecctManager::RegistryOf(Kind kind) const {
    // Kind 0 gives -1 and kind 7 gives 6; both are answered with null.
    const int index = static_cast<int>(kind) - 1;
    return index >= 0 && index < kNumKinds ? &itemIdByObject[static_cast<std::size_t>(index)] : nullptr;
}

std::uint16_t DropItemObjecctManager::AddDropItemObject(Kind kind, IDropItemObject& item) {
    if (!RegistryOf(kind)) return 0;
    const auto index = static_cast<std::size_t>(static_cast<int>(kind) - 1);
    Registry& registry = itemIdByObject[index];
    std::uint16_t& last = droppedUUID[index];
    // With all 65535 ids in use, the search below would never end.
    if (registry.Count() >= 65535) {
        engine::Debug::LogWarning("[DropItemObjecctManager] every id of kind " +
                                  std::to_string(static_cast<int>(kind)) +
                                  " is taken; the item is not registered");
        return 0;
    }
    // An id that wraps onto a live entry would replace it: take the next free one.
    do {
        // last refers to the stored counter, so skipped ids count as issued: after 65535, with 1
        // and 2 still live, the item gets 3.
        last = last == 65535 ? 1 : static_cast<std::uint16_t>(last + 1);
    } while (registry.Contains(last));
    registry.Set(last, &item);
    return last;
}

void DropItemObjecctManager::RemoveDropItemObject(Kind kind, std::uint16_t id) {
    if (RegistryOf(kind)) itemIdByObject[static_cast<std::size_t>(static_cast<int>(kind) - 1)].Remove(id);
}

bool DropItemObjecctManager::IsOldAndFree(const IDropItemObject& item, std::uint16_t elapsedSecond) {
    // 2 seconds ask for 120 frames. 0 seconds accept any age, yet an owned item still fails.
    const float frames = static_cast<float>(elapsedSecond) * kTargetFrameRate;
    return item.GetElapsedFrame() >= frames && !item.HasOwnerPlayer();
}

int DropItemObjecctManager::GetCount(Kind kind, std::uint16_t elapsedSecond) const {
    const Registry* registry = RegistryOf(kind);
    if (!registry) return 0;
    // Owned items count here, so this number can be higher than the length of GetObjectUUIDs for
    // the same 0 seconds.
    if (elapsedSecond == 0) return static_cast<int>(registry->Count());
    int count = 0;
    for (const auto& [id, item] : *registry)
        count += IsOldAndFree(*item, elapsedSecond) ? 1 : 0;
    return count;
}

int DropItemObjecctManager::GetDropedTotalExp() const {
    int total = 0;
    if (const Registry* registry = RegistryOf(Kind::ExpItem))
        for (const auto& [id, item] : *registry)
            total += item->GetExp();
    return total;
}

std::vector<std::uint16_t> DropItemObjecctManager::GetObjectUUIDs(Kind kind,
                                                                  std::uint16_t elapsedSecond) const {
    std::vector<std::uint16_t> ids;
    const Registry* registry = RegistryOf(kind);
    if (!registry) return ids;
    for (const auto& [id, item] : *registry) {
        if (!IsOldAndFree(*item, elapsedSecond)) continue;
        const engine::Vector3 at = item->GetWorldPosition();
        if (xAixsAvailableRange.x <= at.x && at.x < xAixsAvailableRange.y && yAixsAvailableRange.x <= at.y &&
            at.y < yAixsAvailableRange.y)
            ids.push_back(id);
    }
    return ids;
}

IDropItemObject* DropItemObjecctManager::GetObject(Kind kind, std::uint16_t itemUUID) const {
    const Registry* registry = RegistryOf(kind);
    IDropItemObject* const* item = registry ? registry->Find(itemUUID) : nullptr;
    // An item waiting for destruction can still be in the table, so the entry alone is not enough.
    return item && !(*item)->IsDestroyed() ? *item : nullptr;
}
