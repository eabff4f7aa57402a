// The map item owners' packing ("mtbw") and table.
#include "ingame/field/MapItemOwners.h"

#include <gtest/gtest.h>

// Checks how item owners are packed into one 32-bit number each and how the owner table fills, on
// one side through Set and PackAll and on a guest through Reflect. In both ways the first owner
// recorded for a kind and item stays.
TEST(MapItemOwners, PackingKeepsKindOwnerAndItem) {
    const std::int32_t packed = MapItemOwners::Pack(MapItem::Kind::HealItem, 3, 65535);
    EXPECT_EQ(packed, (4 << 24) | (3 << 16) | 65535);
    const MapItemOwners::Record record = MapItemOwners::Unpack(packed);
    EXPECT_EQ(record.kind, MapItem::Kind::HealItem);
    EXPECT_EQ(record.playerId, 3);
    EXPECT_EQ(record.itemId, 65535);
}

TEST(MapItemOwners, TheFirstOwnerStandsAndKindsArePackedInOrder) {
    MapItemOwners owners;
    EXPECT_TRUE(owners.Set(2, MapItem::Kind::Coins, 5));
    EXPECT_TRUE(owners.Set(1, MapItem::Kind::TeasureBox, 9));
    // Refused because player 2 already owns this item. None and NumKind below are refused as
    // kinds, whoever asks.
    EXPECT_FALSE(owners.Set(4, MapItem::Kind::Coins, 5));
    EXPECT_FALSE(owners.Set(1, MapItem::Kind::None, 1));
    EXPECT_FALSE(owners.Set(1, MapItem::Kind::NumKind, 1));
    EXPECT_EQ(owners.GetOwner(MapItem::Kind::Coins, 5), 2);
    EXPECT_EQ(owners.GetOwner(MapItem::Kind::Coins, 6), 0);
    // The box was set second but comes first, since the list follows the kinds' order and not the
    // order of the calls.
    EXPECT_EQ(owners.PackAll(),
              (std::vector<std::int32_t>{MapItemOwners::Pack(MapItem::Kind::TeasureBox, 1, 9),
                                         MapItemOwners::Pack(MapItem::Kind::Coins, 2, 5)}));
}

TEST(MapItemOwners, AGuestTakesOnlyKnownKindsAndKeepsItsFirstRecords) {
    MapItemOwners guest;
    guest.Set(3, MapItem::Kind::SupportSkill, 1);
    // Player 2's claim to support skill 1 loses to the guest's own record for player 3. The kinds
    // 5, 0 and 255 are skipped without stopping the rest, so two records remain.
    guest.Reflect({MapItemOwners::Pack(MapItem::Kind::SupportSkill, 2, 1),
                   MapItemOwners::Pack(MapItem::Kind::HealItem, 2, 8),
                   static_cast<std::int32_t>(5u << 24 | 1u << 16 | 4u),
                   static_cast<std::int32_t>(0u << 24 | 1u << 16 | 4u),
                   static_cast<std::int32_t>(0xff000000u | 4u)});
    EXPECT_EQ(guest.GetOwner(MapItem::Kind::SupportSkill, 1), 3);
    EXPECT_EQ(guest.GetOwner(MapItem::Kind::HealItem, 8), 2);
    EXPECT_EQ(guest.PackAll().size(), 2u);
}
