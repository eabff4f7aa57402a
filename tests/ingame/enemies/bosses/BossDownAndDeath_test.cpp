// The burst down and the defeat of the middle-boss variant 392 of the sample boss: the hit stop's
// shake, the slide, "down_loop" for what is left of boss_down_second, and the general defeat of a
// boss without "dead2" (gone after 180 enemy frames, before its 4 s motion ends), which takes no
// damage though its Dead state sets EnableDamage.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/anim/SkeletonData.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"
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

}  // namespace
}  // namespace bosstest
