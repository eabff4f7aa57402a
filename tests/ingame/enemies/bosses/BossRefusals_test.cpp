// What the quest's preload refuses of the bosses and their attack rows: a boss kind without a
// line of the boss table or with a template of another class, an attack order id or a special
// attack without its row, and attack rows whose kind has no process, that lack what their kind
// reads, or whose move AI, its parameters or cool times are out of shape, and a boss spawner naming
// a spawner its map has not. Each refusal is one error naming table, row, kind, class and field;
// quest 90010 (the sample boss 301) passes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/enemies/core/EnemyObjectNames.h"

namespace bosstest {
namespace {

constexpr const char* kBossClass = "EnemySpineMiddleBossObject";

// Each expected text in the refusal, or no refusal when none are given.
void ExpectRefusal(const std::optional<std::string>& unmet, const std::vector<std::string>& texts) {
    if (texts.empty()) {
        EXPECT_EQ(unmet, std::nullopt);
        return;
    }
    ASSERT_TRUE(unmet.has_value()) << "accepted";
    for (const std::string& text : texts)
        EXPECT_NE(unmet->find(text), std::string::npos) << "'" << text << "' in: " << *unmet;
}

TEST_F(BossTest, EachUnfitAttackRowIsNamedWithItsKindClassAndField) {
    const KorvoMasterData::MasterEnemyAttack& sample = BossAttack(1);
    ASSERT_EQ(sample.id, 101);
    using Attack = KorvoMasterData::MasterEnemyAttack;
    struct Case {
        const char* name;
        std::function<void(Attack&)> spoil;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"the sample row", [](Attack&) {}, {}},
        {"FireBalls names a bullet",
         [](Attack& row) { row.attack_kind = 7; },
         {"master_enemy_attacks row 101", "attack_kind 7 (FireBalls)",
          "names the bullet class EnemyAttackGrandDragonBullet"}},
        {"a kind without a process",
         [](Attack& row) { row.attack_kind = 65; },
         {"master_enemy_attacks row 101", "attack_kind 65 (Pressure)", "has no attack process"}},
        {"no versatile string",
         [](Attack& row) { row.versatile_string_value = ""; },
         {"row 101 (StraightBullet, EnemyAttackProcessStraightBullet)",
          "versatile_string_value entry 0 (AttackObjectID) is missing"}},
        {"a bullet kind of no straight bullet",
         [](Attack& row) {
             row.versatile_string_value = "EnemyAttackPoisonCobraBullet:attack:10000:8000:20";
         },
         {"entry 0 (AttackObjectID) 'EnemyAttackPoisonCobraBullet' names no EnemyAttackStraightBullet kind"}},
        {"a short versatile string",
         [](Attack& row) {
             row.versatile_string_value = "EnemyAttackCoelacanthEnergyBullet:attack:10000:8000";
         },
         {"versatile_string_value entry 4 (ShotDelayFrame) is missing"}},
        {"a negative shot delay",
         [](Attack& row) {
             row.versatile_string_value = "EnemyAttackCoelacanthEnergyBullet:attack:10000:8000:-1";
         },
         {"entry 4 (ShotDelayFrame) -1 is outside [0, "}},
        {"no life time", [](Attack& row) { row.life_time = 0; }, {"row 101 (StraightBullet", "life_time"}},
        {"ai_type 7",
         [](Attack& row) { row.ai_type = 7; },
         {"row 101 (StraightBullet", "ai_type 7 is outside [0, 6]"}},
        {"a step back without its move time",
         [](Attack& row) {
             row.ai_type = 4;
             row.ai_move_params = "15000";
         },
         {"ai_move_params '15000' holds 1 entries; ai_type 4 reads 2 integers"}},
        {"a wander without its rectangle",
         [](Attack& row) {
             row.ai_type = 6;
             row.ai_move_params = "1:2:3";
         },
         {"ai_move_params '1:2:3' holds 3 entries; ai_type 6 reads 4 integers"}},
        {"min above max",
         [](Attack& row) {
             row.min_cool_time = 50000;
             row.max_cool_time = 40000;
         },
         {"row 101 (StraightBullet", "min_cool_time 50000 is above max_cool_time 40000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attack row = sample;
        c.spoil(row);
        row.Initialize({});
        ExpectRefusal(BossEnemyTable::CheckAttackRow(row, kBossClass), c.texts);
    }
}

class BossRowRefusals : public BossTest {
  protected:
    // An instance of the loaded template of the kind (its copy for the class check).
    engine::GameObject* CopyOf(EnemyDefs::Kind kind) {
        engine::GameObject* made = enemies->GetLoadedEnemyObject(kind)->Instantiate(registry_, nullptr);
        copies_.push_back(made);
        return made;
    }
    void TearDown() override {
        for (engine::GameObject* copy : copies_)
            engine::Destroy(copy);
        BossTest::TearDown();
    }

  private:
    std::vector<engine::GameObject*> copies_;
};

TEST_F(BossRowRefusals, EachUnfitBossRowIsNamedWithItsKindClassAndField) {
    using Enemy = KorvoMasterData::MasterEnemy;
    struct Case {
        const char* name;
        int row;
        std::function<void(Enemy&)> spoil;
        // The kind whose template the copy is of; none: no copy.
        std::optional<EnemyDefs::Kind> copy;
        std::vector<std::string> texts;
    };
    using Kind = EnemyDefs::Kind;
    const Case cases[] = {
        {"a kind without a line",
         105,
         [](Enemy& row) { row.kind = static_cast<int>(Kind::BossWaterRedCap); },
         Kind::BossFireGunner,
         {"master_enemies row 105 (BossWaterRedCap): kind 161 has no BossEnemyTable line"}},
        {"no template",
         301,
         [](Enemy&) {},
         std::nullopt,
         {"master_enemies row 301 (BossFireGunner, EnemySpineBigBossBase)",
          "the template InGameEnemy/Spine/EnemyBossFireGunner carries no EnemySpineBigBossBase"}},
        {"a template of another class",
         301,
         [](Enemy&) {},
         Kind::FireSlime,
         {"row 301 (BossFireGunner, EnemySpineBigBossBase)", "carries no EnemySpineBigBossBase"}},
        {"an order id without a row",
         301,
         [](Enemy& row) { row.boss_attack_order = "1/2/8:4"; },
         Kind::BossFireGunner,
         {"row 301 (BossFireGunner, EnemySpineBigBossBase)",
          "boss_attack_order names action 8, which has no attack row of the kind"}},
        {"thresholds without the special row",
         393,
         [](Enemy&) {},
         Kind::BossFireGunner,
         {"master_enemies row 393 (BossFireGunner, EnemySpineBigBossBase)",
          "boss_special_attack_hp '7000:3000' needs the row of boss_special_attack 19"}},
        // Attack row 109 of the test tables names Pressure.
        {"an attack row of the kind refused",
         301,
         [](Enemy&) {},
         Kind::BossFireGunner,
         {"master_enemy_attacks row 109", "attack_kind 65 (Pressure) has no attack process"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy row = enemies->GetEnemyData(c.row);
        c.spoil(row);
        ExpectRefusal(BossEnemyTable::Check(row, *enemies, c.copy ? CopyOf(*c.copy) : nullptr), c.texts);
    }
}

// The boss table's lines name the addresses the template loader reads and registered classes.
TEST(BossEnemyTableLines, EachLineNamesItsKindsTemplateAddressAndARegisteredClass) {
    ASSERT_FALSE(BossEnemyTable::Entries().empty());
    engine::ComponentRegistry registry;
    BossEnemyTable::RegisterComponents(registry);
    for (const BossEnemyEntry& entry : BossEnemyTable::Entries()) {
        SCOPED_TRACE(NameOf(entry.kind));
        EXPECT_EQ(entry.templateAddress, EnemyObjectNames::PathOf(entry.kind));
        const engine::ComponentRegistry::Entry* registered = registry.Find(entry.className);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered->type, std::type_index(entry.classType));
        EXPECT_EQ(BossEnemyTable::Find(entry.kind), &entry);
    }
    EXPECT_EQ(BossEnemyTable::Find(EnemyDefs::Kind::FireSlime), nullptr);
}

class BossPreload : public enemytest::EnemyTest {
  protected:
    // The quest's enemies loaded on the tables: the refusal's text, none when the load passes.
    std::optional<std::string> Preload(const KorvoMasterData::MasterDataListLookups& tables,
                                       int questId = 90010) {
        enemies->SetupMasterTables(tables);
        maps = Manager(tables);
        if (!StartQuest(maps, questId)) return "quest " + std::to_string(questId) + " did not start";
        return FailureOf(enemies->LoadEnemyObjectsAsync(maps->GetSelectedQuestAreaResourceList(), *maps));
    }
};

TEST_F(BossPreload, Quest90010sBossPasses) {
    testsupport::LogCapture log;
    EXPECT_EQ(Preload(Sample()), std::nullopt);
    EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
}

TEST_F(BossPreload, ABossWithoutItsSpecialAttacksRowIsRefusedWithOneError) {
    static const KorvoMasterData::MasterDataWrittenTables spoiled = [] {
        KorvoMasterData::MasterDataWrittenTables tables;
        tables.lists = Sample().Tables();
        for (auto& row : *tables.lists.masterDataEnemies)
            if (row.id == 301) row.boss_special_attack = 19;
        return tables;
    }();
    testsupport::LogCapture log({"needs the row of boss_special_attack 19"});
    const std::optional<std::string> refused = Preload(spoiled);
    ASSERT_TRUE(refused.has_value()) << "loaded";
    EXPECT_NE(refused->find(
                  "master_enemies row 301 (BossFireGunner, EnemySpineBigBossBase): boss_special_attack_hp "
                  "'7000:3000' needs the row of boss_special_attack 19"),
              std::string::npos)
        << *refused;
    const auto errors = log.OfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find(*refused), std::string::npos);
}

// Quest 90030's snow mountain boss (spawner 211) names its crystals' and geyser's spawners by
// quest-area uid: a uid of no spawner of its map is refused with one error naming the spawner row,
// the entry and its colour; uids of 0 name none, and a list that is not four long links none.
TEST_F(BossPreload, ASnowMountainBossNamingNoSpawnerOfItsMapIsRefusedWithOneError) {
    struct Case {
        const char* uids;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"2:3:4:5", std::nullopt},
        {"0:3:0:0", std::nullopt},
        {"2:3:9", std::nullopt},
        {"2:3:4:9",
         "master_enemy_spawners row 211 (BossSnowMountainBoss, EnemySpineBigBossSnowMountainBoss): "
         "spawn_target_quest_area_uids entry 3 (GeyserQuestAreaUID) 9 names no spawner of quest 90030 "
         "area 1"},
        {"6:3:4:5", "entry 0 (RedCrystalQuestAreaUID) 6 names no spawner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uids);
        KorvoMasterData::MasterDataWrittenTables spoiled;
        spoiled.lists = Sample().Tables();
        for (auto& row : *spoiled.lists.masterDataEnemySpawners)
            if (row.id == 211) {
                row.spawn_target_quest_area_uids = c.uids;
                row.Initialize();
            }
        testsupport::LogCapture log({"names no spawner of quest 90030"});
        const std::optional<std::string> refused = Preload(spoiled, 90030);
        if (!c.refusal) {
            EXPECT_EQ(refused, std::nullopt);
            EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
            continue;
        }
        ASSERT_TRUE(refused.has_value()) << "loaded";
        EXPECT_NE(refused->find(*c.refusal), std::string::npos) << *refused;
        const auto errors = log.OfType(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().message.find(*refused), std::string::npos);
    }
}

}  // namespace
}  // namespace bosstest
