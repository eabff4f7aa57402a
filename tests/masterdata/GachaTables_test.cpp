/*
 * Checks how gacha rows turn their columns into lists, pools, chances and level costs. Hand-made
 * rows cover the edges of each lookup, and the last test applies the pool, rate and level-up
 * methods to the sample tables to find gaps in the data. Rows are returned as pointers into the
 * list passed in, so that list has to outlive them.
 */
#include "masterdata/tables/GachaTables.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SampleTableReader.h"

using namespace KorvoMasterData;

TEST(MasterGacha, PickupBackgroundsAreFiveNamesWithEmptyOnesInPlace) {
    MasterGacha gacha;
    gacha.pickup_bg1 = "bg_a";
    gacha.pickup_bg3 = "bg_c";
    gacha.pickup_bg5 = "bg_e";
    // The unset second and fourth names keep their places, so an index still tells which column a
    // name came from.
    EXPECT_EQ(gacha.GetPickupBackgrounds(), (std::array<std::string, 5>{"bg_a", "", "bg_c", "", "bg_e"}));
}

TEST(MasterGacha, WishListsAndPickupRatesAreColonLists) {
    MasterGacha gacha;
    gacha.select_weapon = "10000:10001: 10002";
    gacha.select_armor = "";
    // The entry that is not a number reads as 0 instead of being dropped, which keeps 50 at step
    // 4.
    gacha.pickup_rate = "5:10:x:50";
    EXPECT_EQ(gacha.GetSelectWeaponIds(), (std::vector<int>{10000, 10001, 10002}));
    EXPECT_TRUE(gacha.GetSelectArmorIds().empty());
    EXPECT_EQ(gacha.GetPickupRates(), (std::vector<int>{5, 10, 0, 50}));
    struct Case {
        int step;
        std::optional<int> percent;
    };
    // Steps count from 1, so step 4 reads the fourth value. A step outside the list, here 0 or 5,
    // has no rate; it is not moved to the nearest end.
    for (Case c : {Case{1, 5}, Case{2, 10}, Case{4, 50}, Case{5, std::nullopt}, Case{0, std::nullopt}})
        EXPECT_EQ(gacha.GetPickupRate(c.step), c.percent) << c.step;
}

TEST(MasterGacha, APoolIsEveryEntryOfItsRateIdAndMayBeEmpty) {
    MasterList<MasterGachaResource> resources(4);
    const int rateIds[] = {1, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        resources[i].id = i + 1;
        resources[i].rate_id = rateIds[i];
    }
    const auto pool = MasterGacha::GetPool(resources, 1);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0], &resources[0]);
    EXPECT_EQ(pool[1], &resources[2]);
    EXPECT_TRUE(MasterGacha::GetPool(resources, 9).empty());
}

TEST(MasterAssistGachaEffect, TheChanceMatchesTheNumberOfSsrResults) {
    MasterAssistGachaEffect effect;
    effect.ssr0 = 5;
    effect.ssr1 = 20;
    effect.ssr2 = 50;
    effect.ssr3 = 90;
    for (auto [ssr, chance] :
         {std::pair{0, 5}, std::pair{1, 20}, std::pair{2, 50}, std::pair{3, 90}, std::pair{10, 90}})
        EXPECT_EQ(effect.GetChance(ssr), chance) << ssr;
}

TEST(MasterTreasureGacha, TheHighestIdIsTheMaximumLevelAndTheNextRowHoldsTheLevelUpCost) {
    MasterList<MasterTreasureGacha> levels(10);
    for (int i = 0; i < 10; ++i) {
        // The ids run from 10 down to 1, so neither the maximum nor the next level can be taken
        // from a row's position.
        levels[i].id = 10 - i;  // any order
        levels[i].levelup_gold = (10 - i) * 100;
    }
    EXPECT_EQ(MasterTreasureGacha::GetMaxLevel(levels), 10);
    EXPECT_EQ(MasterTreasureGacha::GetMaxLevel({}), 0);
    // The cost of leaving level 4 stands in the row with id 5, hence 500 and not 400. The top
    // level has no next row, so its result is null.
    const MasterTreasureGacha* cost = MasterTreasureGacha::GetLevelUpCost(levels, 4);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->id, 5);
    EXPECT_EQ(cost->levelup_gold, 500);
    EXPECT_EQ(MasterTreasureGacha::GetLevelUpCost(levels, 10), nullptr);
}

TEST(MasterTreasureGacha, EachTreasureRarityReadsItsRateColumn) {
    MasterTreasureGacha level;
    int MasterTreasureGacha::*const columns[] = {
        &MasterTreasureGacha::rarity_n_rate,  &MasterTreasureGacha::rarity_n1_rate,
        &MasterTreasureGacha::rarity_r_rate,  &MasterTreasureGacha::rarity_r1_rate,
        &MasterTreasureGacha::rarity_sr_rate, &MasterTreasureGacha::rarity_sr1_rate,
        &MasterTreasureGacha::rarity_ur_rate, &MasterTreasureGacha::rarity_ur1_rate,
        &MasterTreasureGacha::rarity_lr_rate};
    // Each column gets its own multiple of 11, so two swapped columns would show up as a wrong
    // value below.
    for (int i = 0; i < 9; ++i)
        level.*columns[i] = (i + 1) * 11;
    for (int rarity = 1; rarity <= 9; ++rarity)
        EXPECT_EQ(level.GetRarityRate(rarity), rarity * 11) << rarity;
    EXPECT_EQ(level.GetRarityRate(0), 0);
    EXPECT_EQ(level.GetRarityRate(10), 0);
}

TEST(MasterGacha, EverySamplePoolABoxNamesHoldsEntries) {
    using masterdatatest::ReadSampleTable;
    const auto gachas = ReadSampleTable<MasterGacha>("master_gachas");
    const auto resources = ReadSampleTable<MasterGachaResource>("master_gacha_resources");
    ASSERT_FALSE(gachas.empty());
    for (const MasterGacha& gacha : gachas)
        for (int rateId : {gacha.rate_id, gacha.sr_rate_id, gacha.ex_rate_id})
            if (rateId != 0) {
                EXPECT_FALSE(MasterGacha::GetPool(resources, rateId).empty()) << gacha.id << "/" << rateId;
            }

    const auto levels = ReadSampleTable<MasterTreasureGacha>("master_treasure_gachas");
    const int maxLevel = MasterTreasureGacha::GetMaxLevel(levels);
    for (const MasterTreasureGacha& level : levels) {
        int total = 0;
        for (int rarity = 1; rarity <= 9; ++rarity)
            total += level.GetRarityRate(rarity);
        // The nine rates have to share out exactly 10000, so changing one rate in the sample means
        // adjusting another.
        EXPECT_EQ(total, 10000) << "level " << level.id;
        // Only the highest level may lack a next row, so a gap in the level ids fails here as
        // well.
        EXPECT_EQ(MasterTreasureGacha::GetLevelUpCost(levels, level.id) == nullptr, level.id == maxLevel);
    }
}
