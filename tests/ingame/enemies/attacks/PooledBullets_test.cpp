// The pooled bullets on the real parts of the bosses' tests: their pools over the city bosses'
// templates, the update jobs on a boss of the map, the parallel chains against one thread's loop.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObjectTable.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossBullets.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackCityBossSmallBulletUpdateJob.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletPool.h"
#include "ingame/enemies/attacks/pooled/EnemyAttackPoolableBulletUpdateJob.h"
#include "support/LogCapture.h"

namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Job = EnemyAttackPoolableBulletUpdateJob;
using SmallJob = EnemyAttackCityBossSmallBulletUpdateJob;
using State = EnemyAttackCityBossFlexSpeedBullet::UpdateState;

// Bullets are lent from a pool, set up by Fire, given extra settings, then handed to an update job
// started on a boss; the tests step the game and read positions, lives, states and pool counts. A
// second group skips the bullets and works on the jobs' parameter arrays: Fill gives two arrays
// the same values, one goes through ScheduleChain and the other through RunChainInline, and their
// bytes are compared. TraceFlex drives a one-bullet array to record a speed profile step by step.
// The fixture owns pools and job, and drops the job first because it was started with raw pointers
// to the pools' bullets.
class PooledBulletTest : public bosstest::BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to look
        // for it before using the player's start position or spawning a boss.
        if (HasFatalFailure()) return;
        // Far from the player and the map's walls.
        field = start() + Vec(4.0f, 6.0f, 0.0f);
        boss = SpawnBoss(field + Vec(0.0f, 4.0f, 0.0f));
        ASSERT_NE(boss, nullptr);
        Steps(2);
    }
    void TearDown() override {
        // The job goes before the pools, since the bullets it was given belong to them, and both
        // go before the base class takes down the scene.
        job.reset();
        pools.clear();
        BossTest::TearDown();
    }

    // Pools live on the heap behind unique_ptr, so a reference returned earlier stays valid when
    // the vector grows for another pool. The size is the number of bullets prefilled; a pool can
    // lend more than that.
    EnemyAttackPoolableBulletPool& MakePool(Loaded kind, int size) {
        auto& pool = *pools.emplace_back(std::make_unique<EnemyAttackPoolableBulletPool>());
        pool.Setup(kind, size, size, true);
        return pool;
    }
    // The sample boss's first attack row.
    EnemyAttackSimpleBulletBaseObject::AttackParam Row() const {
        return EnemyAttackSimpleBulletBaseObject::AttackParam(
            enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireGunner, 1));
    }
    // Set up at `at` with angle, speed (units per second on the plain job) and life in frames.
    void Fire(EnemyAttackPoolableBulletBase& bullet, Vec at, float angle, float speed, float life) {
        // Setup runs first with the row's values; the speed and life given after it are the ones
        // the tests count on. Goals, rotation speeds and flex profiles are likewise set after
        // Fire, and the job is started last.
        bullet.Setup(at, angle, boss, Row(), true, 0.0f);
        bullet.SetMoveSpeed(speed);
        bullet.SetLifeTimeOverride(life);
    }
    // The step lets the request take effect, so a position read after Pause(true) is already the
    // held one. After Pause(false) that same step already moves the bullets again.
    void Pause(bool pause) {
        GameManager::Instance()->RequestPauseStatus(pause);
        Step();
    }

    Vec field;
    // Not owned here; a test that destroys the boss must also clear this pointer.
    EnemySpineMiddleBossObject* boss = nullptr;
    std::vector<std::unique_ptr<EnemyAttackPoolableBulletPool>> pools;
    // Also holds a SmallJob, which derives from Job, in the tests with flex-speed bullets.
    std::unique_ptr<Job> job;
};

TEST_F(PooledBulletTest, APoolNumbersItsBulletsCountsThoseOutAndStartsAfreshWhenSetUpAgain) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossTargetBullet, 4);
    ASSERT_TRUE(pool.IsInitialized());
    EXPECT_EQ(pool.GetActiveBulletCount(), 0);
    std::vector<EnemyAttackPoolableBulletBase*> taken;
    // A set, so a number given twice would leave fewer than five entries, while the order in which
    // the bullets are lent does not matter.
    std::set<int> ids;
    // Takes one more than the pool's size of 4, so the last call has to make a bullet instead of
    // finding a prefilled one.
    for (int i = 0; i < 5; ++i) {
        taken.push_back(pool.GetPoolableBullet());
        ASSERT_NE(taken.back(), nullptr);
        ids.insert(taken.back()->BulletID());
        EXPECT_FALSE(taken.back()->gameObject()->activeSelf()) << "inactive until its set-up";
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5})) << "four prefilled, the fifth made";
    EXPECT_EQ(pool.GetActiveBulletCount(), 5);
    EXPECT_EQ(pool.GetTakenBulletCount(), 5) << "the prefill is not counted";
    EXPECT_EQ(pool.GetReturnedBulletCount(), 0);

    Fire(*taken[0], field, 0.0f, 0.0f, 600.0f);
    Fire(*taken[1], field, 0.0f, 0.0f, 600.0f);
    Step();
    EXPECT_EQ(taken[0]->transform()->localPosition(), field) << "placed on its next frame";
    // Two of the five lent bullets were fired and are active; the other three are lent but
    // inactive and stay out, so the count goes from 5 to 3.
    pool.ReleseAllBullets();
    EXPECT_EQ(pool.GetActiveBulletCount(), 3) << "only the active ones return";
    EXPECT_FALSE(taken[0]->gameObject()->activeSelf());
    EXPECT_EQ(taken[0]->transform()->localScale(), Vec()) << "reset";
    pool.ReturnBullet(taken[0]);
    EXPECT_EQ(pool.GetReturnedBulletCount(), 2) << "a second return is not counted";

    // Object references turn false once their object is destroyed, where the raw pointers in
    // `taken` would dangle. They cover the two returned bullets as well as the three still lent.
    std::vector<engine::ObjectRef<engine::GameObject>> old;
    for (EnemyAttackPoolableBulletBase* bullet : taken)
        old.emplace_back(bullet->gameObject());
    // Set up again while three bullets are still out. The active count drops to 0 although the
    // totals stand at 5 taken and 2 returned, so after a second set-up it is no longer the
    // difference between the totals.
    pool.Setup(Loaded::EnemyAttackCityBossTargetBullet, 2, 2, true);
    EXPECT_EQ(pool.GetActiveBulletCount(), 0);
    Step();
    for (const auto& ref : old)
        EXPECT_FALSE(ref) << "the old pool's bullets are destroyed";
    std::set<int> fresh = {pool.GetPoolableBullet()->BulletID(), pool.GetPoolableBullet()->BulletID()};
    EXPECT_EQ(fresh, (std::set<int>{1, 2}));
    // Five taken before the new set-up plus the two just lent.
    EXPECT_EQ(pool.GetTakenBulletCount(), 7) << "the totals outlast a new set-up";
    EXPECT_EQ(pool.GetReturnedBulletCount(), 2);

    pool.Dispose();
    EXPECT_FALSE(pool.IsInitialized());
    EXPECT_EQ(pool.GetActiveBulletCount(), 0);
    // A disposed pool answers with null instead of making a bullet.
    EXPECT_EQ(pool.GetBullet(), nullptr);
}

TEST_F(PooledBulletTest, TheJobMovesAgesStopsAtGoalsAndHoldsWhilePaused) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossTargetBullet, 4);
    EnemyAttackPoolableBulletBase* seeker = pool.GetPoolableBullet();
    EnemyAttackPoolableBulletBase* frozen = pool.GetPoolableBullet();
    EnemyAttackPoolableBulletBase* idle = pool.GetPoolableBullet();
    EnemyAttackPoolableBulletBase* spinner = pool.GetPoolableBullet();
    // 30 units a second: half a unit a frame along +x, the goal 2 units on.
    Fire(*seeker, field, 0.0f, 30.0f, 200.0f);
    seeker->SetGoalPosition(field + Vec(2.0f, 0.0f, 0.0f));
    seeker->SetRotationSpeed(4.0f);
    // Given a speed of 30 at angle 90, it would climb half a unit a frame if the job ignored the
    // can-move flag; its age and rotation must still advance.
    Fire(*frozen, field + Vec(0.0f, 1.0f, 0.0f), 90.0f, 30.0f, 200.0f);
    frozen->SetCanMoveBullet(false);
    frozen->SetRotationSpeed(5.0f);
    Fire(*spinner, field + Vec(0.0f, 2.0f, 0.0f), 180.0f, 6.0f, 200.0f);
    job = std::make_unique<Job>();
    // The idle bullet is passed in without having been fired, so the job has to step over an
    // inactive entry in the middle of its list.
    job->Start(*boss, {seeker, frozen, idle, spinner});
    EXPECT_TRUE(job->IsInitialized());
    Steps(2);
    // Baselines are read after the job's first two steps, so what follows shows the running job
    // and not the placing of the bullets.
    const Vec idleAt = idle->transform()->position();
    const float frozenLife = frozen->RemainLifeTime();

    // The seeker needs about 4 frames for its goal (2 / 0.5), so after these steps it has long
    // been standing there. Its life has lost about 22 frames by then, which puts it near 178,
    // below the 180 checked.
    Steps(20);
    EXPECT_LT((seeker->transform()->position() - (field + Vec(2.0f, 0.0f, 0.0f))).magnitude(), 0.1f);
    EXPECT_EQ(seeker->MoveSpeed(), 0.0f) << "stopped at its goal";
    EXPECT_EQ(seeker->RotationSpeed(), 0.0f);
    EXPECT_LT(seeker->RemainLifeTime(), 200.0f - 20.0f) << "and still ageing";
    EXPECT_EQ(frozen->transform()->position(), field + Vec(0.0f, 1.0f, 0.0f)) << "frozen in place";
    EXPECT_LT(frozen->RemainLifeTime(), frozenLife);
    EXPECT_NE(frozen->transform()->localRotation(), engine::Quaternion::Euler(0.0f, 0.0f, 90.0f))
        << "spinning on";
    // About 22 frames at 6 / 60 = 0.1 make 2.2 units, to the left because of the angle of 180. The
    // bounds of 1.5 and 3.0 leave room for the frames spent on starting up.
    EXPECT_LT(spinner->transform()->position().x, field.x - 1.5f) << "a tenth of a unit a frame";
    EXPECT_GT(spinner->transform()->position().x, field.x - 3.0f);
    EXPECT_EQ(idle->transform()->position(), idleAt) << "an idle bullet is left alone";
    EXPECT_EQ(idle->MoveSpeed(), 0.0f);
    // A remaining life of 0 on an inactive bullet must not count as running out, or the job would
    // send a lent bullet back to the pool.
    EXPECT_EQ(idle->RemainLifeTime(), 0.0f);

    Pause(true);
    const Vec held = spinner->transform()->position();
    const float heldLife = spinner->RemainLifeTime();
    // The count of chains has to stand still too: a paused job schedules nothing, rather than
    // running chains with a step of zero.
    const int chains = job->ChainCount();
    Steps(10);
    EXPECT_EQ(spinner->transform()->position(), held) << "a paused boss holds its volley";
    EXPECT_EQ(spinner->RemainLifeTime(), heldLife);
    EXPECT_EQ(job->ChainCount(), chains);
    Pause(false);
    EXPECT_NE(spinner->transform()->position(), held);

    // Their lives run out: back in the pool; the idle one stays lent.
    for (int i = 0; i < 300 && pool.GetActiveBulletCount() > 1; ++i)
        Step();
    EXPECT_EQ(pool.GetActiveBulletCount(), 1);
    EXPECT_FALSE(seeker->gameObject()->activeSelf());

    job->Dispose();
    EXPECT_FALSE(job->IsInitialized());
    const int ended = job->ChainCount();
    Steps(3);
    EXPECT_EQ(job->ChainCount(), ended) << "disposed, it runs no more";
}

TEST_F(PooledBulletTest, ABulletWithoutAutomaticLifeNeverRunsOutAndTheBossGoingEndsTheJob) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossTargetBullet, 1);
    EnemyAttackPoolableBulletBase* bullet = pool.GetPoolableBullet();
    // A life of 5 frames against the 30 steps below: with automatic ageing the bullet would be
    // back in its pool long before the check. The exact comparison with 5.0 shows that its life is
    // not touched at all.
    Fire(*bullet, field, 0.0f, 0.0f, 5.0f);
    bullet->EnableLifeTimeAutoUpdate(false);
    job = std::make_unique<Job>();
    job->Start(*boss, {bullet});
    Steps(30);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    EXPECT_EQ(bullet->RemainLifeTime(), 5.0f);

    const int chains = job->ChainCount();
    // Shows that the job really ran during the 30 steps, so the untouched life is not due to an
    // idle job; the margin allows for its start.
    EXPECT_GT(chains, 20);
    engine::Destroy(boss->gameObject());
    // Keeps the fixture from holding a pointer to the destroyed boss.
    boss = nullptr;
    Step();
    const int last = job->ChainCount();
    // One more chain may still run in the frame of the destruction; after that the count must stay
    // fixed.
    EXPECT_LE(last, chains + 1);
    Steps(3);
    EXPECT_EQ(job->ChainCount(), last) << "the boss gone, the job ends";
}

// Deterministic values for the arrays, some indices idle, some without a goal or movement.
void Fill(Job::BulletUpdateJobParam& p, std::vector<engine::Transform*>& transforms) {
    // The fixed seed makes each call produce the same sequence, so two arrays filled separately
    // start out with the same bits.
    unsigned state = 12345u;
    auto next = [&state] {
        // Unsigned arithmetic wraps by definition, so the sequence is well defined. The shift
        // leaves 24 bits, which a float holds exactly, and dividing by 2^24 gives values from 0 up
        // to 16777215 / 16777216, just below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    // The flags repeat with periods 7, 5, 3, 11 and 4, which share no factor, so they mix instead
    // of falling on the same indices. Index 0 is idle, has speed 0, stops at its goal, cannot move
    // and does not age; index 1 is the reverse in all five.
    for (int i = 0; i < p.Length(); ++i) {
        p.bulletTransforms[i] = transforms[static_cast<std::size_t>(i)];
        p.bulletPositionArray[i] = Vec(next() * 20.0f, next() * 20.0f, 0.0f);
        p.bulletRotationArray[i] = engine::Quaternion::Euler(0.0f, 0.0f, next() * 360.0f);
        p.bulletActiveStateArray[i] = i % 7 != 0;
        p.bulletMoveSpeedArray[i] = i % 5 == 0 ? 0.0f : next() * 120.0f;
        p.bulletRotationSpeedArray[i] = next() * 10.0f - 5.0f;
        p.stopWhenGoalReachedArray[i] = i % 3 == 0;
        // Goals lie less than one unit away on both axes, while the fastest bullets cover nearly
        // 120 / 60 = 2 units a frame, so goals come within reach in few steps.
        p.bulletGoalPositionArray[i] = p.bulletPositionArray[i] + Vec(next(), next(), 0.0f);
        p.bulletCanMoveStateArray[i] = i % 11 != 0;
        p.bulletShotAngleArray[i] = next() * 360.0f;
        p.bulletRemainLifeTimeArray[i] = next() * 30.0f;
        p.requireLifeTimeUpdateArray[i] = i % 4 != 0;
    }
}

void Fill(SmallJob::SmallBulletUpdateJobParam& p, std::vector<engine::Transform*>& transforms) {
    unsigned state = 54321u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < p.Length(); ++i) {
        p.bulletTransforms[i] = transforms[static_cast<std::size_t>(i)];
        p.bulletActiveStateArray[i] = i % 7 != 0;
        p.bulletRemainLifeTimeArray[i] = next() * 60.0f;
        p.requireLifeTimeUpdateArray[i] = i % 4 != 0;
        p.bulletPositionArray[i] = Vec(next() * 20.0f, next() * 20.0f, 0.0f);
        p.bulletRotationArray[i] = engine::Quaternion::Euler(0.0f, 0.0f, next() * 360.0f);
        // Units a frame, not a second as in the plain job: in TraceFlex a cruise speed of 0.3
        // moves the bullet 0.3 a step.
        p.bulletMoveSpeedArray[i] = next() * 0.3f;
        p.bulletShotAngleArray[i] = next() * 360.0f;
        p.bulletFirstAccelSpeedArray[i] = next() * 0.1f;
        p.bulletFirstAccelFrameArray[i] = next() * 10.0f;
        // Odd indices get no deceleration, the case in which a bullet goes from its first
        // acceleration straight to constant speed.
        p.bulletDecelSpeedArray[i] = i % 2 == 0 ? next() * 0.2f : 0.0f;
        p.bulletWaitFrameArray[i] = next() * 10.0f;
        p.bulletSecondAccelSpeedArray[i] = next() * 0.1f;
        p.bulletSecondAccelFrameArray[i] = next() * 10.0f;
        // Spreads the starting states, so the chain is compared in the later phases of a profile
        // too and not just from its beginning.
        p.bulletUpdateStateArray[i] = static_cast<State>(i % 6);
    }
}

// Compares bytes instead of values: 0.0 and -0.0 count as different, and a NaN equals another with
// the same bits. The lengths are checked first so that memcmp cannot read past the shorter array.
// It suits element types without padding, whose bytes would be arbitrary.
template <class T>
bool SameBits(const PooledBulletArray<T>& a, const PooledBulletArray<T>& b) {
    return a.Length() == b.Length() &&
           std::memcmp(a.begin(), b.begin(), sizeof(T) * static_cast<std::size_t>(a.Length())) == 0;
}

// Gives each side its own objects to write to; with shared targets the second chain would
// overwrite the first one's result and the transforms would trivially match.
std::vector<engine::Transform*> MakeTransforms(int count) {
    std::vector<engine::Transform*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(engine::GameObject::Create("ChainTarget")->transform());
    return made;
}

// Walks the length of `a`, so `b` must be at least as long; both callers pass kCount for the two.
// The values are copied into locals because memcmp needs addresses, and the comparison is by bits
// as in SameBits.
bool SameTransforms(const std::vector<engine::Transform*>& a, const std::vector<engine::Transform*>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec pa = a[i]->position();
        const Vec pb = b[i]->position();
        const engine::Quaternion ra = a[i]->localRotation();
        const engine::Quaternion rb = b[i]->localRotation();
        if (std::memcmp(&pa, &pb, sizeof pa) != 0 || std::memcmp(&ra, &rb, sizeof ra) != 0) return false;
    }
    return true;
}

TEST_F(PooledBulletTest, TheParallelChainsLeaveTheArraysBitIdenticalToOneThreadsLoop) {
    constexpr int kCount = 4096;
    // Whole, fractional and multiple frames, 9.75 in total. Lives are drawn below 30 frames in the
    // plain fill and below 60 in the small one, so some run out on the way and others last. Both
    // sides take the steps in the same order, since float rounding depends on it.
    const float steps[] = {1.0f, 0.5f, 2.0f, 1.0f, 1.0f, 0.25f, 3.0f, 1.0f};
    {
        std::vector<engine::Transform*> parallelTargets = MakeTransforms(kCount);
        std::vector<engine::Transform*> inlineTargets = MakeTransforms(kCount);
        Job::BulletUpdateJobParam parallel(kCount);
        Job::BulletUpdateJobParam single(kCount);
        Fill(parallel, parallelTargets);
        Fill(single, inlineTargets);
        for (float dt : steps) {
            Job::ScheduleChain(parallel, dt);
            Job::RunChainInline(single, dt);
        }
        EXPECT_TRUE(SameBits(parallel.bulletPositionArray, single.bulletPositionArray));
        EXPECT_TRUE(SameBits(parallel.bulletRotationArray, single.bulletRotationArray));
        EXPECT_TRUE(SameBits(parallel.bulletActiveStateArray, single.bulletActiveStateArray));
        EXPECT_TRUE(SameBits(parallel.bulletMoveSpeedArray, single.bulletMoveSpeedArray));
        EXPECT_TRUE(SameBits(parallel.bulletRotationSpeedArray, single.bulletRotationSpeedArray));
        EXPECT_TRUE(SameBits(parallel.bulletRemainLifeTimeArray, single.bulletRemainLifeTimeArray));
        EXPECT_TRUE(SameTransforms(parallelTargets, inlineTargets));
        // The chain did move and age them.
        Job::BulletUpdateJobParam start(kCount);
        // Filling again recreates the starting values, as the seed is fixed. Without this check
        // two chains that did nothing would pass as identical. Fill just stores the transform
        // pointers, so passing the used targets again changes nothing.
        Fill(start, parallelTargets);
        EXPECT_FALSE(SameBits(start.bulletPositionArray, parallel.bulletPositionArray));
        EXPECT_FALSE(SameBits(start.bulletRemainLifeTimeArray, parallel.bulletRemainLifeTimeArray));
    }
    {
        std::vector<engine::Transform*> parallelTargets = MakeTransforms(kCount);
        std::vector<engine::Transform*> inlineTargets = MakeTransforms(kCount);
        SmallJob::SmallBulletUpdateJobParam parallel(kCount);
        SmallJob::SmallBulletUpdateJobParam single(kCount);
        Fill(parallel, parallelTargets);
        Fill(single, inlineTargets);
        for (float dt : steps) {
            SmallJob::ScheduleChain(parallel, dt);
            SmallJob::RunChainInline(single, dt);
        }
        EXPECT_TRUE(SameBits(parallel.bulletPositionArray, single.bulletPositionArray));
        EXPECT_TRUE(SameBits(parallel.bulletMoveSpeedArray, single.bulletMoveSpeedArray));
        // State and frame counters are compared along with the motion: a difference there could
        // show in the positions only in a later step.
        EXPECT_TRUE(SameBits(parallel.bulletUpdateStateArray, single.bulletUpdateStateArray));
        EXPECT_TRUE(SameBits(parallel.bulletFirstAccelFrameArray, single.bulletFirstAccelFrameArray));
        EXPECT_TRUE(SameBits(parallel.bulletWaitFrameArray, single.bulletWaitFrameArray));
        EXPECT_TRUE(SameBits(parallel.bulletSecondAccelFrameArray, single.bulletSecondAccelFrameArray));
        EXPECT_TRUE(SameBits(parallel.bulletRemainLifeTimeArray, single.bulletRemainLifeTimeArray));
        EXPECT_TRUE(SameTransforms(parallelTargets, inlineTargets));
    }
}

// One flex-speed bullet at dt 1 through the real chain: its speed and state after each step.
struct FlexTrace {
    // Index i holds the value after step i + 1, so speeds[0] is already the result of the first
    // step.
    std::vector<float> speeds;
    std::vector<State> states;
    std::vector<float> xs;
};
FlexTrace TraceFlex(float a1, float f1, float d, float w, float a2, float f2, float cruise, int count) {
    SmallJob::SmallBulletUpdateJobParam p(1);
    // No object to move: the trace reads the position from the array.
    p.bulletTransforms[0] = nullptr;
    p.bulletActiveStateArray[0] = true;
    p.bulletMoveSpeedArray[0] = cruise;
    p.bulletFirstAccelSpeedArray[0] = a1;
    p.bulletFirstAccelFrameArray[0] = f1;
    p.bulletDecelSpeedArray[0] = d;
    p.bulletWaitFrameArray[0] = w;
    p.bulletSecondAccelSpeedArray[0] = a2;
    p.bulletSecondAccelFrameArray[0] = f2;
    // Picks the starting state by hand, as no bullet object is involved: a profile with a first
    // acceleration begins there, one without it is at constant speed from the first step.
    p.bulletUpdateStateArray[0] = a1 > 0.0f ? State::FirstAcceleration : State::ConstantVelocity;
    FlexTrace trace;
    for (int i = 0; i < count; ++i) {
        // The arrays are read right after this call, so the chain has to be finished when it
        // returns.
        SmallJob::ScheduleChain(p, 1.0f);
        trace.speeds.push_back(p.bulletMoveSpeedArray[0]);
        trace.states.push_back(p.bulletUpdateStateArray[0]);
        trace.xs.push_back(p.bulletPositionArray[0].x);
    }
    return trace;
}

TEST(FlexSpeedProfile, RisesBrakesHoldsRisesAgainAndCruises) {
    // The first rise reaches 0.05 * 20 = 1, the brake takes it to 0, and after the wait the second
    // rise reaches 0.2 * 10 = 2. The phases end around step 71, which leaves some 19 of the 90
    // steps for the cruise.
    const FlexTrace t = TraceFlex(0.05f, 20.0f, 0.1f, 30.0f, 0.2f, 10.0f, 0.0f, 90);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(t.speeds[i], 0.05f * static_cast<float>(i + 1), 1e-5f) << "step " << i;
    EXPECT_EQ(t.states[18], State::FirstAcceleration);
    // The 20th step both reaches the full speed and changes the state, so braking begins with the
    // next one.
    EXPECT_EQ(t.states[19], State::Deceleration);
    // Brakes by 0.1 a step to 0 (ten or eleven steps with float rounding).
    int braking = 0;
    // At i = 20 the expected speed is 1 - 0.1 = 0.9. The step that reaches 0 has already left this
    // state and is not counted, so ten steps of braking give 9 here; a tiny remainder from
    // rounding costs one more.
    for (int i = 20; t.states[i] == State::Deceleration; ++i) {
        EXPECT_NEAR(t.speeds[i], std::max(1.0f - 0.1f * static_cast<float>(i - 19), 0.0f), 1e-5f);
        ++braking;
    }
    EXPECT_GE(braking, 9);
    EXPECT_LE(braking, 10);
    // The index of the step that brought the bullet to 0, which is 29 when braking is 9.
    const int waitFrom = 20 + braking;
    EXPECT_EQ(t.speeds[waitFrom], 0.0f);
    // The 30 steps after the one that stopped it.
    for (int i = waitFrom + 1; i <= waitFrom + 30; ++i)
        EXPECT_EQ(t.xs[i], t.xs[waitFrom]) << "holds still, step " << i;
    EXPECT_EQ(t.states[waitFrom + 29], State::Wait);
    // The last step of the wait changes the state but does not move the bullet yet; the first
    // faster step is the one after it, hence the offset of 31 below.
    EXPECT_EQ(t.states[waitFrom + 30], State::SecondAcceleration);
    const int riseFrom = waitFrom + 31;
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(t.speeds[riseFrom + i], 0.2f * static_cast<float>(i + 1), 1e-5f);
    EXPECT_EQ(t.states[riseFrom + 9], State::ConstantVelocity);
    for (int i = riseFrom + 10; i < 90; ++i) {
        EXPECT_NEAR(t.speeds[i], 2.0f, 1e-5f);
        EXPECT_NEAR(t.xs[i] - t.xs[i - 1], 2.0f, 1e-4f) << "cruises at 2 a step";
    }
}

TEST(FlexSpeedProfile, EdgeProfiles) {
    // No first acceleration: cruises at its row speed from the start.
    const FlexTrace cruise = TraceFlex(0.0f, 20.0f, 0.1f, 30.0f, 0.2f, 10.0f, 0.3f, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cruise.states[i], State::ConstantVelocity);
        EXPECT_NEAR(cruise.xs[i], 0.3f * static_cast<float>(i + 1), 1e-5f);
    }
    // No deceleration: cruises at the speed it reached.
    const FlexTrace kept = TraceFlex(0.1f, 5.0f, 0.0f, 30.0f, 0.2f, 10.0f, 0.0f, 10);
    // Five steps of 0.1 reach 0.5, and the state then skips the wait and the second rise. With the
    // second acceleration applied, the speed at the tenth step would be above 0.5.
    EXPECT_EQ(kept.states[4], State::ConstantVelocity);
    EXPECT_NEAR(kept.speeds[9], 0.5f, 1e-5f);
    // No first frames: stands still in the first acceleration.
    const FlexTrace still = TraceFlex(0.1f, 0.0f, 0.1f, 30.0f, 0.2f, 10.0f, 0.0f, 10);
    // With a frame count of 0 the state does not move on to the deceleration either, so the bullet
    // neither gains speed nor leaves its place.
    EXPECT_EQ(still.states[9], State::FirstAcceleration);
    EXPECT_EQ(still.xs[9], 0.0f);
}

TEST_F(PooledBulletTest, FlexSpeedBulletsFollowTheirProfileOnTheFixedStepJob) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossOmniDirectionRedBullet, 2);
    // The pool hands out the base type, so the cast also proves that this kind's template carries
    // a flex-speed bullet.
    auto* profiled = dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(pool.GetPoolableBullet());
    auto* cruising = dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(pool.GetPoolableBullet());
    ASSERT_NE(profiled, nullptr);
    ASSERT_NE(cruising, nullptr);
    Fire(*profiled, field, 0.0f, 0.0f, 600.0f);
    // Setup leaves the state open; it is chosen once the job runs, from the profile set in the
    // lines that follow.
    EXPECT_EQ(profiled->CurrentUpdateState(), State::None);
    profiled->SetFirstAccelSpeed(0.05f);
    profiled->SetFirstAccelFrame(4.0f);
    profiled->SetDecelerationSpeed(0.1f);
    // The rise ends at 0.05 * 4 = 0.2 and braking by 0.1 takes about two frames, so the bullet is
    // waiting after some seven. A wait of 1000 frames keeps it there through the 41 steps.
    profiled->SetWaitTimeFrame(1000.0f);
    Fire(*cruising, field + Vec(0.0f, 1.0f, 0.0f), 0.0f, 0.1f, 600.0f);
    job = std::make_unique<SmallJob>();
    job->Start(*boss, {profiled, cruising});
    Step();
    EXPECT_EQ(cruising->CurrentUpdateState(), State::ConstantVelocity);
    Steps(40);
    EXPECT_EQ(profiled->CurrentUpdateState(), State::Wait) << "accelerated, braked, now waits";
    EXPECT_EQ(profiled->MoveSpeed(), 0.0f);
    EXPECT_GT(profiled->transform()->position().x, field.x);
    EXPECT_LT(profiled->WaitTimeFrame(), 1000.0f);
    EXPECT_NEAR(cruising->MoveSpeed(), 0.1f, 1e-6f);
    // 40 steps at 0.1 a frame make about 4 units; 3 leaves room for the start.
    EXPECT_GT(cruising->transform()->position().x, field.x + 3.0f);

    pool.ReleseAllBullets();
    // The pointer is still good after the return, since the pool keeps the object; the cleared
    // profile keeps the next user from inheriting it.
    EXPECT_EQ(profiled->CurrentUpdateState(), State::None) << "its profile is cleared on return";
    EXPECT_EQ(profiled->WaitTimeFrame(), 0.0f);
}

TEST_F(PooledBulletTest, ALargeStarStaysUprightAndSwapsItsPictureForTheShotAnimation) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossStarBitLargeStar, 1);
    auto* star = dynamic_cast<EnemyAttackCityBossLargeStartBullet*>(pool.GetPoolableBullet());
    ASSERT_NE(star, nullptr);
    ASSERT_NE(star->starInObjecct, nullptr);
    ASSERT_NE(star->starAnimObjecct, nullptr);
    Fire(*star, field, 45.0f, 0.0f, 600.0f);
    Step();
    // The angle of 45 goes into the flight direction alone and must not tilt the picture.
    EXPECT_EQ(star->transform()->localRotation(), engine::Quaternion::identity);
    EXPECT_EQ(star->ShotAngle(), 45.0f);
    star->PlayShotAnimation();
    EXPECT_TRUE(star->starAnimObjecct->activeSelf());
    EXPECT_FALSE(star->starInObjecct->activeSelf());
    star->StopShotAnimation();
    EXPECT_FALSE(star->starAnimObjecct->activeSelf());
    EXPECT_TRUE(star->starInObjecct->activeSelf());
}

TEST_F(PooledBulletTest, ARandomBulletIsHarmlessUntilSwitchedOnFlashesAndBreaksOnAPlayer) {
    EnemyAttackPoolableBulletPool& pool = MakePool(Loaded::EnemyAttackCityBossRandomRedBullet, 2);
    auto* bullet = dynamic_cast<EnemyAttackCityBossRandomBullet*>(pool.GetPoolableBullet());
    ASSERT_NE(bullet, nullptr);
    auto* collider = bullet->gameObject()->GetComponent<engine::Collider2D>();
    const Vec onPlayer = player->GetCenterPosition();
    Fire(*bullet, onPlayer, 0.0f, 0.0f, 600.0f);
    bullet->SetBreakEffectAssetId(Loaded::EnemyBoarDashEffect);
    // Standing on the player for three frames, a bullet with its collider on would have had time
    // to hit and break.
    Steps(3);
    EXPECT_FALSE(collider->enabled()) << "placed harmless on the player";
    EXPECT_TRUE(bullet->gameObject()->activeSelf());

    engine::Task<void> flash = bullet->PlayFlashEffectAsync({});
    EXPECT_TRUE(bullet->flashEffectObject->activeSelf());
    // The two checks bracket the length of the flash: still showing after 25 frames, over with its
    // task completed after 35.
    Steps(25);
    EXPECT_TRUE(bullet->flashEffectObject->activeSelf());
    Steps(10);
    EXPECT_TRUE(flash.IsCompleted());
    EXPECT_FALSE(bullet->flashEffectObject->activeSelf());

    // Searches by name because the effect is created inside the bullet and no pointer to it comes
    // back. Counts are compared before and after, so effects already in the scene do no harm.
    const auto dust = [] {
        int count = 0;
        for (engine::Transform* placed : engine::FindObjectsByType<engine::Transform>())
            count += placed->gameObject()->name().find("EnemyBoarDashEffect") != std::string::npos ? 1 : 0;
        return count;
    };
    const int before = dust();
    bullet->EnableCollider(true);
    // Stops in the frame in which the bullet breaks, so the effect is counted while it is fresh.
    for (int i = 0; i < 10 && bullet->gameObject()->activeSelf(); ++i)
        Step();
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "it breaks on the player";
    EXPECT_EQ(dust(), before + 1) << "into its break effect";

    // Without an effect kind it breaks into nothing.
    auto* plain = dynamic_cast<EnemyAttackCityBossRandomBullet*>(pool.GetPoolableBullet());
    Fire(*plain, onPlayer, 0.0f, 0.0f, 600.0f);
    plain->SetBreakEffectAssetId(Loaded::None);
    Step();
    // Called directly, as this bullet's collider has not been switched on and it cannot break by
    // itself. The count still includes the first bullet's effect.
    plain->GenerateBreakEeffect();
    EXPECT_EQ(dust(), before + 1);
}

TEST_F(PooledBulletTest, EveryCityBulletKindRunsToItsEndFromItsPool) {
    for (const EnemyAttackObjectEntry& entry : EnemyAttackObjectTable::Entries()) {
        const std::string name = entry.className;
        // rfind with position 0 can match just at the start, so this keeps the class names
        // beginning with the prefix.
        if (name.rfind("EnemyAttackCityBoss", 0) != 0) continue;
        SCOPED_TRACE(entry.templateAddress);
        // A new capture for each entry, so a message is blamed on the kind that caused it.
        testsupport::LogCapture log;
        EnemyAttackPoolableBulletPool& pool = MakePool(entry.kind, 2);
        EnemyAttackPoolableBulletBase* bullet = pool.GetPoolableBullet();
        ASSERT_NE(bullet, nullptr);
        Fire(*bullet, field, 0.0f, 0.0f, 20.0f);
        const bool flex = dynamic_cast<EnemyAttackCityBossFlexSpeedBullet*>(bullet) != nullptr;
        // Flex-speed kinds need the job that follows their profile; the others run on the plain
        // one.
        job = flex ? std::make_unique<SmallJob>() : std::make_unique<Job>();
        job->Start(*boss, {bullet});
        int steps = 0;
        for (; steps < 100 && pool.GetActiveBulletCount() > 0; ++steps)
            Step();
        EXPECT_EQ(pool.GetActiveBulletCount(), 0) << "back in its pool";
        // With a life of 20 frames the bullet should last about that long. The lower bound catches
        // one that goes back at once, the limit of 100 one that does not return.
        EXPECT_GT(steps, 15);
        // The message after the macro is evaluated just on failure, when the list has an entry, so
        // front() is not called on an empty one.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        // Ends this job before the next kind gets its own. The pools stay in the fixture until
        // TearDown.
        job.reset();
    }
}

}  // namespace
