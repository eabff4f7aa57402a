// The map infos of a quest: map ids, random areas, warp zones, start positions, and the
// refusals of a quest the maps cannot play.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "ingame/core/MyRandom.h"
#include "support/LogCapture.h"

namespace {

using fieldtest::Area;
using fieldtest::Light;
using KorvoMasterData::MasterEnemySpawner;
using KorvoMasterData::MasterMapStartPosition;
using KorvoMasterData::MasterMapWarpZone;

// Builds the tables of small quests row by row and checks what the map manager makes of them: map
// infos, drawn areas and warp zones, start positions, lists, and refusals. The Add helpers fill
// the shared tables, Manager turns them into a manager, and the set-up of a quest then produces
// its map infos. A random seed has to be given before that set-up, since the draws happen in it.
// The last tests check the sorting orders and the progress record without any tables.
class AreaData : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        tables.lists.masterMapLights = {Light(1, false), Light(2, true)};
        // Gives each optional list an empty value, because the Add helpers push through it without
        // checking.
        tables.lists.masterQuestAreaResources.emplace();
        tables.lists.masterDataMapWarpZones.emplace();
        tables.lists.masterDataMapStartPositions.emplace();
        tables.lists.masterDataEnemySpawners.emplace();
    }
    void AddArea(KorvoMasterData::MasterQuestAreaResource row) {
        tables.lists.masterQuestAreaResources->push_back(std::move(row));
    }
    void AddWarpZone(int id, int map) {
        MasterMapWarpZone zone;
        zone.id = id;
        zone.map_resource_id = map;
        tables.lists.masterDataMapWarpZones->push_back(zone);
    }
    void AddSpawner(int id, int quest, int area, int wave) {
        MasterEnemySpawner spawner;
        spawner.id = id;
        spawner.enable = 1;
        spawner.quest_id = quest;
        spawner.area = area;
        spawner.wave = wave;
        tables.lists.masterDataEnemySpawners->push_back(spawner);
    }
    // The refusal text of the quest's start.
    std::string Refusal(int questId) {
        // Asks for a manager on every call, so several quests can be tried on the same tables in
        // one test.
        MapManager* manager = Manager(tables);
        try {
            manager->SetupQuestAreaResourceList(questId);
        } catch (const QuestStartError& error) {
            return error.what();
        }
        // Text that holds none of the expected fragments, so a wrongly accepted quest fails the
        // search and shows up in the failure output.
        return "(accepted)";
    }

    fieldtest::WrittenTables tables;
};

// The rows go in as areas 3, 1, 2, yet map ids follow the area numbers. A NextMapId of 0 marks the
// last map, and the current map id is still 0 after the set-up.
TEST_F(AreaData, AreasGetMapIdsInOrderAndTheLastHasNoNext) {
    AddArea(Area(3, 100, 3, "T:1"));
    AddArea(Area(1, 100, 1, "T:1"));
    AddArea(Area(2, 100, 2, "T:1"));
    MapManager* manager = Manager(tables);
    manager->SetupQuestAreaResourceList(100);
    ASSERT_EQ(manager->GetMapInfoCount(), 3);
    for (int mapId = 1; mapId <= 3; ++mapId) {
        EXPECT_EQ(manager->GetMapInfo(mapId).MapId, mapId);
        EXPECT_EQ(manager->GetMapInfo(mapId).questAreaResource->area, mapId);
        EXPECT_EQ(manager->GetMapInfo(mapId).NextMapId, mapId == 3 ? 0 : mapId + 1);
    }
    EXPECT_EQ(manager->GetSelectedQuestAreaResourceList().size(), 3u);
    EXPECT_EQ(manager->GetCurrentMapID(), 0);
}

TEST_F(AreaData, ARandomAreaPlaysTheDrawnQuestsRow) {
    auto base = Area(1, 100, 1, "T:1");
    base.RandomAreaQuestIdList = {501, 502};
    // The weights add up to 4, so the draw is from 0 to 3: 0 picks quest 501, and 1, 2 and 3 pick
    // quest 502.
    base.RandomAreaWeightList = {1, 3};
    AddArea(base);
    AddArea(Area(2, 501, 1, "T:1", 1, 5));
    AddArea(Area(3, 502, 1, "T:1", 1, 6));
    bool saw501 = false, saw502 = false;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        MapManager* manager = Manager(tables);
        manager->SetRandomSeed(seed);
        manager->SetupQuestAreaResourceList(100);
        // A second generator with the same seed predicts the manager's draw. This holds only while
        // the area draw is the first one made in the set-up.
        MyRandom twin(seed);
        const int draw = twin.Range(0, 4);
        const int expected = draw == 0 ? 501 : 502;
        EXPECT_EQ(manager->GetMapInfo(1).questAreaResource->quest_id, expected) << "seed " << seed;
        // The drawn row is the one played, but the base row stays that of the quest that was
        // started.
        EXPECT_EQ(manager->GetMapInfo(1).baseQuestAreaResource->quest_id, 100);
        (expected == 501 ? saw501 : saw502) = true;
    }
    // Without this the loop could pass with only one of the two quests ever drawn.
    EXPECT_TRUE(saw501 && saw502);
}

TEST_F(AreaData, OneWarpZoneIsTakenWithoutADrawAndTheLastAreaTakesNone) {
    AddArea(Area(1, 100, 1, "T:1"));
    AddArea(Area(2, 100, 2, "T:1"));
    AddWarpZone(9, 1);
    MapManager* manager = Manager(tables);
    manager->SetRandomSeed(5);
    manager->SetupQuestAreaResourceList(100);
    // The only zone of map resource 1 is used as it is. Area 2 has the same map but leads nowhere,
    // so it gets 0.
    EXPECT_EQ(manager->GetMapInfo(1).WarpZoneId, 9);
    EXPECT_EQ(manager->GetMapInfo(2).WarpZoneId, 0);
    // No draw was made: the manager's generator gives the seed's first value to the first map.
    AddWarpZone(10, 1);
    MapManager* drawing = Manager(tables);
    drawing->SetRandomSeed(5);
    drawing->SetupQuestAreaResourceList(100);
    MyRandom twin(5);
    // The upper bound is exclusive, so the draw gives 0 or 1, picking the zones in table order: 9,
    // then 10.
    EXPECT_EQ(drawing->GetMapInfo(1).WarpZoneId, twin.Range(0, 2) == 0 ? 9 : 10);
}

TEST_F(AreaData, StartPositionsComeFromTheFirstRowOfTheMapOrTheCellCentre) {
    AddArea(Area(1, 100, 1, "T:1", 1, 1));
    AddArea(Area(2, 100, 2, "T:1", 1, 2));
    MasterMapStartPosition start;
    start.id = 7;
    start.map_resource_id = 1;
    start.x = 120000;
    start.y = 40000;
    tables.lists.masterDataMapStartPositions->push_back(start);
    MapManager* manager = Manager(tables);
    manager->SetupQuestAreaResourceList(100);
    EXPECT_EQ(manager->GetMapInfo(1).StartPositionId, 7);
    // Table positions are in ten-thousandths and half a cell is added: 120000 gives 12 + 0.5 and
    // 40000 gives 4 + 0.5. A map without a row has id 0 and the centre of cell 0, 0.
    EXPECT_EQ(manager->GetStartPositionByQuestAreaResource(1), engine::Vector3(12.5f, 4.5f, 0.0f));
    EXPECT_EQ(manager->GetMapInfo(2).StartPositionId, 0);
    EXPECT_EQ(manager->GetStartPositionByQuestAreaResource(2), engine::Vector3(0.5f, 0.5f, 0.0f));
}

// Rows are ordered by area, and rows 4 and 6 of area 1 keep the order in which they were added, so
// row 8 moves from first to last. The list is available without setting up the quest.
TEST_F(AreaData, RowsOfOneAreaKeepTheirTableOrder) {
    AddArea(Area(8, 100, 2, "T:1"));
    AddArea(Area(4, 100, 1, "T:2"));
    AddArea(Area(6, 100, 1, "T:3"));
    MapManager* manager = Manager(tables);
    const auto& rows = manager->GetQuestAreaList(100);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id, 4);
    EXPECT_EQ(rows[1]->id, 6);
    EXPECT_EQ(rows[2]->id, 8);
}

// Absence is told in three ways that callers have to handle apart: an empty list for enemy
// spawners, even for an unknown quest, a null pointer for breakable spawners, and an exception for
// the areas of an unknown quest.
TEST_F(AreaData, SpawnerListsAreEmptyForAnAreaWithoutSpawners) {
    AddArea(Area(1, 100, 1, "T:1"));
    AddSpawner(1, 100, 2, 1);
    MapManager* manager = Manager(tables);
    EXPECT_TRUE(manager->GetQuestAreaEnemySpawnList(100, 1).empty());
    EXPECT_TRUE(manager->GetQuestAreaEnemySpawnList(999, 1).empty());
    EXPECT_EQ(manager->GetQuestAreaEnemySpawnList(100, 2).size(), 1u);
    EXPECT_EQ(manager->GetQuestAreaBreakableObjectSpawnList(100, 1), nullptr);
    EXPECT_THROW(manager->GetQuestAreaList(999), KeyNotFoundException);
}

// Quests by order_no (ties in table order) with their difficulty, then the quests of the area
// table alone; whatever the lists held before goes.
TEST_F(AreaData, TheDebugSelectorListsQuestsByOrderThenQuestsWithOnlyAreas) {
    const auto quest = [](int id, int order, const char* name, int difficult) {
        KorvoMasterData::MasterQuest row;
        row.id = id;
        row.order_no = order;
        row.name = name;
        row.difficult = difficult;
        return row;
    };
    // Quests 30 and 10 share order 2, so 30 stays ahead as the earlier row, and quest 20 with
    // order 1 comes before both.
    tables.lists.masterDataQuestList = {quest(30, 2, "Cave", 0), quest(10, 2, "Field", 1),
                                        quest(20, 1, "Shore", 9)};
    KorvoMasterData::MasterDifficultyLevel hard;
    hard.id = 1;
    hard.name = "Hard";
    tables.lists.masterDifficultyLevels = {hard};
    // Quest 10 is in the quest list already, so its area adds no second entry. Quests 50 and 40
    // have only areas; they follow in id order, with nothing after the colon.
    AddArea(Area(1, 50, 1, "T:1"));
    AddArea(Area(2, 10, 1, "T:1"));
    AddArea(Area(3, 40, 1, "T:1"));
    MapManager* manager = Manager(tables);
    // Old entries in both lists, to show that the call replaces the contents instead of adding to
    // them.
    std::vector<std::string> names = {"stale"};
    std::vector<int> ids = {7};
    manager->QuestNameListForDebugSelector(names, ids);
    EXPECT_EQ(ids, (std::vector<int>{20, 30, 10, 40, 50}));
    EXPECT_EQ(names, (std::vector<std::string>{"20:Shore", "30:Cave", "10:Field(Hard)", "40:", "50:"}))
        << "difficulty 9 has no row: the plain name";
}

TEST_F(AreaData, AQuestTheMapsCannotPlayIsRefusedNamingQuestAreaAndColumn) {
    auto random = Area(1, 100, 1, "T:1");
    random.RandomAreaQuestIdList = {501};
    random.RandomAreaWeightList = {1};
    AddArea(random);
    // Quest 501 has an area 2 but no area 1, so the draw for area 1 of quest 100 finds no row to
    // play.
    AddArea(Area(2, 501, 2, "T:1"));
    AddArea(Area(3, 200, 1, "T:1/T:2"));
    // Two waves are declared, while the spawner added next belongs to wave 3.
    AddArea(Area(4, 300, 1, "T:1>T:1", 2));
    AddSpawner(1, 300, 1, 3);
    AddArea(Area(5, 400, 1, "T:1", 1, 1, 77));
    struct Case {
        int quest;
        std::vector<std::string> fragments;
    };
    // All the faulty quests lie in the same tables, and each refusal has to name the quest being
    // started. Light 77 is missing because only lights 1 and 2 exist.
    const Case cases[] = {
        {100, {"Quest 100 area 1", "random_quest_id", "quest 501"}},
        {200, {"Quest 200 area 1", "wave_clear_condition", "repeats a key"}},
        {300, {"Quest 300 area 1", "num_wave 2", "wave 3 of spawner 1"}},
        {400, {"Quest 400 area 1", "map_light_id 77"}},
    };
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.quest);
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(refusal.find(fragment), std::string::npos) << refusal;
    }
}

// Such a group is legal, so the quest starts and only a warning is logged. The capture has to
// exist before the set-up, which writes the message.
TEST_F(AreaData, AGroupThatClearsAtOnceIsWarnedAtTheStart) {
    AddArea(Area(1, 100, 1, "G:15"));
    MapManager* manager = Manager(tables);
    testsupport::LogCapture log;
    manager->SetupQuestAreaResourceList(100);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "wave 1 group 1 has only \"G\" or \"L\" conditions"));
}

TEST(MapSortingOrders, NamesAndCopiesOfTheTable) {
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("MAP_006_bench"), 13);
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("MAP_003_volcano3"), 2);
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("MAP_028_tree_4"), 31);
    // For a copy's name the lookup drops the bracket and the one character before it. With a blank
    // there the table name is left; without one the "1" is lost and the result is 0, as for any
    // name not in the table.
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("MAP_028_tree_1 (2)"), 28);
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("MAP_028_tree_1(2)"), 0) << "the name loses its last letter";
    // Nothing stands before the bracket here, so no name is left to look up.
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("(MAP_006_bench"), 0);
    EXPECT_EQ(MapManager::GetMapObjSortingOrder("map_006_bench"), 0);
}

TEST(MapProgressInfo, RecordTextAndCheckedReading) {
    MapManager::MapProgressInfo info{2, 1500, 0, MapManager::MapSyncPhase::StartMap};
    // The record is four numbers in a fixed order: map id, start time stamp, additional seconds
    // and phase, where StartMap is stored as 2.
    EXPECT_EQ(info.Serialize(), (std::vector<std::int32_t>{2, 1500, 0, 2}));
    EXPECT_EQ(info.DebugInfoString(),
              "CurrentMapId = 2 StartTimeStamp = 1500 AdditionalSecond 0 Phase = StartMap");
    EXPECT_TRUE(MapManager::MapProgressInfo::FromProperty(std::vector<std::int32_t>{1, 2, 3, 1}));
    // Reading needs exactly four numbers and a known phase: three or five numbers, phase 9, a
    // single number and a string all give no record instead of a partly filled one.
    EXPECT_FALSE(MapManager::MapProgressInfo::FromProperty(std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(MapManager::MapProgressInfo::FromProperty(std::vector<std::int32_t>{1, 2, 3, 1, 5}));
    EXPECT_FALSE(MapManager::MapProgressInfo::FromProperty(std::vector<std::int32_t>{1, 2, 3, 9}));
    EXPECT_FALSE(MapManager::MapProgressInfo::FromProperty(std::int32_t{4}));
    EXPECT_FALSE(MapManager::MapProgressInfo::FromProperty(std::string("mpi")));
}

}  // namespace
