/*
 * Stores tiles sparsely by cell and keeps the bounds and the collider in step with them.
 * SetTilesBlock and CopyTilesFrom change the map and both finish with UpdateCollider, which hands
 * the collider on the same object a full new list of cells. Empty cells have no entry, so a lookup
 * that finds nothing means no tile.
 */
#include "engine/tilemap/Tilemap.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/physics2d/TilemapCollider2D.h"

namespace engine {

std::uint64_t Tilemap::Key(int x, int y) {
    // x fills the upper 32 bits and y the lower. Going through uint32 first keeps a negative y
    // from spreading its sign into x: (1, -1) gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

const Tile* Tilemap::Find(Vector3Int cell) const {
    if (cell.z != 0) return nullptr;
    const auto found = tiles_.find(Key(cell.x, cell.y));
    return found == tiles_.end() ? nullptr : found->second.get();
}

Tile::ColliderType Tilemap::GetColliderType(Vector3Int cell) const {
    const Tile* tile = Find(cell);
    return tile ? tile->colliderType : Tile::ColliderType::None;
}

void Tilemap::SetTilesBlock(BoundsInt area, std::span<const std::shared_ptr<const Tile>> tiles) {
    const Vector3Int low = area.min();
    const Vector3Int high = area.max();
    const bool inLayer = low.z == 0 && high.z == 1;
    // high is exclusive, so cells run from -kCellLimit to kCellLimit - 1.
    const bool inLimit =
        low.x >= -kCellLimit && low.y >= -kCellLimit && high.x <= kCellLimit && high.y <= kCellLimit;
    const auto width = static_cast<std::size_t>(high.x - low.x);
    const auto height = static_cast<std::size_t>(high.y - low.y);
    // Tested before the first write, so a refused block leaves the map unchanged.
    if (!inLayer || !inLimit || tiles.size() != width * height) {
        Debug::LogError("[Tilemap] '" + name() + "': a block of " + std::to_string(tiles.size()) +
                        " tiles refused; it must fill its area of cells from (" + std::to_string(low.x) +
                        ", " + std::to_string(low.y) + ") to (" + std::to_string(high.x) + ", " +
                        std::to_string(high.y) + ") at z 0, within " + std::to_string(kCellLimit) +
                        " cells of the origin.");
        return;
    }
    // Tiles come row by row with x running fastest: in a block 2 wide, tiles[2] is the first cell
    // of the second row.
    std::size_t index = 0;
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) {
            const std::shared_ptr<const Tile>& tile = tiles[index++];
            if (tile) {
                tiles_[Key(x, y)] = tile;
            } else {
                // A null tile clears its cell and is not stored, which is why UpdateCollider can
                // dereference entries without a test.
                tiles_.erase(Key(x, y));
            }
        }
    if (width > 0 && height > 0) {
        if (bounds_.size == Vector3Int::zero) {
            bounds_ = BoundsInt(low, high - low);
        } else {
            // The bounds only grow here, even when tiles are erased. (0, 0) to (2, 2) joined with
            // (3, -1) to (4, 1) gives (0, -1) to (4, 2).
            const Vector3Int from = Vector3Int::Min(bounds_.min(), low);
            bounds_ = BoundsInt(from, Vector3Int::Max(bounds_.max(), high) - from);
        }
    }
    UpdateCollider();
}

void Tilemap::CopyTilesFrom(const Tilemap& other) {
    tiles_ = other.tiles_;
    bounds_ = other.bounds_;
    UpdateCollider();
}

void Tilemap::UpdateCollider() const {
    auto* collider = GetComponent<TilemapCollider2D>();
    if (!collider) return;
    std::vector<Vector2Int> cells;
    // Reverses Key: the halves go back through uint32 to int, so 0xFFFFFFFF is -1 again.
    for (const auto& [key, tile] : tiles_)
        if (tile->colliderType != Tile::ColliderType::None)
            cells.emplace_back(static_cast<int>(static_cast<std::uint32_t>(key >> 32)),
                               static_cast<int>(static_cast<std::uint32_t>(key)));
    collider->SetCells(std::move(cells));
}

}  // namespace engine
