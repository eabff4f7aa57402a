#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "EnemyHitFixture.h"
#include "core/singletons/Installed.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/support/DamageRankingEventFake.h"
#include "masterdata/tables/BuffTables.h"

namespace {

using enemytest::EnemyHitTest;
using Detail = InGameBuffEffectDetailDefs::Kind;

class EnemyDamageRankingTest : public EnemyHitTest {
  protected:
    void SetUp() override {
        EnemyHitTest::SetUp();
        if (HasFatalFailure()) return;
        bridge = engine::GameObject::Create("InGameBridgeManager")->AddComponent<InGameBridgeManager>();
        bridge->IsDamageRankingEvent = true;
    }

    playertest::DamageRankingEventFake event;
    Installed<IInGameEventDamageRankingManager>::Scope eventScope{event};
    InGameBridgeManager* bridge = nullptr;
};

// The event's rate multiplies every enemy's damage (fire spear on the fire slime: even, raw 10);
// the target keeps 1 HP and its damage goes to the event's totals; another enemy dies and adds
// nothing there.
TEST_F(EnemyDamageRankingTest, TheTargetKeepsOneHpAndCountsTheEventsRatedDamage) {
    event.rate = 1.5f;
    EnemyObject* boss = Enemy(101, 4, {}, 1);
    EnemyObject* other = Enemy(101, 4, {3.0f, 0.0f, 0.0f}, 2);
    event.target = boss;
    const std::int64_t before = boss->GetHp();
    Hit(*boss, 3201, 10);
    EXPECT_EQ(before - boss->GetHp(), 15);
    ASSERT_EQ(event.added.size(), 1u);
    const Skill::Kind spear = Params(3201)->SkillKind();
    EXPECT_EQ(event.added[0], std::tuple(1, spear, 15));
    Hit(*boss, 3201, 100000);
    EXPECT_EQ(boss->GetHp(), 1);
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(std::get<2>(event.added[1]), 150000);

    Hit(*other, 3201, 100000);
    EXPECT_TRUE(other->isDead);
    EXPECT_EQ(event.added.size(), 2u);

    boss->ReflectRPCDamage(nullptr, 1, true, DamageDefs::Enemy::Direct, 0.0f,
                           EnemyObject::KnockbackType::None, InGameBuffDefs::Kind::None);
    EXPECT_TRUE(boss->isDead) << "the sender's dead flag still ends it";
}

// A poison tick of a player's skill adds its damage to the event's totals of that skill; one
// without a source skill does not.
TEST_F(EnemyDamageRankingTest, APoisonTickOfASkillCountsForTheEvent) {
    EnemyObject* boss = Enemy(103);
    event.target = boss;
    KorvoMasterData::MasterInGameBuffEffectSet poison;
    poison.EffectiveRate = 0.01f;
    const std::shared_ptr<const ISkillLevelParams> source = Params(3201);
    boss->InGameBuffIntervalAction(std::pair(IDamageExecutor::Side::Player, 1), Detail::Poison, false, poison,
                                   source);
    boss->InGameBuffIntervalAction(std::pair(IDamageExecutor::Side::Player, 1), Detail::Poison, false,
                                   poison);
    ASSERT_EQ(event.added.size(), 1u);
    EXPECT_EQ(event.added[0], std::tuple(1, Params(3201)->SkillKind(), 2));
}

// Outside a damage-ranking quest an installed event's manager is not asked.
TEST_F(EnemyDamageRankingTest, AnotherQuestIgnoresTheEvent) {
    bridge->IsDamageRankingEvent = false;
    event.rate = 3.0f;
    EnemyObject* slime = Enemy(101);
    event.target = slime;
    Hit(*slime, 3201, 100000);
    EXPECT_TRUE(slime->isDead);
    EXPECT_TRUE(event.added.empty());
}

}  // namespace
