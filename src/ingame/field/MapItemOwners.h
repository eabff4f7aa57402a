#pragma once
// The owners of a map's items (treasure boxes, support skills, coins, heal items): per kind, item
// id to owner player id; the first record of an item stands. The host publishes all records as
// the room property "mtbw" + map id, one int per record: kind << 24 | owner << 16 | item id.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ingame/map/MapItem.h"

class MapItemOwners {
  public:
    struct Record {
        MapItem::Kind kind = MapItem::Kind::None;
        int playerId = 0;
        int itemId = 0;
    };

    static std::int32_t Pack(MapItem::Kind kind, int playerId, int itemId);
    static Record Unpack(std::int32_t value);

    // Records the owner unless the item has one or the kind is not 1 to 4; true when recorded.
    bool Set(int playerId, MapItem::Kind kind, int itemId);
    // Every record packed, kinds in order 1 to 4, records in the order they were made.
    std::vector<std::int32_t> PackAll() const;
    // Adds the received records the table lacks; values of kind 0 or 5 and more are ignored.
    void Reflect(const std::vector<std::int32_t>& values);
    // The owner, 0 when none.
    int GetOwner(MapItem::Kind kind, int itemId) const;

  private:
    static constexpr int kKinds = static_cast<int>(MapItem::Kind::NumKind);
    // Per kind, the records in order (item id, owner).
    std::array<std::vector<std::pair<int, int>>, kKinds> records;
};
