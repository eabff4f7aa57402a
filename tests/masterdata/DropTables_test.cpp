/*
 * Tests what a dropped item is and how a tap item is drawn by weight. A drop row is given a map
 * from item id to recovery value in Initialize, and its queries then answer from the item id. The
 * draw itself is passed in as a number, so Pick gives the same winner every time and the tests can
 * go through all draws from 0 to the total rate. The last test checks that the sample tables refer
 * to each other's rows correctly.
 */
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/tables/DropTables.h"

using namespace KorvoMasterData;

namespace {

MasterDropItemLottery Drop(int kind, int itemId) {
    MasterDropItemLottery row;
    row.kind = kind;
    row.item_id = itemId;
    return row;
}

// Ids are the positions counted from 1, so a winner's id tells which rate in the list won.
MasterList<MasterTapItemLottery> Entries(std::vector<int> rates) {
    MasterList<MasterTapItemLottery> rows;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        MasterTapItemLottery& row = rows.emplace_back();
        row.id = static_cast<int>(i) + 1;
        row.rate = rates[i];
    }
    return rows;
}

// The pointers refer to the rows passed in, so that list must outlive the result and must not grow
// meanwhile.
std::vector<const MasterTapItemLottery*> Pointers(const MasterList<MasterTapItemLottery>& rows) {
    std::vector<const MasterTapItemLottery*> pointers;
    for (const MasterTapItemLottery& row : rows)
        pointers.push_back(&row);
    return pointers;
}

// The ids of the entries won over every possible draw.
std::set<int> WinnersOverAllDraws(const std::vector<const MasterTapItemLottery*>& entries) {
    std::set<int> winners;
    const int total = MasterTapItemLottery::TotalRate(entries);
    // Valid draws run from 0 to the total minus 1. When all rates are 0, a single draw of 0 is
    // still made. The entries must not be empty, because Pick would then return null.
    for (int draw = 0; draw < (total > 0 ? total : 1); ++draw)
        winners.insert(MasterTapItemLottery::Pick(entries, draw)->id);
    return winners;
}

}  // namespace

TEST(MasterDropItemLottery, HealingAndMagnetFollowTheItemIdAlone) {
    const std::unordered_map<int, int> recovery = {{1, 100}, {2, 300}};
    struct Case {
        int kind;
        int itemId;
        bool healing;
        int heal;
        bool magnet;
        bool drink;
    };
    // Item 2 is in the recovery map, so it heals 300; items 5, 179 and 94 are not, so their heal
    // value is 0. Item 1 heals although its kind is 2.
    for (Case c : {
             Case{1, 2, true, 300, false, false},
             Case{1, 5, false, 0, true, false},
             Case{3, 179, false, 0, false, true},
             Case{2, 1, true, 100, false, false},  // the kind is not looked at
             Case{2, 94, false, 0, false, false},
         }) {
        MasterDropItemLottery row = Drop(c.kind, c.itemId);
        // Hands the row the recovery values, so it has to come before the healing queries.
        row.Initialize(recovery);
        EXPECT_EQ(row.IsHealingBattleItem(), c.healing) << c.kind << "/" << c.itemId;
        EXPECT_EQ(row.HealValue(), c.heal) << c.kind << "/" << c.itemId;
        EXPECT_EQ(row.IsExpMagnet(), c.magnet) << c.kind << "/" << c.itemId;
        EXPECT_EQ(row.IsPowerupDrink(), c.drink) << c.kind << "/" << c.itemId;
        EXPECT_EQ(static_cast<int>(row.Kind()), c.kind);
        // The one item_id column is read both as a skill kind and as a battle item kind, whatever
        // the row's own kind is.
        EXPECT_EQ(static_cast<int>(row.SkillKind()), c.itemId);
        EXPECT_EQ(static_cast<int>(row.BattleItemKind()), c.itemId);
    }
    EXPECT_TRUE(MasterDropItemLottery::IsExpMagnetItem(BattleItemDefs::Kind::ExpMagnet));
    EXPECT_FALSE(MasterDropItemLottery::IsExpMagnetItem(BattleItemDefs::Kind::HealingDrink));
}

TEST(MasterTapItemLottery, EntriesWinInProportionToTheirRates) {
    // The rates divide the draws into ranges: the first entry gets none, the second gets 0 to 29,
    // the third 30 to 99. A draw of 100 lies past them all and falls back to the first entry, even
    // though its rate is 0.
    const MasterList<MasterTapItemLottery> rows = Entries({0, 30, 70});
    const auto entries = Pointers(rows);
    EXPECT_EQ(MasterTapItemLottery::TotalRate(entries), 100);
    struct Case {
        int draw;
        int winner;
    };
    for (Case c :
         {Case{0, 2}, Case{29, 2}, Case{30, 3}, Case{99, 3}, Case{100, 1}})  // past the sum: the first
        EXPECT_EQ(MasterTapItemLottery::Pick(entries, c.draw)->id, c.winner) << c.draw;
    EXPECT_EQ(WinnersOverAllDraws(entries), (std::set<int>{2, 3}));  // the first entry is never won
}

TEST(MasterTapItemLottery, ASingleEntryOfRateZeroIsAlwaysWonAndNoEntriesGiveNone) {
    const MasterList<MasterTapItemLottery> single = Entries({0});
    EXPECT_EQ(MasterTapItemLottery::TotalRate(Pointers(single)), 0);
    // The total is 0, so the draw of 0 falls in no range and the first entry is returned. The
    // result points into single, not into the temporary vector, so it stays valid for the
    // comparison.
    EXPECT_EQ(MasterTapItemLottery::Pick(Pointers(single), 0), &single[0]);
    EXPECT_EQ(MasterTapItemLottery::Pick({}, 0), nullptr);
}

TEST(MasterTapItem, IdIsTheSkillKind) {
    MasterTapItem row;
    row.id = 93;
    row.initial_fixed_damage_value = 500;
    EXPECT_EQ(row.Id(), SkillDefs::Kind::TapItemTatsumaki);
    EXPECT_EQ(row.InitalFixedDamageValue(), 500);
}

// The sample drops heal with the amounts of the healing items, the tap-item lotteries name tap
// items and every experience-piece kind has a row.
TEST(SampleDrops, ReferToRowsThatExist) {
    // Filled inside the check below: emplace reports false when an id is already present, so a
    // repeated id fails the test.
    std::unordered_map<int, int> recovery;
    for (const MasterRecoveryHpItem& row :
         masterdatatest::ReadSampleTable<MasterRecoveryHpItem>("master_recovery_hp_items"))
        EXPECT_TRUE(recovery.emplace(row.id, row.recovery_value).second) << row.id;
    std::set<int> tapItems;
    for (const MasterTapItem& row : masterdatatest::ReadSampleTable<MasterTapItem>("master_tap_items"))
        tapItems.insert(row.id);

    MasterList<MasterDropItemLottery> drops =
        masterdatatest::ReadSampleTable<MasterDropItemLottery>("master_drop_item_lotteries");
    ASSERT_FALSE(drops.empty());
    for (MasterDropItemLottery& drop : drops) {
        drop.Initialize(recovery);
        // A battle item must either have a recovery value or be the magnet. Drops of other kinds
        // pass this check untested.
        if (drop.Kind() == DropItemObjectDefs::Kind::BattleItem) {
            EXPECT_TRUE(drop.IsHealingBattleItem() || drop.IsExpMagnet()) << drop.id;
        }
        if (drop.Kind() == DropItemObjectDefs::Kind::TapItem) {
            EXPECT_TRUE(tapItems.count(drop.item_id)) << drop.id;
        }
    }
    for (const MasterTapItemLottery& entry :
         masterdatatest::ReadSampleTable<MasterTapItemLottery>("master_tap_item_lotteries"))
        EXPECT_TRUE(tapItems.count(entry.tap_item_id)) << entry.id;
    std::set<int> pieces;
    for (const MasterExpPiece& row : masterdatatest::ReadSampleTable<MasterExpPiece>("master_exp_pieces"))
        pieces.insert(row.id);
    // The sets must be equal, so an additional kind fails just as a lacking one does.
    EXPECT_EQ(pieces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}
