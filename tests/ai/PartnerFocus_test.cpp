// The full partner's choice of focus over enemies of the sample templates on quest 10002's first
// map: the Tank's shielded enemy, the nearest for the other classes, never a blood plant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "ai/NPCPlayerProcesser.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/field/MapObject.h"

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

}  // namespace
