/*
 * Checks how map rows turn stored integers into engine values and whether the sample map data fits
 * together. Light colours and start positions are stored in ten-thousandths; a start position also
 * gets half a cell added to reach the cell's centre. The sample test takes its map from the first
 * start position and holds warp zones and support item placements to that map, so a second map in
 * those tables would fail it.
 */
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/MapTables.h"

using namespace KorvoMasterData;

namespace {

// x and y are raw table values, ten thousand to a cell: 120000 stands for cell 12.
MasterMapStartPosition Start(int id, int map, int x, int y) {
    MasterMapStartPosition row;
    row.id = id;
    row.map_resource_id = map;
    row.x = x;
    row.y = y;
    return row;
}

}  // namespace

TEST(MasterMapLight, ColoursAreTheValuesInTenThousandthsWithFullAlpha) {
    MasterMapLight row;
    row.global_light_r = 10000;
    row.global_light_g = 5000;
    row.global_light_b = 0;
    row.spot_light_r = 2500;
    row.spot_light_g = 7500;
    row.spot_light_b = 10000;
    const engine::Color global = row.GlobalLightColor();
    EXPECT_FLOAT_EQ(global.r, 1.0f);
    EXPECT_FLOAT_EQ(global.g, 0.5f);
    EXPECT_FLOAT_EQ(global.b, 0.0f);
    EXPECT_FLOAT_EQ(global.a, 1.0f);
    const engine::Color spot = row.SpotLightColor();
    EXPECT_FLOAT_EQ(spot.r, 0.25f);
    EXPECT_FLOAT_EQ(spot.g, 0.75f);
    EXPECT_FLOAT_EQ(spot.a, 1.0f);
    // Any value but 0 switches the spot light on, including 2 and -1.
    for (int value : {0, 1, 2, -1}) {
        row.enable_spot_light = value;
        EXPECT_EQ(row.EnableSpotLight(), value != 0) << value;
    }
}

TEST(MasterMapStartPosition, AreasStartAtTheCentreOfTheMapsFirstStartCell) {
    // Map 1 has two rows, and the earlier one (id 7) is used although id 3 is lower: 120000/10000
    // + 0.5 = 12.5 and 40000/10000 + 0.5 = 4.5. Map 9 has no row and falls back to 0.5, 0.5, the
    // centre of cell 0, 0.
    const MasterList<MasterMapStartPosition> rows = {Start(5, 2, 0, 0), Start(7, 1, 120000, 40000),
                                                     Start(3, 1, 20000, 20000)};
    struct Case {
        int map;
        float x;
        float y;
    };
    for (Case c : {Case{1, 12.5f, 4.5f}, Case{2, 0.5f, 0.5f}, Case{9, 0.5f, 0.5f}}) {
        const engine::Vector2 point = MasterMapStartPosition::FindAreaStartPoint(rows, c.map);
        EXPECT_FLOAT_EQ(point.x, c.x) << c.map;
        EXPECT_FLOAT_EQ(point.y, c.y) << c.map;
    }
    EXPECT_FLOAT_EQ(rows[2].StartPoint().x, 2.5f);
}

// The sample map has a start position, and its placements and lotteries agree.
TEST(SampleMap, PlacementsReferToTheMapAndItsLotteries) {
    const auto starts = masterdatatest::ReadSampleTable<MasterMapStartPosition>("master_map_start_positions");
    // Fatal, since front() on an empty list is undefined.
    ASSERT_FALSE(starts.empty());
    const int map = starts.front().map_resource_id;
    const engine::Vector2 start = MasterMapStartPosition::FindAreaStartPoint(starts, map);
    EXPECT_FLOAT_EQ(start.x, starts.front().StartPoint().x);

    for (const MasterMapWarpZone& row :
         masterdatatest::ReadSampleTable<MasterMapWarpZone>("master_map_warp_zones"))
        EXPECT_EQ(row.map_resource_id, map) << row.id;
    // Lottery rows may share a lot_id; the set keeps one of each, and a placement needs its lot to
    // be among them.
    std::set<int> lots;
    for (const auto& row : masterdatatest::ReadSampleTable<MasterSupportSkillItemLottery>(
             "master_support_skill_item_lotteries"))
        lots.insert(row.lot_id);
    const auto placements = masterdatatest::ReadSampleTable<MasterSupportSkillItemPlacement>(
        "master_support_skill_item_placements");
    ASSERT_FALSE(placements.empty());
    for (const MasterSupportSkillItemPlacement& row : placements) {
        EXPECT_EQ(row.map_resource_id, map) << row.id;
        EXPECT_TRUE(lots.count(row.lot_id)) << row.id;
    }
    EXPECT_FALSE(masterdatatest::ReadSampleTable<MasterMapLight>("master_map_lights").empty());
    EXPECT_FALSE(
        masterdatatest::ReadSampleTable<MasterCoinItemPlacement>("master_coin_item_placements").empty());
    EXPECT_FALSE(
        masterdatatest::ReadSampleTable<MasterHealItemPlacement>("master_heal_item_placements").empty());
}
