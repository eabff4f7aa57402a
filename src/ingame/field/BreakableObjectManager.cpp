/*
 * Keeps the registered breakables under nonzero 16-bit ids and answers nearest, range and random
 * queries by scanning the list. Initialize empties it and sets the map's inner rectangle, which
 * the inside-map filter and the random pick use. Entries hold plain pointers that the manager does
 * not own and that queries call straight through, so an object has to be removed before it dies.
 */
#include "ingame/field/BreakableObjectManager.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "ingame/field/IBreakableObject.h"

namespace {

// Ignores z and skips the root, so a result may only be compared with other squares.
float PlanarSqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void BreakableObjectManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
}

void BreakableObjectManager::Initialize(engine::Vector3 mapPosition, const engine::BoundsInt& bounds) {
    entries_.clear();
    // Ids start again at 1, so an id kept from before this call may later name a different object.
    lastId_ = 0;
    // Each side is pulled in by half a unit: a map at x 10 with bounds -5 to 5 gives 5.5 to 14.5.
    xAixsAvailableRange = engine::Vector2(mapPosition.x + static_cast<float>(bounds.xMin()) + 0.5f,
                                          mapPosition.x + static_cast<float>(bounds.xMax()) - 0.5f);
    yAixsAvailableRange = engine::Vector2(mapPosition.y + static_cast<float>(bounds.yMin()) + 0.5f,
                                          mapPosition.y + static_cast<float>(bounds.yMax()) - 0.5f);
}

// Ids run upward and go from 65535 back to 1, leaving out 0, which stands for no object. An id
// still in use is passed over. The 65535 tries cover each id once, so 0 is returned only when all
// are taken.
std::uint16_t BreakableObjectManager::AddBreakableObject(IBreakableObject& object) {
    for (int tries = 0; tries < 65535; ++tries) {
        lastId_ = static_cast<std::uint16_t>(lastId_ == 65535 ? 1 : lastId_ + 1);
        if (!GetBreakableObject(lastId_)) {
            entries_.push_back({lastId_, &object});
            return lastId_;
        }
    }
    return 0;
}

// An unknown id, 0 included, removes nothing.
void BreakableObjectManager::RemoveBreakableObject(std::uint16_t objectUUID) {
    std::erase_if(entries_, [objectUUID](const Entry& entry) { return entry.id == objectUUID; });
}

IBreakableObject* BreakableObjectManager::GetBreakableObject(std::uint16_t objectUUID) const {
    if (objectUUID == 0) return nullptr;
    for (const Entry& entry : entries_)
        if (entry.id == objectUUID) return entry.object;
    return nullptr;
}

IBreakableObject* BreakableObjectManager::GetMostNearObject(engine::Vector3 centerPosition) const {
    IBreakableObject* nearest = nullptr;
    float best = 0.0f;
    for (const Entry& entry : entries_) {
        const float distance = PlanarSqrDistance(entry.object->GetWorldPosition(), centerPosition);
        // best means nothing until a first object is found, hence the null test. On a tie the
        // earlier entry stays.
        if (!nearest || distance < best) {
            nearest = entry.object;
            best = distance;
        }
    }
    return nearest;
}

std::vector<IBreakableObject*> BreakableObjectManager::GetObjectInRange(engine::Vector3 centerPosition,
                                                                        float limitRadius) const {
    std::vector<IBreakableObject*> found;
    // The edge counts as inside: a radius of 2 accepts squared distances up to 4.
    for (const Entry& entry : entries_)
        if (PlanarSqrDistance(entry.object->GetWorldPosition(), centerPosition) <= limitRadius * limitRadius)
            found.push_back(entry.object);
    return found;
}

std::vector<engine::Vector3> BreakableObjectManager::GetObjectPositionInRange(engine::Vector3 centerPosition,
                                                                              float limitRadius) const {
    std::vector<engine::Vector3> positions;
    for (IBreakableObject* object : GetObjectInRange(centerPosition, limitRadius))
        positions.push_back(object->GetWorldPosition());
    return positions;
}

std::vector<engine::Vector3> BreakableObjectManager::GetObjectPositionsInRange(engine::Vector3 centerPosition,
                                                                               float xDictance,
                                                                               float yDistance) const {
    std::vector<engine::Vector3> positions;
    for (const Entry& entry : entries_) {
        const engine::Vector3 at = entry.object->GetWorldPosition();
        // The distances are half-widths of a box and its edges are left out, unlike the radius
        // query: an xDictance of 2 spans 4 units around the centre.
        if (std::fabs(centerPosition.x - at.x) < xDictance && std::fabs(centerPosition.y - at.y) < yDistance)
            positions.push_back(at);
    }
    return positions;
}

IBreakableObject* BreakableObjectManager::GetRandomBreakableObject() const {
    const std::vector<std::uint16_t> inside = GetBreakableObjectUUIDs(true);
    if (inside.empty()) return nullptr;
    // The upper bound has to be exclusive for the index to stay within the list.
    return GetBreakableObject(
        inside[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(inside.size())))]);
}

std::vector<std::uint16_t> BreakableObjectManager::GetBreakableObjectUUIDs(bool requireInsideMapOnly) const {
    std::vector<std::uint16_t> ids;
    for (const Entry& entry : entries_) {
        const engine::Vector3 p = entry.object->GetWorldPosition();
        // Lower edges count as inside and upper edges do not. Without the inside-map requirement
        // the ids of outlying objects are returned too.
        const bool inside = xAixsAvailableRange.x <= p.x && p.x < xAixsAvailableRange.y &&
                            yAixsAvailableRange.x <= p.y && p.y < yAixsAvailableRange.y;
        if (!requireInsideMapOnly || inside) ids.push_back(entry.id);
    }
    return ids;
}

// Replaces the rectangle from Initialize as given, with no half-unit margin taken off; the next
// Initialize overwrites it.
void BreakableObjectManager::SetAvailableRange(engine::Vector2 xRange, engine::Vector2 yRange) {
    xAixsAvailableRange = xRange;
    yAixsAvailableRange = yRange;
}

void BreakableObjectManager::SetVisibleAllObjects(bool visible) {
    // A copy: hiding an object may change the registry.
    const std::vector<Entry> entries = entries_;
    // The copy holds the same pointers, so an object must not be freed during this loop, even if
    // it leaves the registry.
    for (const Entry& entry : entries)
        entry.object->SetVisible(visible);
}
