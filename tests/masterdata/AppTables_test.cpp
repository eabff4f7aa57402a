/*
 * Checks how single rows of the app tables interpret their columns, and then whether the sample
 * database holds consistent rows. The first two tests fill rows by hand and need no database. The
 * last one reads whole sample tables, gathers their ids in sets and compares other rows or a fixed
 * list with those sets.
 */
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterIndex.h"
#include "masterdata/tables/AppTables.h"

using namespace KorvoMasterData;

TEST(MasterProfileIconFrame, ShowsNotOwnedFramesAboveZero) {
    // The value 2 shows that every tested number above zero counts as set, not just 1.
    for (int value : {-1, 0, 1, 2}) {
        MasterProfileIconFrame row;
        row.is_show_not_owned = value;
        EXPECT_EQ(row.IsShowNotOwnd(), value > 0) << value;
    }
}

TEST(MasterMyRoomFurniture, BlocksTheCellsOfTheTwoDigitItemsUnlessPassable) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        std::string blocks;
        int passable;
        Cells cells;
    };
    for (const Case& c : {
             // In "12:3:04" the item "3" has one digit and is dropped, while "12" gives the cell
             // (1, 2) and "04" gives (0, 4): first digit x, second digit y.
             Case{"12:3:04", 0, {{1, 2}, {0, 4}}}, Case{"00:10:11", 0, {{0, 0}, {1, 0}, {1, 1}}},
             Case{"12:3:04", 1, {}}, Case{"", 0, {}},
             Case{"123:ab:9x: 21 ", 0, {{2, 1}}},  // items are trimmed; three digits or letters are skipped
         }) {
        MasterMyRoomFurniture row;
        row.blocks = c.blocks;
        row.is_passable = c.passable;
        Cells cells;
        // The cells go into a vector, so their order must follow the order of the items.
        for (const engine::Vector2Int& cell : row.BlockedCellOffsets())
            cells.emplace_back(cell.x, cell.y);
        EXPECT_EQ(cells, c.cells) << c.blocks << " passable " << c.passable;
    }
}

// The unlock conditions of the sample are read whole and name known features; the settings are
// complete.
TEST(SampleAppTables, ReadsTheFeatureConditionsWholeAndEverySetting) {
    // The unlock conditions are read whole: a disabled row still counts.
    const auto conditions =
        masterdatatest::ReadSampleTable<MasterFeatureOpenCondition>("master_feature_open_conditions", false);
    std::set<int> features;
    for (const MasterFeatureType& row :
         masterdatatest::ReadSampleTable<MasterFeatureType>("master_feature_types", false))
        features.insert(row.id);
    // A set drops repeated ids, so this counts distinct features.
    EXPECT_EQ(features.size(), 20u);
    // This turns true once a row with enable 0 comes back, which proves that the reader did not
    // filter the conditions.
    bool disabledRead = false;
    for (const MasterFeatureOpenCondition& row : conditions) {
        EXPECT_TRUE(features.count(row.feature_type)) << row.id;
        disabledRead = disabledRead || row.enable == 0;
    }
    EXPECT_TRUE(disabledRead);
    std::set<int> settings;
    for (const MasterAppSetting& row :
         masterdatatest::ReadSampleTable<MasterAppSetting>("master_app_settings", false))
        settings.insert(row.id);
    // Equality fails on a missing setting as well as on an extra one.
    EXPECT_EQ(settings, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}
