// The partners' choices over enemies of the sample templates on quest 10002's first map: the full
// partner's focus (the Tank's shielded enemy, the nearest for the other classes, never a blood
// plant) and the solo partner's tap-skill checks by class.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "ai/NPCPlayerProcesser.h"
#include "ai/solo/ActorAIComponent_Solo.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "masterdata/MasterDataLoadSupport.h"
#include "support/TempDirectory.h"

namespace {

using engine::Vector3;

class PartnerFocusTest : public enemytest::EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        if (HasFatalFailure()) return;
        map = StartQuestWithTemplates();
        ASSERT_NE(map, nullptr);
        start = maps->GetMapStartPosition(map->GetMapId());
    }
    // An enemy of the row at start + offset, registered under spawner 2 and the id.
    EnemyObject* Add(int enemyId, Vector3 offset, std::uint16_t id) {
        EnemyObject* enemy = MakeEnemy(enemies->GetEnemyData(enemyId).EnemyKind(), start + offset);
        EXPECT_TRUE(enemy->Setup(Param(enemyId, map, 1, 2))) << enemyId;
        map->GetEnemyDictionary().GetOrAdd(2).Set(id, enemy);
        return enemy;
    }
    EnemyObject* Focus(ClassType classType) const {
        return NPCPlayerProcesser_Normal::ChooseFocusTarget(*map, classType, start);
    }

    MapObject* map = nullptr;
    Vector3 start;
};

TEST_F(PartnerFocusTest, ATankFocusesTheShieldedEnemyOthersTheNearestAndABloodPlantNone) {
    EnemyShield up;
    up.elementType = Element::Type::Fire;
    up.level = 1;
    up.appearType = EnemyShield::AppearType::Beginning;
    up.durationTime = 600.0f;
    // 193 is a fire slime of the blood-plant race, nearest of all.
    EnemyObject* plant = Add(193, {0.5f, 0, 0}, 1);
    ASSERT_EQ(plant->EnemyRace(), EnemyDefs::EnemyRace::BloodPlant);
    EnemyObject* bare = Add(101, {1, 0, 0}, 2);
    EnemyObject* shielded = Add(104, {3, 0, 0}, 3);
    shielded->SetupShield(&up);
    ASSERT_TRUE(shielded->IsShieldEffective());
    struct Case {
        std::string name;
        ClassType classType;
        EnemyObject* expected;
    };
    const std::vector<Case> withShield = {
        {"a Tank: the farther shielded enemy", ClassType::Tank, shielded},
        {"an Attacker: the nearest but the plant", ClassType::Attacker, bare},
        {"a Support: the nearest but the plant", ClassType::Support, bare},
    };
    for (const Case& c : withShield) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Focus(c.classType), c.expected);
    }
    // Without a shield in effect the Tank takes the nearest as well.
    shielded->isDead = true;
    EXPECT_EQ(Focus(ClassType::Tank), bare);
    // The plant alone: no focus for any class.
    bare->isDead = true;
    for (const ClassType classType : {ClassType::Tank, ClassType::Attacker, ClassType::Support})
        EXPECT_EQ(Focus(classType), nullptr) << static_cast<int>(classType);
}

// A shield soldier (a copy of the fire slime's row of that race) is never focused either, even
// as the only enemy; a slime beside it is.
TEST_F(PartnerFocusTest, AShieldSoldierIsNeverFocused) {
    // The sample master with the shield soldiers' race row, and the enemy tables with the copy.
    testsupport::TempDirectory folder;
    const std::string path = folder / "races.db";
    ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(
        path, masterdatatest::SampleRowFiles(),
        "INSERT INTO master_enemy_races (id, enable, generation, movement_kind, appear_kind) VALUES "
        "(4, 1, 'g1', 1, 1);",
        KORVO_MASTERDATA_PASSWORD));
    master->LoadDatabaseFile(path, KORVO_MASTERDATA_PASSWORD);
    static std::list<fieldtest::WrittenTables> kept;
    fieldtest::WrittenTables& tables = kept.emplace_back();
    CopySampleEnemyTables(tables);
    KorvoMasterData::MasterEnemy soldier = enemies->GetEnemyData(101);
    soldier.id = 199;
    soldier.race_id = static_cast<int>(EnemyDefs::EnemyRace::ShieldSoldier);
    soldier.Initialize();
    tables.lists.masterDataEnemies->push_back(soldier);
    enemies->SetupMasterTables(tables);
    EnemyObject* shieldSoldier = Add(199, {0.5f, 0, 0}, 1);
    ASSERT_EQ(shieldSoldier->EnemyRace(), EnemyDefs::EnemyRace::ShieldSoldier);
    for (const ClassType classType : {ClassType::Tank, ClassType::Attacker, ClassType::Support})
        EXPECT_EQ(Focus(classType), nullptr) << static_cast<int>(classType);
    EnemyObject* slime = Add(101, {2, 0, 0}, 2);
    for (const ClassType classType : {ClassType::Tank, ClassType::Attacker, ClassType::Support})
        EXPECT_EQ(Focus(classType), slime) << static_cast<int>(classType);
}

// The solo component's tap-skill checks with an elite cobra 2 units east of the partner and a
// common slime nearer: the Tank from 70 % HP, the Attacker at any HP, both only for the elite
// within the tap skill's range; the Attacker's Ivret buff at once.
TEST_F(PartnerFocusTest, TheSoloTapSkillChecksByClassTakeOnlyAnEliteInRange) {
    Player* partner = engine::GameObject::Create("Partner")->AddComponent<Player>();
    partner->PlayerId = 2;
    ActorAIComponent_Solo component;
    component.Initialize(1, *partner);
    Add(101, {1, 0, 0}, 1);
    EnemyObject* elite = Add(104, {0, 2, 0}, 2);
    ASSERT_EQ(elite->Category(), EnemyDefs::Category::EliteZako);
    Situation& situation = component.GetSituation();
    situation.actor.actorInfo.ActorPosition = start;
    using Kind = SkillDefs::Kind;
    const struct {
        const char* name;
        float hpRate;
        float range;
        Kind kind;
        bool elite;
        bool tank, attacker;
    } cases[] = {
        {"69.9 % HP, the elite in range", 69.9f, 3.0f, Kind::None, true, false, true},
        {"70 % HP, the elite in range", 70.0f, 3.0f, Kind::None, true, true, true},
        {"full HP, the elite beyond the range", 100.0f, 1.9f, Kind::None, true, false, false},
        {"full HP, only the common slime", 100.0f, 3.0f, Kind::None, false, false, false},
        {"the Ivret buff without an elite", 100.0f, 3.0f, Kind::TapSkillBuffForIvret, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        elite->isDead = !c.elite;
        situation.actor.stats.RemainHPRate = c.hpRate;
        situation.actor.actorInfo.TapSkillAttackRange = c.range;
        situation.actor.skillInfo.tapSkillInfo.SkillKind = c.kind;
        EXPECT_EQ(component.IsPossibleActivateTapSkill_Tank(), c.tank);
        EXPECT_EQ(component.IsPossibleActivateTapSkill_Attacker(), c.attacker);
    }
}

}  // namespace
