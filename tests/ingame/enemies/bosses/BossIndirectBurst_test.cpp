// The indirect burst object a middle boss carries after a burst of this device's player: lent at
// the end of the hit stop as the boss's child (at its burst offset, 1.2 large), none for another
// player's burst, and back in its pool, off the boss, when the boss is released before the
// object's life ends.
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"
#include "ingame/player/Player.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/skills/kinds/BurstAttack/PlayerBurstAttack.h"
#include "masterdata/tables/SkillTables.h"

namespace bosstest {
namespace {

using Burst = EnemySpineMiddleBossObject::BurstDamageState;
using Loaded = IngameManagerDefs::LoadedObjects;
constexpr int kCarrierBossRow = 392;
constexpr int kIndirectCapacity = 15;

struct ReadySkillResources final : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

class BossIndirectBurstTest : public BossTest {
  protected:
    // The player's burst row with a hit stop of 0.5 s and a long down, so that the boss is still
    // flying when the test releases it.
    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        for (const AttackObjectTable::Entry& entry : BurstAttackObjectEntries())
            if (entry.className == "PlayerBurstAttackIndirect") entry.registerComponent(registry_);
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        ASSERT_TRUE(StepUntil([&] { return skills->GetStatus() == SkillManager::Status::Stable; }));
        LoadEffectTemplates({Loaded::PlayerBurstAttackIndirect});
        if (HasFatalFailure()) return;
        catalogue->Pool()->RegisterAttackPool(Loaded::PlayerBurstAttackIndirect, kIndirectCapacity);
        ASSERT_NE(player->GetBurstAttackParams(), nullptr) << "the sample player has a burst row";
        burst = *player->GetBurstAttackParams();
        burst.hit_stop_second = 5000;
        burst.boss_down_second = 100000;
        burst.boss_blowup_speed = 1000;
        burst.boss_blowup_dec_speed = 10;
        player->burstAttackParams = &burst;
        ASSERT_NE(player->IndirectBurstLevelParams(), nullptr);
        ASSERT_GT(player->IndirectBurstLevelParams()->LifeTime(), 2.0f) << "outlives the test's flight";
    }

    int Lent() const {
        return kIndirectCapacity -
               catalogue->Pool()->attackSkillPools().CountInactive(Loaded::PlayerBurstAttackIndirect);
    }

    // The boss downed by a burst of `attacker` at 0 degrees, stepped through its 30-frame hit stop.
    EnemySpineMiddleBossObject* BossAfterHitStop(int attacker) {
        EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kCarrierBossRow);
        if (!boss) return nullptr;
        boss->blowUpPlayerId = attacker;
        boss->blowUpAngle = 0.0f;
        boss->ChangeStateByHost(Event::BurstDamage, false);
        Step();
        const Burst* state = boss->CurrentStateAs<Burst>();
        for (int i = 0; i < 40 && state && state->CurrentPhase() == Burst::Phase::HitStop; ++i)
            Step();
        return state && state->CurrentPhase() == Burst::Phase::ReduceSpeed ? boss : nullptr;
    }

    // The indirect object among the boss's children (active or not yet).
    static PlayerBurstAttackIndirect* CarriedBy(const EnemySpineMiddleBossObject& boss) {
        const engine::Transform* carrier = boss.transform();
        for (int i = 0; i < carrier->childCount(); ++i)
            if (auto* object = carrier->GetChild(i)->gameObject()->GetComponent<PlayerBurstAttackIndirect>())
                return object;
        return nullptr;
    }

    ReadySkillResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    SkillManager* skills = nullptr;
    KorvoMasterData::MasterBurstAttack burst;
};

TEST_F(BossIndirectBurstTest, TheAttackersBossCarriesTheObjectAtItsBurstOffset) {
    EnemySpineMiddleBossObject* boss = BossAfterHitStop(player->PlayerId);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Lent(), 1);
    PlayerBurstAttackIndirect* carried = CarriedBy(*boss);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->Carrier(), boss);
    const engine::Vector3 local = carried->transform()->localPosition();
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, boss->BurstIndirectYOffset());
    EXPECT_FLOAT_EQ(carried->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(carried->damageHitAngle, 0.0f);
    Steps(10);
    EXPECT_EQ(CarriedBy(*boss), carried) << "rides on the flying boss";
}

TEST_F(BossIndirectBurstTest, AnotherPlayersBurstLendsNoObjectHere) {
    EnemySpineMiddleBossObject* boss = BossAfterHitStop(player->PlayerId + 1);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Lent(), 0);
    EXPECT_EQ(CarriedBy(*boss), nullptr);
}

// Released mid-flight (its life not over), the boss leaves the object behind: in its pool, under
// the pool's root, not under the pooled boss; also when the boss goes before the object's first
// step.
TEST_F(BossIndirectBurstTest, AReleasedBossGivesTheObjectBackToItsPool) {
    for (int flight : {0, 5}) {
        SCOPED_TRACE(flight);
        EnemySpineMiddleBossObject* boss = BossAfterHitStop(player->PlayerId);
        ASSERT_NE(boss, nullptr);
        PlayerBurstAttackIndirect* carried = CarriedBy(*boss);
        ASSERT_NE(carried, nullptr);
        Steps(flight);
        ASSERT_EQ(CarriedBy(*boss), carried);
        catalogue->Pool()->ReleaseEnemy(EnemyDefs::Kind::BossFireGunner, boss);
        EXPECT_NE(carried->transform()->parent(), boss->transform()) << "off the boss at its release";
        Step();
        EXPECT_EQ(Lent(), 0);
        EXPECT_TRUE(carried->IsReleased());
        EXPECT_FALSE(carried->gameObject()->activeSelf());
        EXPECT_EQ(CarriedBy(*boss), nullptr);
        Steps(5);
        EXPECT_EQ(Lent(), 0) << "no second return";
    }
}

}  // namespace
}  // namespace bosstest
