// The lock-on missiles on their sample rows (13701: MaximumLockCount 3, a 4 x 4 box 2 ahead of the
// owner, locking after 10 still frames, again after 0.5 s, TotalLockOnTime 2 s, SpreadAngle 60,
// ShotOffset 1, 3 frames between launches; the evolved 13801: 6 locks in a circle of radius 4,
// again after 0.4 s, for 3 s) and the fan of their launches.
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/LockonMissile/AttackSkillLockonMissile.h"
#include "ingame/skills/kinds/LockonMissile/PlayerSkillProcessLockonMissile.h"

namespace skillprocesstest {
namespace {

using Scope = AttackSkillLockonMissileTargetScope;

class LockonMissileTest : public SkillProcessTest {
  protected:
    // The enemy stands in the scope, 2 ahead of the owner along its last move (up at the start).
    void StartWithEnemyAhead(SkillKind kind) {
        enemy = AddEnemy(Center() + Vector3(0.0f, 2.0f, 0.0f));
        Skills().SetAttackSkillLevel(kind, 1);
        Host()->BeginProcessorsSync();
        ASSERT_TRUE(StepUntil([&] { return ScopeOf(kind) != nullptr; }, 10));
    }
    Scope* ScopeOf(SkillKind kind) const {
        const auto* process = static_cast<PlayerSkillProcessLockonMissile*>(Process(kind));
        Scope* scope = process ? process->Scope() : nullptr;
        return scope && !scope->IsReleased() ? scope : nullptr;
    }
    // The frames (from now) at which the scope's locks grew, until `count` or `frames` passed.
    std::vector<int> LockFrames(SkillKind kind, std::size_t count, int frames) {
        std::vector<int> at;
        std::size_t locks = ScopeOf(kind) ? ScopeOf(kind)->LockedTargets().size() : 0;
        for (int frame = 0; frame < frames && at.size() < count; ++frame) {
            Step();
            const Scope* scope = ScopeOf(kind);
            const std::size_t now = scope ? scope->LockedTargets().size() : locks;
            for (; locks < now; ++locks)
                at.push_back(frame);
        }
        return at;
    }

    EnemyObject* enemy = nullptr;
};

// One enemy and MaximumLockCount 3: locked as soon as the scope may lock, again about 30 and 60
// frames later; then three missiles fly at it and explode there.
TEST_F(LockonMissileTest, MaximumLockCountThreeWithOneEnemyLocksAtOnceThenAbout30And60FramesLater) {
    StartWithEnemyAhead(SkillKind::LockonMissile);
    const int missiles = Idle(Kind::AttackSkillLockonMissileBullet);
    const std::vector<int> locks = LockFrames(SkillKind::LockonMissile, 3, 120);
    ASSERT_EQ(locks.size(), 3u);
    EXPECT_LE(locks[0], 12) << "after the 10 still frames";
    EXPECT_NEAR(locks[1] - locks[0], 30, 2);
    EXPECT_NEAR(locks[2] - locks[1], 30, 2);
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillLockonMissileBullet) == missiles - 3; }, 60))
        << "after the markers' 0.4 s";
    const Vector3 target = enemy->GetCenterPosition();
    bool exploded = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto* explosion : engine::FindObjectsByType<AttackSkillCommonStational>())
                if (!explosion->IsReleased() &&
                    explosion->LoadedObjects() == Kind::AttackSkillLockonMissileExplosion) {
                    EXPECT_LT((explosion->transform()->position() - target).magnitude(), 1e-3f);
                    exploded = true;
                }
            return exploded;
        },
        60));
}

// Moving the owner moves the scope: the waiting second lock starts again, after the full still
// delay and the full multi-lock delay (about 56 frames after the first instead of 30).
TEST_F(LockonMissileTest, MovingClearsTheMultiLockWaits) {
    StartWithEnemyAhead(SkillKind::LockonMissile);
    const std::vector<int> first = LockFrames(SkillKind::LockonMissile, 1, 60);
    ASSERT_EQ(first.size(), 1u);
    Steps(15);
    PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + Vector3(0.3f, 0.0f, 0.0f));
    const std::vector<int> second = LockFrames(SkillKind::LockonMissile, 1, 120);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(15 + 1 + second[0], 15 + 1 + 10 + 30, 3);
}

// The fan behind an owner whose last move points right (0 degrees).
struct FanCase {
    int n;
    std::vector<float> angles;
    std::vector<float> turns;
};
class LockonMissileFanTest : public testing::TestWithParam<FanCase> {};

TEST_P(LockonMissileFanTest, LaunchesBehindTheOwnerTurningTheFirstHalfOneWay) {
    const std::vector<Scope::Launch> fan = Scope::LaunchFan(0.0f, GetParam().n, 60.0f, 45.0f);
    ASSERT_EQ(fan.size(), GetParam().angles.size());
    for (std::size_t i = 0; i < fan.size(); ++i) {
        EXPECT_NEAR(fan[i].angle, GetParam().angles[i], 1e-4f) << i;
        EXPECT_EQ(fan[i].turn, GetParam().turns[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Launches, LockonMissileFanTest,
                         testing::Values(FanCase{4, {150, 170, 190, 210}, {45, 45, -45, -45}},
                                         FanCase{3, {150, 180, 210}, {45, 45, -45}}, FanCase{1, {180}, {45}},
                                         FanCase{0, {}, {}}));

// Six locks of one enemy: the evolved missiles come pink, light blue, yellow, pink, light blue,
// yellow.
TEST_F(LockonMissileTest, EvolvedMissilesCyclePinkLightBlueYellow) {
    StartWithEnemyAhead(SkillKind::EvolvedLockonMissile);
    const std::vector<Kind> colours = {Kind::AttackSkillEvolvedLockonMissileBulletPink,
                                       Kind::AttackSkillEvolvedLockonMissileBulletLightBlue,
                                       Kind::AttackSkillEvolvedLockonMissileBulletYellow};
    std::vector<int> idle;
    for (Kind kind : colours)
        idle.push_back(Idle(kind));
    std::vector<Kind> launched;
    for (int frame = 0; frame < 400 && launched.size() < 6; ++frame) {
        Step();
        for (std::size_t c = 0; c < colours.size(); ++c)
            for (int now = Idle(colours[c]); idle[c] > now; --idle[c])
                launched.push_back(colours[c]);
    }
    ASSERT_EQ(launched.size(), 6u);
    for (std::size_t i = 0; i < launched.size(); ++i)
        EXPECT_EQ(launched[i], colours[i % 3]) << i;
    EXPECT_EQ(Idle(Kind::AttackSkillLockonMissileBullet), 5) << "the normal missile is not lent";
}

// A lock whose enemy dies during the flight keeps its last position: the missiles explode there,
// not where the body is carried after.
TEST_F(LockonMissileTest, ALostLockKeepsItsLastPosition) {
    StartWithEnemyAhead(SkillKind::LockonMissile);
    const int missiles = Idle(Kind::AttackSkillLockonMissileBullet);
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillLockonMissileBullet) == missiles - 3; }, 200));
    const Vector3 last = enemy->GetCenterPosition();
    enemy->isDead = true;
    stand->Hold(*enemy, enemy->transform()->position() + Vector3(3.0f, 0.0f, 0.0f));
    int explosions = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto* explosion : engine::FindObjectsByType<AttackSkillCommonStational>())
                if (!explosion->IsReleased() && explosion->gameObject()->activeSelf() &&
                    explosion->LoadedObjects() == Kind::AttackSkillLockonMissileExplosion) {
                    EXPECT_LT((explosion->transform()->position() - last).magnitude(), 1e-3f);
                    ++explosions;
                }
            return explosions > 0;
        },
        80));
}

}  // namespace
}  // namespace skillprocesstest
