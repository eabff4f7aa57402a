/*
 * Records which player owns which map item, as pairs of item id and player id in one list per
 * kind, and converts the records to and from 32-bit values. PackAll writes the values and Reflect
 * feeds such values through Set, which keeps the first owner, so reflecting the same values again
 * changes nothing.
 */
#include "ingame/field/MapItemOwners.h"

#include <algorithm>

namespace {

bool IsOwnedKind(int kind) {
    return kind >= static_cast<int>(MapItem::Kind::TeasureBox) &&
           kind < static_cast<int>(MapItem::Kind::NumKind);
}

}  // namespace

// Kind 1, player 2 and item 300 give 0x0102012C, which Unpack takes apart again. A player id above
// 255 or an item id above 65535 loses its upper bits.
std::int32_t MapItemOwners::Pack(MapItem::Kind kind, int playerId, int itemId) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(kind) << 24) |
                                     ((static_cast<std::uint32_t>(playerId) & 0xffu) << 16) |
                                     (static_cast<std::uint32_t>(itemId) & 0xffffu));
}

MapItemOwners::Record MapItemOwners::Unpack(std::int32_t value) {
    return {static_cast<MapItem::Kind>(value >> 24), (value >> 16) & 0xff, value & 0xffff};
}

bool MapItemOwners::Set(int playerId, MapItem::Kind kind, int itemId) {
    const int index = static_cast<int>(kind);
    // Also guards the list index, since Reflect passes on whatever kind a value holds.
    if (!IsOwnedKind(index)) return false;
    std::vector<std::pair<int, int>>& kindRecords = records[static_cast<std::size_t>(index)];
    if (std::any_of(kindRecords.begin(), kindRecords.end(),
                    [&](const auto& record) { return record.first == itemId; }))
        return false;
    kindRecords.emplace_back(itemId, playerId);
    return true;
}

std::vector<std::int32_t> MapItemOwners::PackAll() const {
    std::vector<std::int32_t> values;
    for (int kind = 1; kind < kKinds; ++kind)
        for (const auto& [itemId, playerId] : records[static_cast<std::size_t>(kind)])
            values.push_back(Pack(static_cast<MapItem::Kind>(kind), playerId, itemId));
    return values;
}

void MapItemOwners::Reflect(const std::vector<std::int32_t>& values) {
    for (std::int32_t value : values) {
        const Record record = Unpack(value);
        Set(record.playerId, record.kind, record.itemId);
    }
}

// Returns 0 both for a kind without owners and for an item without a record.
int MapItemOwners::GetOwner(MapItem::Kind kind, int itemId) const {
    const int index = static_cast<int>(kind);
    if (!IsOwnedKind(index)) return 0;
    for (const auto& [item, player] : records[static_cast<std::size_t>(index)])
        if (item == itemId) return player;
    return 0;
}
