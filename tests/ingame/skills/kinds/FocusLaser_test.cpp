// The focus lasers on their sample rows (10901 to 10905: light balls offset (0.5, 1.0) behind the
// owner, LaserCount 2 to 4, LaserMaxRange 6 to 7, MinimumShotSec 0.5, laser LifeTime 120 frames;
// the evolved 11001: three balls of 3 lasers).
#include <memory>
#include <set>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/FocusLaser/AttackSkillFocusLaser.h"
#include "ingame/skills/kinds/FocusLaser/PlayerSkillProcessFocusLaser.h"

namespace skillprocesstest {
namespace {

class FocusLaserTest : public SkillProcessTest {
  protected:
    void Start(SkillKind kind, int level = 1) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
    }
    PlayerSkillProcessFocusLaser* Laser(SkillKind kind = SkillKind::FocusLaser) const {
        return static_cast<PlayerSkillProcessFocusLaser*>(Process(kind));
    }
    static std::vector<AttackSkillFocusLaser*> Lasers() {
        std::vector<AttackSkillFocusLaser*> lasers;
        for (AttackSkillFocusLaser* laser : engine::FindObjectsByType<AttackSkillFocusLaser>())
            if (!laser->IsReleased() && laser->gameObject()->activeSelf()) lasers.push_back(laser);
        return lasers;
    }
    AttackSkillFocusLightBallBase* Ball(SkillKind kind = SkillKind::FocusLaser) const {
        const auto& balls = Laser(kind)->LightBalls();
        return balls.empty() ? nullptr : balls.front().Get();
    }
};

// The balls spread over the half circle behind the owner: SkillNum 1 at 180 degrees, 2 at 135 and
// 225, 3 at 120, 180 and 240, 4 at 112.5 to 247.5; with offset (0.5, 1.0) the one at 180 sits at
// (-0.5, +1.0) from the owner's centre.
TEST_F(FocusLaserTest, TheBallsSpreadOverTheHalfCircleBehindTheOwner) {
    EXPECT_FLOAT_EQ(PlayerSkillProcessFocusLaser::LightBallAngle(0, 1), 180.0f);
    EXPECT_FLOAT_EQ(PlayerSkillProcessFocusLaser::LightBallAngle(1, 2), 225.0f);
    EXPECT_FLOAT_EQ(PlayerSkillProcessFocusLaser::LightBallAngle(0, 3), 120.0f);
    EXPECT_FLOAT_EQ(PlayerSkillProcessFocusLaser::LightBallAngle(0, 4), 112.5f);
    EXPECT_FLOAT_EQ(PlayerSkillProcessFocusLaser::LightBallAngle(3, 4), 247.5f);
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return Ball() && Ball()->gameObject()->activeSelf(); }, 10));
    Step();
    const Vector3 offset = Ball()->transform()->position() - Center();
    EXPECT_NEAR(offset.x, -0.5f, 1e-4f);
    EXPECT_NEAR(offset.y, 1.0f, 1e-4f);
    EXPECT_EQ(Ball()->Launchers().size(), 8u);
}

// Before Gaming no ball is made; it comes once Gaming begins. A normal process lends only 123 and
// 124, an evolved one only 125 and 126.
TEST_F(FocusLaserTest, TheBallsWaitForGamingAndEachFormLendsItsOwnKinds) {
    game->battleContext.currentStateEventId = QuestStateEventId::Opening;
    AddEnemyCentredAt(Vector3(0.0f, 2.0f, 0.0f));
    Start(SkillKind::EvolvedFocusLaser);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_TRUE(Laser(SkillKind::EvolvedFocusLaser)->LightBalls().empty());
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    ASSERT_TRUE(StepUntil([&] { return Laser(SkillKind::EvolvedFocusLaser)->LightBalls().size() == 3; }, 5));
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 60));
    EXPECT_EQ(LentOf({Kind::AttackSkillFocusLaserLightBall, Kind::AttackSkillFocusLaser}), 0);
    EXPECT_EQ(LentOf({Kind::AttackSkillEvolvedFocusLaserLightBall}), 3);
    for (AttackSkillFocusLaser* laser : Lasers())
        EXPECT_EQ(laser->LoadedObjects(), Kind::AttackSkillEvolvedFocusLaser);
}

// The targets in range list the breakable objects before the enemies, whatever their distances;
// one broken mid-beam counts as lost.
TEST_F(FocusLaserTest, TheTargetsListBreakablesFirstAndABrokenOneIsLost) {
    AddEnemyCentredAt(Vector3(1.0f, 0.0f, 0.0f));
    AddEnemyCentredAt(Vector3(9.0f, 0.0f, 0.0f));
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return Laser() != nullptr; }, 5));
    std::vector<std::shared_ptr<AttackSkillFocusLaser::TargetInfo>> targets;
    ASSERT_TRUE(Laser()->GetTargetInfoList(Center(), 6.0f, targets));
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->Kind(), AttackSkillFocusLaser::TargetInfo::TargetKind::Enemy);
    AddBreakable(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Laser()->GetTargetInfoList(Center(), 6.0f, targets));
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]->Kind(), AttackSkillFocusLaser::TargetInfo::TargetKind::BreakableObject);
    EXPECT_EQ(targets[1]->Kind(), AttackSkillFocusLaser::TargetInfo::TargetKind::Enemy);
    EXPECT_FALSE(targets[0]->IsLost());
    breakables.clear();
    EXPECT_TRUE(targets[0]->IsLost());
}

// A refill reuses the target infos the list alone holds; one a laser holds keeps its target.
TEST_F(FocusLaserTest, ARefillReusesOnlyTheTargetInfosNoLaserHolds) {
    EnemyObject* near = AddEnemyCentredAt(Vector3(1.0f, 0.0f, 0.0f));
    AddEnemyCentredAt(Vector3(2.0f, 0.0f, 0.0f));
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return Laser() != nullptr; }, 5));
    std::vector<std::shared_ptr<AttackSkillFocusLaser::TargetInfo>> targets;
    ASSERT_TRUE(Laser()->GetTargetInfoList(Center(), 6.0f, targets));
    ASSERT_EQ(targets.size(), 2u);
    const std::size_t at = targets[0]->TargetEnemy() == near ? 0 : 1;
    const std::shared_ptr<AttackSkillFocusLaser::TargetInfo> held = targets[at];
    // Watched without being held: a fresh info could not take its place in memory.
    const std::weak_ptr<AttackSkillFocusLaser::TargetInfo> spare = targets[1 - at];
    ASSERT_TRUE(Laser()->GetTargetInfoList(Center(), 6.0f, targets));
    ASSERT_EQ(targets.size(), 2u);
    const std::set<const AttackSkillFocusLaser::TargetInfo*> refilled = {targets[0].get(), targets[1].get()};
    ASSERT_FALSE(spare.expired());
    EXPECT_TRUE(refilled.contains(spare.lock().get()));
    EXPECT_FALSE(refilled.contains(held.get()));
    EXPECT_EQ(held->TargetEnemy(), near);
}

// Three lasers and one target: all three aim at it, each from a launcher of its own.
TEST_F(FocusLaserTest, ExtraLasersPileOntoTheNearestTargetFromLaunchersOfTheirOwn) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(2.0f, 1.0f, 0.0f));
    Start(SkillKind::FocusLaser, 2);
    ASSERT_TRUE(StepUntil([&] { return Lasers().size() == 3; }, 120));
    Step();
    std::set<engine::Transform*> launchers;
    for (AttackSkillFocusLaser* laser : Lasers()) {
        ASSERT_NE(laser->CurrentTargetInfo(), nullptr);
        EXPECT_EQ(laser->CurrentTargetInfo()->TargetEnemy(), enemy);
        EXPECT_TRUE(laser->IsLaserShown());
        launchers.insert(laser->transform()->parent());
    }
    EXPECT_EQ(launchers.size(), 3u);
    EXPECT_TRUE(Ball()->IsLightBallActive());
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::FocusLaser).hits > 0; }, 30));
}

// Nine lasers alive on one ball: the ninth finds no free launcher and disappears at once. The
// enemy stands beyond LaserMaxRange, so that the ball's own volley lends none.
TEST_F(FocusLaserTest, TheNinthLaserOnOneBallDisappearsAtOnce) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(8.0f, 0.0f, 0.0f));
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return Ball() != nullptr; }, 10));
    engine::CancellationTokenSource cancel;
    std::vector<engine::ObjectRef<AttackSkillFocusLaser>> lent;
    for (int i = 0; i < 9; ++i) {
        AttackSkillFocusLaser* laser = Laser()->GenerateLaserSingle(
            std::make_shared<AttackSkillFocusLaser::TargetInfo>(1, *enemy), 0.0f, cancel.Token());
        ASSERT_NE(laser, nullptr);
        laser->LaserLauncherObjectList = Ball()->Launchers();
        lent.emplace_back(laser);
        Step();
        Step();
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(lent[i].Get()->IsReleased()) << i;
    EXPECT_TRUE(!lent[8].Get() || lent[8].Get()->IsReleased());
    cancel.Cancel();
}

// A target that dies holds the beam MinimumShotFrame (30) frames, then the beam goes dark and the
// laser takes the owner's next target; one running beyond LaserMaxRange darkens it at once.
TEST_F(FocusLaserTest, ALostTargetHoldsTheBeamAndOneOutOfRangeDarkensItAtOnce) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(2.0f, 0.0f, 0.0f));
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 120));
    Step();
    AttackSkillFocusLaser* laser = Lasers().front();
    enemy->isDead = true;
    int held = 0;
    while (laser->IsLaserShown() && held < 60) {
        Step();
        ++held;
    }
    EXPECT_GE(held, 30);
    EXPECT_LE(held, 32);
    EXPECT_FALSE(laser->IsValidTarget());

    EnemyObject* far = AddEnemyCentredAt(Vector3(-2.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return laser->IsValidTarget(); }, 10));
    EXPECT_EQ(laser->CurrentTargetInfo()->TargetEnemy(), far);
    ASSERT_TRUE(StepUntil([&] { return laser->IsLaserShown(); }, 5));
    MoveEnemy(*far, far->transform()->position() + Vector3(-8.0f, 0.0f, 0.0f));
    int dark = 0;
    while (laser->IsLaserShown() && dark < 10) {
        Step();
        ++dark;
    }
    EXPECT_LE(dark, 2);
}

// Lasers that let go of the target they found themselves give their entries back: the next
// search takes one of those entries again instead of a new one (the sanitizer keeps a freed
// entry's address out of use).
TEST_F(FocusLaserTest, TargetEntriesTheLasersLetGoOfServeTheNextSearch) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(2.0f, 0.0f, 0.0f));
    Start(SkillKind::FocusLaser);
    ASSERT_TRUE(StepUntil([&] { return !Lasers().empty(); }, 120));
    Step();
    const std::vector<AttackSkillFocusLaser*> lasers = Lasers();
    const auto all = [&](bool valid) {
        for (const AttackSkillFocusLaser* laser : lasers)
            if (laser->IsValidTarget() != valid) return false;
        return true;
    };
    enemy->isDead = true;
    ASSERT_TRUE(StepUntil([&] { return all(false); }, 60));
    EnemyObject* far = AddEnemyCentredAt(Vector3(-2.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return all(true); }, 10));
    std::set<const AttackSkillFocusLaser::TargetInfo*> entries;
    for (const AttackSkillFocusLaser* laser : lasers) {
        ASSERT_EQ(laser->CurrentTargetInfo()->TargetEnemy(), far);
        entries.insert(laser->CurrentTargetInfo());
    }
    MoveEnemy(*far, far->transform()->position() + Vector3(-8.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return all(false); }, 10));
    const std::shared_ptr<AttackSkillFocusLaser::TargetInfo> found =
        Laser()->GetMostNearSkillTargetInfo(50.0f);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(entries.contains(found.get()));
    EXPECT_EQ(found->TargetEnemy(), far);
}

}  // namespace
}  // namespace skillprocesstest
