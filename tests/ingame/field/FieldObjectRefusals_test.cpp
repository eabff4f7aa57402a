// What the quest start refuses of the field objects' rows, naming table, row and column: the
// breakable spawner rows, the rows of their drop lotteries, the enemy spawners' quest-area uids and
// the area's defeat-rate pairs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FieldFixture.h"
#include "masterdata/tables/DropTables.h"

namespace {

using fieldtest::Area;
using fieldtest::Light;

// Checks quest starts against one set of good tables and then against the same set with one value
// spoiled at a time. Fill rebuilds the tables, a case's function changes one field in them, and
// StartError runs the set-up of quest 100 and turns a QuestStartError into its text. The tables
// are shared by all three steps, so Fill has to run again before each spoiling, or the previous
// case's fault would still be in them.
class FieldObjectRefusals : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        Fill();
    }
    // Good rows: a drum spawner with its lottery, two enemy spawners, the area's defeat rates.
    void Fill() {
        // Drops every row of the previous round, including a spoiled one, before the good rows are
        // written again.
        tables = {};
        tables.lists.masterMapLights = {Light(1, false)};
        tables.lists.masterQuestAreaResources = {Area(1, 100, 1, "T:10")};
        // Two pairs in the "a:b/c:d" form. The defeat rates case replaces them with "50/1", whose
        // parts have no colon.
        tables.lists.masterQuestAreaResources->front().skill_select_condtion = "50:1/100:2";
        KorvoMasterData::MasterBreakableObjectSpawner spawner;
        spawner.id = 7;
        spawner.enable = 1;
        spawner.quest_id = 100;
        spawner.area = 1;
        // Lies inside the accepted range: the cases below show 0 and 4 refused for kind, and -1
        // and 3 for move_type.
        spawner.kind = 2;
        spawner.move_type = 2;
        spawner.scale = 10000;
        spawner.wave = 1;
        // The pair must keep min at or below max. The "min above max" case raises only min to 3,
        // so 3 stands against the 2 set here.
        spawner.num_min_enemy = 1;
        spawner.num_max_enemy = 2;
        // Matches the lottery row's lottery_id below, not its id. The refusals name that row by
        // its id, 12.
        spawner.drop_item_lottery_id = 4;
        tables.lists.masterBreakableObjectSpawners = {spawner};
        KorvoMasterData::MasterDropItemLottery lottery;
        lottery.id = 12;
        lottery.enable = 1;
        lottery.lottery_id = 4;
        lottery.rate = 10;
        lottery.kind = 1;
        lottery.item_id = 1;
        tables.lists.masterDropItemLotteries = {lottery};
        // The list is optional, so it needs a value before rows can be pushed through it.
        tables.lists.masterDataEnemySpawners.emplace();
        for (int id : {31, 32}) {
            KorvoMasterData::MasterEnemySpawner enemy;
            enemy.id = id;
            enemy.enable = 1;
            enemy.quest_id = 100;
            enemy.area = 1;
            enemy.wave = 1;
            // Gives row 31 the uid 1 and row 32 the uid 2. The "repeated uid" case sets the last
            // row's uid to 1, so both rows then hold 1.
            enemy.quest_area_uid = id - 30;
            tables.lists.masterDataEnemySpawners->push_back(enemy);
        }
    }
    // The refusal's text, or empty when the quest starts.
    std::string StartError() {
        MapManager* manager = Manager(tables);
        try {
            // Only a QuestStartError becomes text; an exception of another type leaves this helper
            // and fails the test.
            manager->SetupQuestAreaResourceList(100);
        } catch (const QuestStartError& error) {
            return error.what();
        }
        return {};
    }

    fieldtest::WrittenTables tables;
};

// Shows that the unspoiled rows are accepted, so a refusal in the next test comes from the one
// value its case changed.
TEST_F(FieldObjectRefusals, GoodRowsStart) {
    EXPECT_EQ(StartError(), "");
}

TEST_F(FieldObjectRefusals, EachBadRowRefusesTheStartNamingTableRowAndColumn) {
    using Tables = fieldtest::WrittenTables;
    struct Case {
        const char* what;
        std::function<void(Tables&)> spoil;
        const char* message;
    };
    // The written return type keeps this a reference into the tables; a deduced one would be a
    // copy, and the cases would spoil that instead of the row.
    auto spawner = [](Tables& t) -> KorvoMasterData::MasterBreakableObjectSpawner& {
        return t.lists.masterBreakableObjectSpawners->front();
    };
    const Case cases[] = {
        {"kind 0", [&](Tables& t) { spawner(t).kind = 0; }, "master_breakable_object_spawners row 7: kind 0"},
        {"kind 4", [&](Tables& t) { spawner(t).kind = 4; }, "master_breakable_object_spawners row 7: kind 4"},
        {"move_type 3", [&](Tables& t) { spawner(t).move_type = 3; },
         "master_breakable_object_spawners row 7: move_type 3"},
        {"move_type -1", [&](Tables& t) { spawner(t).move_type = -1; },
         "master_breakable_object_spawners row 7: move_type -1"},
        {"min above max", [&](Tables& t) { spawner(t).num_min_enemy = 3; },
         "master_breakable_object_spawners row 7: num_min_enemy 3 is above num_max_enemy 2"},
        {"start_time", [&](Tables& t) { spawner(t).start_time = -1; },
         "master_breakable_object_spawners row 7: start_time -1 is negative"},
        {"work_time", [&](Tables& t) { spawner(t).work_time = -10000; },
         "master_breakable_object_spawners row 7: work_time -10000 is negative"},
        {"repeat_wait_time", [&](Tables& t) { spawner(t).repeat_wait_time = -5; },
         "master_breakable_object_spawners row 7: repeat_wait_time -5 is negative"},
        {"scale", [&](Tables& t) { spawner(t).scale = -1; },
         "master_breakable_object_spawners row 7: scale -1"},
        {"lottery kind", [](Tables& t) { t.lists.masterDropItemLotteries->front().kind = 4; },
         "master_drop_item_lotteries row 12: kind 4"},
        {"lottery rate", [](Tables& t) { t.lists.masterDropItemLotteries->front().rate = -1; },
         "master_drop_item_lotteries row 12: rate -1 is negative"},
        {"repeated uid", [](Tables& t) { t.lists.masterDataEnemySpawners->back().quest_area_uid = 1; },
         "master_enemy_spawners rows 31 and 32 repeat the quest_area_uid 1"},
        {"defeat rates",
         [](Tables& t) { t.lists.masterQuestAreaResources->front().skill_select_condtion = "50/1"; },
         "skill_select_condtion \"50/1\" is not \"a:b/c:d\" pairs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        c.spoil(tables);
        const std::string error = StartError();
        // The place and the fault are searched separately: the prefix has to name quest, area and
        // map even when the faulty row belongs to the lottery table, which holds none of them.
        EXPECT_NE(error.find("Quest 100 area 1 (map 1): "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
