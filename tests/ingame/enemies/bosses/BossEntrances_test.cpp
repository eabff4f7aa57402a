// The entrances of the bosses on the sample boss and its middle-boss variant 392: the middle boss's
// fade and sink on its clock, the map boss's entrance in step with the cut-in statuses (and its end
// when the cut-in never finishes), and a walk-in from above the map through the wall.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Waits.h"
#include "ingame/core/IBossPresentations.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossStates.h"
#include "ingame/enemies/core/EnemyMiddleBossAppearProcesser.h"
#include "ingame/map/MapAnalyzer.h"

namespace bosstest {
namespace {

constexpr int kEntranceMiddleBossRow = 392;

// At enemy dt 1 the boss shows nothing for 9 steps, fades from the tenth and the entrance ends at
// step 150 exactly, one unit lower than it started, on its own spot; at dt 0 nothing moves.
TEST_F(BossTest, AMiddleBossEntranceFadesFromTheTenthStepAndEndsAtStep150) {
    EnemySpineMiddleBossObject* boss = SpawnBoss(Above(9.0f), kEntranceMiddleBossRow);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 feet = boss->transform()->position();
    const engine::Vector3 centre = boss->GetCenterPosition();
    {
        SCOPED_TRACE("dt 0");
        EnemyMiddleBossAppearProcesser held;
        held.StartAppear(engine::Vector3(1.0f, 1.0f, 1.0f), centre, *boss, {}, {});
        for (int step = 0; step < 300; ++step)
            held.Progress(0.0f);
        EXPECT_FALSE(held.IsFinish());
        EXPECT_EQ(held.Alpha(), 0.0f);
        EXPECT_EQ(boss->transform()->position().y, feet.y + 1.0f) << "held one unit above its spot";
    }
    boss->transform()->SetPosition(feet);
    EnemyMiddleBossAppearProcesser appear;
    appear.StartAppear(engine::Vector3(1.0f, 1.0f, 1.0f), centre, *boss, {}, {});
    int finishedAt = 0;
    for (int step = 1; step <= 200 && finishedAt == 0; ++step) {
        appear.Progress(1.0f);
        SCOPED_TRACE(step);
        if (step <= 9) {
            EXPECT_EQ(appear.Alpha(), 0.0f);
            EXPECT_EQ(boss->BaseColor.a, 0.0f);
        }
        if (step == 10) {
            EXPECT_GT(appear.Alpha(), 0.0f);
        }
        if (appear.IsFinish()) finishedAt = step;
    }
    EXPECT_EQ(finishedAt, 150);
    EXPECT_EQ(appear.Alpha(), 1.0f);
    EXPECT_NEAR(boss->transform()->position().y, feet.y, 1e-4f) << "sunk onto its own spot";
    EXPECT_NEAR(appear.Position().y, centre.y, 1e-4f);
}

// The statuses the map was seen in after each step and the step of each.
struct CutInWalk {
    std::vector<MapBossCutInStatus> statuses;
    std::vector<int> steps;
    void Record(MapBossCutInStatus now, int step) {
        if (!statuses.empty() && statuses.back() == now) return;
        statuses.push_back(now);
        steps.push_back(step);
    }
};

// A cut-in that warns, hands over to the boss and then never finishes.
class EndlessCutIn final : public IBossPresentations {
  public:
    engine::Task<void> PlayMapBossAppearCutInAsync(ActionObject&, IMapBossCutInHost& map, EnemyDefs::Kind,
                                                   engine::CancellationToken token) override {
        return Walk(&map, std::move(token));
    }
    engine::Task<void> PlaySpecialAttackCountDownAsync(ActionObject&, float,
                                                       engine::CancellationToken) override {
        co_return;
    }
    engine::Task<void> PlaySpecialAttackStartCutInAsync(ActionObject&, EnemyDefs::Kind,
                                                        engine::CancellationToken) override {
        co_return;
    }

  private:
    static engine::Task<void> Walk(IMapBossCutInHost* map, engine::CancellationToken token) {
        map->SetBossCutInStatus(MapBossCutInStatus::BossAppear);
        const engine::WaitResult seen =
            co_await engine::WaitUntil(
                [map] { return map->BossCutinStatus() == MapBossCutInStatus::FinishedBossAppear; },
                engine::PlayerLoopTiming::Update, token)
                .OrCanceled();
        if (seen == engine::WaitResult::Canceled) co_return;
        map->SetBossCutInStatus(MapBossCutInStatus::CutIn);
    }
};

// Without FinishedCutIn the entrance ends 10 s of action time after FinishedBossAppear, with one
// warning, and the boss fights.
TEST_F(BossTest, AMapBossEntranceWithoutFinishedCutInEndsAfterTenSecondsWithOneWarning) {
    EndlessCutIn endless;
    Installed<IBossPresentations>::Scope scope(endless);
    testsupport::LogCapture log;
    map->SetBossCutInStatus(MapBossCutInStatus::None);
    EnemySpineMiddleBossObject* boss = SpawnBoss(Above(9.0f), kBossRow, true);
    ASSERT_NE(boss, nullptr);
    CutInWalk walk;
    int step = 0;
    for (; step < 1200 && !boss->IsMoving(); ++step) {
        Step();
        walk.Record(map->BossCutinStatus(), step);
    }
    ASSERT_TRUE(boss->IsMoving());
    const std::vector<MapBossCutInStatus> expected = {MapBossCutInStatus::BossAppear,
                                                      MapBossCutInStatus::CutIn};
    ASSERT_EQ(walk.statuses, expected);
    // FinishedBossAppear and CutIn come in one step here: 1 s, the 1.5 s "entry", then 600 frames.
    EXPECT_NEAR(step - walk.steps[1], 600, 2);
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("Boss 301: the cut-in set no FinishedCutIn within 10 s"),
              std::string::npos)
        << warnings[0].message;
    EXPECT_EQ(boss->BaseColor.a, 1.0f) << "faded in";
    boss->Disappear();
    Step();
}

// A walk-in Down from above the map: the collider stays off until walkable ground lies within
// 2 + half size + one step below the centre; then the boss is collidable and walks on until its
// top edge is inside, and fights.
TEST_F(BossTest, AMiddleBossWalksInDownWithItsColliderOffUntilTheGroundIsNear) {
    const MapAnalyzer* analyzer = map->GetMapAnalyzer();
    ASSERT_NE(analyzer, nullptr);
    const engine::Bounds walkable = analyzer->GetWalkableGlobalBounds();
    KorvoMasterData::MasterEnemySpawner walkIn =
        *Param(kEntranceMiddleBossRow, map, 1, kSpawnerId).spawnerMaster;
    walkIn.appear_direction = static_cast<int>(EnemyForceMoveAppearProcesserDefs::DirectionKind::Down);
    walkIn.appear_move_speed = 10000;
    walkIn.Initialize();
    EnemyObject::SetupParam param = Param(kEntranceMiddleBossRow, map, 1, kSpawnerId);
    param.spawnerMaster = &walkIn;
    param.newEnemyId = 90;
    auto* boss = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
    ASSERT_NE(boss, nullptr);
    boss->transform()->SetPosition(
        engine::Vector3(start().x, walkable.center.y + walkable.extents.y + 6.0f, 0.0f));
    ASSERT_TRUE(boss->NeedForceMove());
    boss->Play();
    ASSERT_TRUE(StepUntilEvent(*boss, Event::ForceMoveAppearing, 400));
    const float half = boss->GetDamageDisplayOffsetY();
    const float reach =
        2.0f + half + boss->MoveSpeed * walkIn.AppearMoveSpeed * engine::Time::fixedDeltaTime();
    const auto groundWithin = [&](float distance) {
        return analyzer->IsWalkablePosition(boss->GetCenterPosition() - engine::Vector3(0.0f, distance, 0.0f),
                                            MapAnalyzer::WallKind::WallAndDitch);
    };
    int offSteps = 0;
    while (!boss->GetColliderStatus() && offSteps < 2000) {
        ASSERT_FALSE(groundWithin(reach - 0.2f)) << "collider still off at step " << offSteps;
        Step();
        ++offSteps;
    }
    ASSERT_TRUE(boss->GetColliderStatus());
    EXPECT_GT(offSteps, 30) << "it walked before it turned collidable";
    EXPECT_TRUE(groundWithin(reach + 0.5f)) << "turned collidable near the ground";
    EXPECT_TRUE(boss->IsEnableDamage());
    ASSERT_TRUE(StepUntilEvent(*boss, Event::Move, 2000));
    EXPECT_TRUE(groundWithin(-half)) << "its top edge stands on walkable ground";
}

}  // namespace
}  // namespace bosstest
