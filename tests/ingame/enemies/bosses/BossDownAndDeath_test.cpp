// The burst down and the defeat of the middle-boss variant 392 of the sample boss: the hit stop's
// shake, the slide, "down_loop" for what is left of boss_down_second, and the general defeat of a
// boss without "dead2" (gone after 180 enemy frames, before its 4 s motion ends), which takes no
// damage though its Dead state sets EnableDamage; a shield's picture on the boss over its body bone
// while it lies downed. The same boss as a desert slave's body: its fake
// death, the waiting effect and the rise.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BossFixture.h"
#include "LogCapture.h"
#include "TestSlaveBoss.h"
#include "engine/anim/SkeletonData.h"
#include "engine/object/ObjectFind.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"
#include "ingame/enemies/core/EnemyDeathExplosionEffect.h"
#include "ingame/enemies/core/EnemyShield.h"
#include "ingame/enemies/core/EnemyShieldEffect.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/SkillTables.h"

namespace bosstest {
namespace {

using Burst = EnemySpineMiddleBossObject::BurstDamageState;
constexpr int kDownMiddleBossRow = 392;

class BossDownTest : public BossTest {
  protected:
    // A burst of hit_stop_second 0.5 s, boss_down_second 3 s, a slide of 0.1 a frame slowing by 0.01.
    void SetUp() override {
        BossTest::SetUp();
        if (HasFatalFailure()) return;
        burst.hit_stop_second = 5000;
        burst.boss_down_second = 30000;
        burst.boss_blowup_speed = 1000;
        burst.boss_blowup_dec_speed = 100;
        player->burstAttackParams = &burst;
    }

    // The skeleton of the boss with `change` applied to a copy of its data.
    static void ChangeSkeleton(EnemySpineMiddleBossObject& boss,
                               const std::function<void(engine::SkeletonData&)>& change) {
        engine::SkeletonAnimation* skeleton = boss.SkeletonAnimationOf();
        ASSERT_NE(skeleton, nullptr);
        auto data = std::make_shared<engine::SkeletonData>(*skeleton->skeletonData());
        change(*data);
        skeleton->SetSkeletonData(data);
    }

    KorvoMasterData::MasterBurstAttack burst;
};

// Hit stop 5000: 30 frames at ±0.025 around a point 0.4 units toward the burst, left first, the
// side changing every 2 frames; then the slide along the burst's direction.
TEST_F(BossDownTest, AHitStopShakesThirtyFramesAroundThePointTowardTheBurst) {
    testsupport::LogCapture log;
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 before = boss->transform()->position();
    boss->RegisterBurstDamage(player->PlayerId, 0.0f);
    Step();
    Burst* state = boss->CurrentStateAs<Burst>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(boss->IsDownedVisualByBurst);
    EXPECT_EQ(boss->GetCurrentMotionName(), "down_start");
    EXPECT_NEAR(state->HitPosition().x, before.x + 0.4f, 0.05f);
    const engine::Vector3 hit = state->HitPosition();
    for (int frame = 1; frame <= 30; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(state->CurrentPhase(), Burst::Phase::HitStop);
        Step();
        const bool left = frame == 1 || (frame / 2) % 2 == 0;
        EXPECT_NEAR(boss->transform()->position().x - hit.x, left ? -0.025f : 0.025f, 1e-4f);
        EXPECT_NEAR(boss->transform()->position().y, hit.y, 1e-4f);
    }
    EXPECT_EQ(state->CurrentPhase(), Burst::Phase::ReduceSpeed);
    const float slideStart = boss->transform()->position().x;
    Steps(5);
    EXPECT_GT(boss->transform()->position().x, slideStart + 0.3f) << "slides along the burst";
    EXPECT_TRUE(log.Entries().empty());
}

// boss_down_second 3 s with a 1 s "down_end" and a guest 20 frames late: 180 − (60 + 20) = 100
// frames of "down_loop"; then "down_end" and AIMove.
TEST_F(BossDownTest, ALateGuestLiesInDownLoopForWhatIsLeftOfTheDownTime) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    ASSERT_FLOAT_EQ(boss->GetSpineAnimationDuration("down_end"), 1.0f);
    boss->blowUpPlayerId = player->PlayerId;
    boss->blowUpAngle = 90.0f;
    boss->ChangeStateByHost(Event::BurstDamage, false);
    boss->StateAdjustTime = 20.0f;
    Step();
    Burst* state = boss->CurrentStateAs<Burst>();
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->DownFrame(), 100.0f);
    int steps = 0;
    while (state->CurrentPhase() != Burst::Phase::DownLoop && steps < 600) {
        Step();
        ++steps;
    }
    ASSERT_EQ(state->CurrentPhase(), Burst::Phase::DownLoop);
    EXPECT_EQ(boss->GetCurrentMotionName(), "down_loop");
    int loopFrames = 0;
    while (state->CurrentPhase() == Burst::Phase::DownLoop && loopFrames < 600) {
        Step();
        ++loopFrames;
    }
    EXPECT_EQ(loopFrames, 100);
    EXPECT_EQ(boss->GetCurrentMotionName(), "down_end");
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 100));
    EXPECT_FALSE(boss->IsDownedVisualByBurst);
    EXPECT_FALSE(boss->BurstDamageTaken());
}

// A water shield's picture follows the boss's centre, its body bone ("visual_center", moved off
// the centre here) while the burst has it down, and the centre again once it is up.
TEST_F(BossDownTest, AShieldPictureFollowsTheBodyBoneWhileABurstHasTheBossDown) {
    LoadEffectTemplates({IngameManagerDefs::LoadedObjects::EnemyShieldWaterEffect});
    if (HasFatalFailure()) return;
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    EnemyShield shield = enemytest::BeginningShield(Element::Type::Water, 100000.0f);
    ChangeSkeleton(*boss, [](engine::SkeletonData& data) {
        for (engine::SkeletonData::Bone& bone : data.bones)
            if (bone.name == EnemyObject::BodyBoneName) bone.y += 0.4f;
    });
    boss->SetupShield(&shield);
    Steps(3);
    const auto pictures = engine::FindObjectsByType<EnemyShieldEffect>();
    ASSERT_EQ(pictures.size(), 1u);
    const EnemyShieldEffect* picture = pictures.front();
    EXPECT_EQ(picture->transform()->position(), boss->GetCenterPosition());
    engine::SkeletonAnimation* skeleton = boss->SkeletonAnimationOf();
    ASSERT_NE(skeleton, nullptr);
    const engine::SkeletonData::Bone* bone = skeleton->FindBone(EnemyObject::BodyBoneName);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(boss->BodyBoneWorldPosition(), skeleton->BoneWorldPosition(*bone));
    ASSERT_GT((boss->BodyBoneWorldPosition() - boss->GetCenterPosition()).magnitude(), 0.01f);

    boss->RegisterBurstDamage(player->PlayerId, 0.0f);
    Steps(40);
    ASSERT_TRUE(boss->IsDownedVisualByBurst);
    EXPECT_EQ(picture->transform()->position(), boss->BodyBoneWorldPosition());
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 600));
    Step();
    EXPECT_FALSE(boss->IsDownedVisualByBurst);
    EXPECT_EQ(picture->transform()->position(), boss->GetCenterPosition());
}

// A frozen boss's picture, not parented, at its scale: at the centre, and on the body bone when
// the boss is frozen while a burst has it down; it goes back at the thaw.
TEST_F(BossDownTest, AFrozenPictureFollowsTheBodyBoneWhileABurstHasTheBossDown) {
    LoadEffectTemplates({IngameManagerDefs::LoadedObjects::InGameBuffFrozenEffect});
    if (HasFatalFailure()) return;
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    ChangeSkeleton(*boss, [](engine::SkeletonData& data) {
        for (engine::SkeletonData::Bone& bone : data.bones)
            if (bone.name == EnemyObject::BodyBoneName) bone.y += 0.4f;
    });
    // A freeze on the boss's processer (its row resists the buff's lottery), thawed by clearing it.
    KorvoMasterData::MasterInGameBuff freeze;
    freeze.id = 41;
    freeze.enable = 1;
    freeze.duration_time = 5000;
    freeze.percentage = 10000;
    freeze.buff_debuff = 2;
    KorvoMasterData::MasterInGameBuffEffectSet effect;
    effect.id = 1;
    effect.in_game_buff_id = freeze.id;
    effect.buff_kind = static_cast<int>(InGameBuffEffectDetailDefs::Kind::Frozen);
    effect.Initialize();
    const auto thawed = [boss] { return !boss->BuffProcesser().GetCalcParams().Frozen; };

    boss->BuffProcesser().AddInGameBuffEffect(nullptr, freeze, effect, false, nullptr);
    Steps(3);
    const engine::GameObject* picture = boss->FrozenEffectObject();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->transform()->parent(), nullptr);
    EXPECT_EQ(picture->transform()->position(), boss->GetCenterPosition());
    EXPECT_FLOAT_EQ(picture->transform()->localScale().x, boss->EnemyData()->Scale());
    boss->BuffProcesser().ClearInGameBuff(effect.InGameBuffKind(), InGameBuffEffectDetailDefs::Kind::Frozen);
    ASSERT_TRUE(StepUntil(thawed, 30));
    Steps(2);
    EXPECT_EQ(boss->FrozenEffectObject(), nullptr);

    boss->RegisterBurstDamage(player->PlayerId, 0.0f);
    Steps(40);
    ASSERT_TRUE(boss->IsDownedVisualByBurst);
    ASSERT_GT((boss->BodyBoneWorldPosition() - boss->GetCenterPosition()).magnitude(), 0.01f);
    boss->BuffProcesser().AddInGameBuffEffect(nullptr, freeze, effect, false, nullptr);
    Steps(3);
    ASSERT_NE(boss->FrozenEffectObject(), nullptr);
    EXPECT_EQ(boss->FrozenEffectObject()->transform()->position(), boss->BodyBoneWorldPosition());
    boss->BuffProcesser().ClearInGameBuff(effect.InGameBuffKind(), InGameBuffEffectDetailDefs::Kind::Frozen);
    ASSERT_TRUE(StepUntil(thawed, 30));
    Steps(2);
    EXPECT_EQ(boss->FrozenEffectObject(), nullptr);
}

// Without "dead2" and with a 4 s "dead", a middle boss plays the general defeat and is gone after
// 180 enemy frames; dead, it takes no damage though EnableDamage is set.
TEST_F(BossDownTest, AMiddleBossWithoutDead2VanishesAfter180Frames) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    ChangeSkeleton(*boss, [](engine::SkeletonData& data) {
        data.animations.erase("dead2");
        data.animations["dead"].duration = 4.0f;
    });
    bool completed = false;
    boss->OnDeadAnimationComplete = [&completed] { completed = true; };
    const int spawner = boss->GetSpawnerId();
    const std::uint16_t id = boss->GetEnemyId();
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Dead, 5));
    EXPECT_EQ(boss->GetCurrentMotionName(), "dead");
    EXPECT_TRUE(boss->IsEnableDamage());
    EXPECT_FALSE(boss->GetColliderStatus());
    boss->ReduceHpByDamage(100, 0.0f, false);
    EXPECT_EQ(boss->GetHp(), 0);
    int frames = 0;
    while (map->GetEnemyObjectById(spawner, id) && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 2);
    EXPECT_TRUE(completed);
}

// A middle boss destroyed during its death explosion (as a pool past its capacity destroys what
// comes back): the explosion plays out its own life and ends.
TEST_F(BossDownTest, AMiddleBossDestroyedInItsExplosionLeavesTheExplosionToEnd) {
    LoadEffectTemplates({IngameManagerDefs::LoadedObjects::MiddleBossDeathExplosionEffect});
    if (HasFatalFailure()) return;
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Dead, 5));
    Step();
    const auto explosions = [] { return engine::FindObjectsByType<EnemyDeathExplosionEffect>().size(); };
    ASSERT_EQ(explosions(), 1u);
    engine::Destroy(boss->gameObject());
    Step();
    EXPECT_EQ(explosions(), 1u) << "it goes on without the boss";
    EXPECT_TRUE(StepUntil([&] { return explosions() == 0; }, 600));
}

// A slave boss's fake death: 392 with the slave's side set by hand, "dead" 1.2 s, a 1 s
// "dead_loop" and a 0.5 s "dead_end".
class BossFakeDeadTest : public BossDownTest {
  protected:
    using FakeDead = EnemySpineMiddleBossObject::FakeDeadState;

    void SetUp() override {
        BossDownTest::SetUp();
        if (HasFatalFailure()) return;
        LoadEffectTemplates({IngameManagerDefs::LoadedObjects::EnemyWaitResurrectEffect,
                             IngameManagerDefs::LoadedObjects::EnemyHealEffect});
        if (HasFatalFailure()) return;
        boss = BossInAIMove(Above(9.0f), kDownMiddleBossRow);
        ASSERT_NE(boss, nullptr);
        ChangeSkeleton(*boss, [](engine::SkeletonData& data) {
            data.animations["dead_loop"].duration = 1.0f;
            data.animations["dead_end"].duration = 0.5f;
        });
        boss->SetSlaveBoss(&slave);
        boss->ReduceHpByDamage(static_cast<int>(boss->GetHp() / 2), 0.0f, false);
    }

    void TearDown() override {
        if (boss) boss->SetSlaveBoss(nullptr);
        BossDownTest::TearDown();
    }

    // The waiting effects shown.
    static int WaitEffectsShown() {
        int shown = 0;
        for (EnemyWaitResurrectEffect* effect : engine::FindObjectsByType<EnemyWaitResurrectEffect>())
            if (effect->gameObject()->activeInHierarchy()) ++shown;
        return shown;
    }

    // Steps while the boss's motion is `motion` (at most `limit`); the steps taken.
    int StepsWhileMotion(const std::string& motion, int limit = 400) {
        int steps = 0;
        while (boss->GetCurrentMotionName() == motion && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }

    TestSlaveBoss slave;
    EnemySpineMiddleBossObject* boss = nullptr;
};

// Fallen: not open to damage, its slave told once with the state's stamp; "dead" once, then "dead_loop"
// with the waiting effect at its centre, following it. After 2 s the host heals it by half its
// maximum HP (the heal effect, not the resurrection's), "dead_end", AIMove; the exit counts the
// rise and returns the waiting effect.
TEST_F(BossFakeDeadTest, ASlaveRisesAfterItsFakeDeathHealedByItsRate) {
    testsupport::LogCapture log;
    const std::int64_t fallenHp = boss->GetHp();
    boss->ChangeStateToFakeDead();
    ASSERT_TRUE(StepUntilEvent(*boss, Event::FakeDead, 3));
    EXPECT_TRUE(boss->IsFakeDead);
    EXPECT_FALSE(boss->IsEnableDamage());
    ASSERT_EQ(slave.fakeDeadStamps.size(), 1u);
    EXPECT_EQ(slave.fakeDeadStamps[0], boss->StateChangeTimeStamp());
    EXPECT_EQ(boss->GetCurrentMotionName(), "dead");
    EXPECT_EQ(WaitEffectsShown(), 0);
    const int deadSteps = StepsWhileMotion("dead");
    EXPECT_NEAR(deadSteps, 72, 2) << "1.2 s of dead";
    EXPECT_EQ(boss->GetCurrentMotionName(), "dead_loop");
    FakeDead* state = boss->CurrentStateAs<FakeDead>();
    ASSERT_NE(state, nullptr);
    EnemyWaitResurrectEffect* waiting = state->WaitResurrectEffect();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(WaitEffectsShown(), 1);
    EXPECT_EQ(waiting->transform()->parent(), boss->transform());
    EXPECT_NEAR(waiting->transform()->position().y, boss->GetCenterPosition().y, 1e-4f);
    // The rise at 2 s of the state.
    const int loopSteps = StepsWhileMotion("dead_loop");
    EXPECT_NEAR(deadSteps + loopSteps, 120, 2);
    EXPECT_EQ(boss->GetHp(), fallenHp + boss->GetMaxHp() / 2);
    EXPECT_EQ(boss->GetCurrentMotionName(), "dead_end");
    EXPECT_FALSE(engine::FindObjectsByType<EnemyHealEffect>().empty());
    EXPECT_TRUE(engine::FindObjectsByType<EnemyResurrectEffect>().empty());
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 40));
    Step();
    EXPECT_FALSE(boss->IsFakeDead);
    EXPECT_EQ(slave.resurrectedCount, 1);
    EXPECT_EQ(WaitEffectsShown(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

// A slave that cannot rise lies in "dead_loop" without the waiting effect, its HP as it fell; taken
// out of the state by another request it still counts a rise.
TEST_F(BossFakeDeadTest, ASlaveThatCannotRiseStaysDownWithoutTheWaitingEffect) {
    slave.canResurrect = false;
    const std::int64_t fallenHp = boss->GetHp();
    boss->ChangeStateToFakeDead();
    ASSERT_TRUE(StepUntilEvent(*boss, Event::FakeDead, 3));
    Steps(300);
    EXPECT_EQ(boss->LastEventId(), BossEnemyObject::Id(Event::FakeDead));
    EXPECT_EQ(boss->GetCurrentMotionName(), "dead_loop");
    EXPECT_EQ(WaitEffectsShown(), 0);
    EXPECT_EQ(boss->GetHp(), fallenHp);
    EXPECT_TRUE(boss->IsFakeDead);
    boss->ChangeToAIMoveState();
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 3));
    Step();
    EXPECT_EQ(slave.resurrectedCount, 1) << "every exit counts";
    EXPECT_FALSE(boss->IsFakeDead);
}

}  // namespace
}  // namespace bosstest
