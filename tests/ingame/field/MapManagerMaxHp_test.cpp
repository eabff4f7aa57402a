// The reference HP of an enemy HP gauge: which spawners of the map's area count for the gauge of
// a middle boss and for the boss header, and the HP each gives, against the enemy's own formula.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FieldFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/SpawnerTables.h"

namespace {

using fieldtest::Area;
using fieldtest::Light;

constexpr int kCommon = 990001;      // hp 1000, +100 a level
constexpr int kMiddleBoss = 990002;  // hp 3000
constexpr int kMapBoss = 990003;     // hp 5000, +500 a level
constexpr int kSlaveBoss = 990004;   // hp 2000
constexpr int kNoRow = 555;
constexpr float kAreaRate = 1.5f;
constexpr float kPlayersRate = 1.25f;

struct Spawn {
    int enemyId;
    int level = 1;
    int enable = 1;
};

class MaxHpInArea : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        tables.lists.masterMapLights = {Light(1, false)};
        tables.lists.masterDataEnemies = *Sample().GetEnemies();
        tables.lists.masterEnemyAttacks = *Sample().GetEnemyAttacks();
        tables.lists.masterDataExpPieces = *Sample().GetExpPieces();
        tables.lists.masterDataAdjustBattleBalances = *Sample().GetAdjustBattleBalances();
        tables.lists.masterEnemyShieldLevels = *Sample().GetEnemyShieldLevels();
        tables.lists.masterEnemyShieldDamageRates = *Sample().GetEnemyShieldDamageRates();
        // Rows of the sample's first enemy with the categories and HP of the cases.
        const struct {
            int id, category, hp, growth;
        } enemies[] = {{kCommon, 1, 1000, 100},
                       {kMiddleBoss, 2, 3000, 0},
                       {kMapBoss, 3, 5000, 500},
                       {kSlaveBoss, 6, 2000, 0}};
        for (const auto& e : enemies) {
            KorvoMasterData::MasterEnemy row = tables.lists.masterDataEnemies->front();
            row.id = e.id;
            row.category = e.category;
            row.hp = e.hp;
            row.level_growth_hp = e.growth;
            tables.lists.masterDataEnemies->push_back(row);
        }
        tables.lists.masterDataEnemySpawners.emplace();
        tables.lists.masterQuestAreaResources.emplace();
        enemyManager = engine::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
        enemyManager->SetupMasterTables(tables);
    }
    // Quest `quest` of one area of one wave on map 1 with the spawners.
    void AddQuest(int quest, const std::vector<Spawn>& spawns) {
        KorvoMasterData::MasterQuestAreaResource area = Area(quest, quest, 1, "T:10");
        area.AreaHpAdjusterRate = kAreaRate;
        tables.lists.masterQuestAreaResources->push_back(area);
        for (const Spawn& spawn : spawns) {
            KorvoMasterData::MasterEnemySpawner row;
            row.id = static_cast<int>(tables.lists.masterDataEnemySpawners->size()) + 1;
            row.enable = spawn.enable;
            row.quest_id = quest;
            row.area = 1;
            row.wave = 1;
            row.enemy_id = spawn.enemyId;
            row.enemy_level = spawn.level;
            tables.lists.masterDataEnemySpawners->push_back(row);
        }
    }
    fieldtest::WrittenTables tables;
    EnemyManager* enemyManager = nullptr;
};

TEST_F(MaxHpInArea, TheGaugesTakeTheLargestHpOfTheSpawnersThatCountForThem) {
    const struct {
        const char* what;
        std::vector<Spawn> spawns;
        std::int64_t middleBossGauge, bossHeader;
    } cases[] = {
        // 1.5 x 1200 x 1.25 = 2250 and 1.5 x 3000 x 1.25 = 5625; no boss for the header.
        {"common and middle boss", {{kCommon, 3}, {kMiddleBoss}}, 5625, 0},
        // 1.5 x 5500 x 1.25 = 10312.5, truncated.
        {"only a map boss", {{kMapBoss, 2}}, 0, 10312},
        // The slave boss (3750) counts for both gauges, the map boss (9375) only for the header.
        {"map and slave boss", {{kMapBoss}, {kSlaveBoss}}, 3750, 9375},
        {"a disabled spawner", {{kMiddleBoss, 1, 0}, {kCommon}}, 1875, 0},
        {"an enemy without a row", {{kNoRow}, {kCommon}}, 1875, 0},
        {"no spawner", {}, 0, 0},
    };
    int quest = 100;
    for (const auto& c : cases)
        AddQuest(++quest, c.spawns);
    MapManager* manager = Manager(tables);
    MapObject* map = StartQuest(manager, 101);
    ASSERT_NE(map, nullptr);
    quest = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++quest;
        EXPECT_EQ(manager->CalcMaxHPInArea(quest, *map, kPlayersRate, false), c.middleBossGauge);
        EXPECT_EQ(manager->CalcMaxHPInArea(quest, *map, kPlayersRate, true), c.bossHeader);
    }
    // The same HP the enemy takes with a balance row of the players' rate.
    KorvoMasterData::MasterAdjustBattleBalance balance;
    balance.hp = 12500;
    EXPECT_EQ(manager->CalcMaxHPInArea(101, *map, kPlayersRate, false),
              EnemyObject::CalcMaxHp(enemyManager->GetEnemyData(kMiddleBoss), balance, 1,
                                     map->GetMapHpAddjustRate(1)));
}

TEST_F(MaxHpInArea, AQuestWithoutAnAreaOfTheMapIdGivesNone) {
    AddQuest(101, {{kCommon}});
    KorvoMasterData::MasterQuestAreaResource other = Area(102, 102, 2, "T:10");
    tables.lists.masterQuestAreaResources->push_back(other);
    MapManager* manager = Manager(tables);
    MapObject* map = StartQuest(manager, 101);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(manager->CalcMaxHPInArea(101, *map, kPlayersRate, false), 1875);
    EXPECT_EQ(manager->CalcMaxHPInArea(102, *map, kPlayersRate, false), 0);
}

}  // namespace
