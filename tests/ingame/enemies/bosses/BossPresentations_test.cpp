// The boss presentations' stand-in on the sample map boss 301: the entrance walks the map's cut-in
// statuses with its 1 s warning and its 1 s cut-in on the action clock, in step with the boss's
// entrance (1 s, then its "entry"), which then hands the boss to AIMove; the countdown waits its frames; the
// start cut-in completes at once.
#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IBossPresentations.h"

namespace bosstest {
namespace {

// The statuses the map was seen in after each step, in order, and the step of each.
struct Walk {
    std::vector<MapBossCutInStatus> statuses;
    std::vector<int> steps;
};

TEST_F(BossTest, AMapBossEntersThroughTheStandInsCutInStatuses) {
    struct Case {
        const char* name;
        // Steps of the warning the battle is paused for.
        int pausedSteps;
    };
    for (const Case& c : {Case{"running", 0}, Case{"paused for 30 steps of the warning", 30}}) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        map->SetBossCutInStatus(MapBossCutInStatus::None);
        EnemySpineMiddleBossObject* boss = SpawnBoss(Above(9.0f), kBossRow, true);
        ASSERT_NE(boss, nullptr);
        Walk walk;
        int step = 0;
        const auto record = [&] {
            const MapBossCutInStatus now = map->BossCutinStatus();
            if (walk.statuses.empty() || walk.statuses.back() != now) {
                walk.statuses.push_back(now);
                walk.steps.push_back(step);
            }
        };
        for (; step < 800 && !boss->IsMoving(); ++step) {
            if (step == 10 && c.pausedSteps > 0) {
                GameManager::Instance()->RequestPauseStatus(true);
                Steps(c.pausedSteps);
                GameManager::Instance()->RequestPauseStatus(false);
                step += c.pausedSteps;
            }
            Step();
            record();
        }
        ASSERT_TRUE(boss->IsMoving()) << "in AIMove after its entrance";
        const std::vector<MapBossCutInStatus> expected = {
            MapBossCutInStatus::Danger, MapBossCutInStatus::BossAppear,
            MapBossCutInStatus::FinishedBossAppear, MapBossCutInStatus::CutIn,
            MapBossCutInStatus::FinishedCutIn};
        EXPECT_EQ(walk.statuses, expected);
        ASSERT_EQ(walk.steps.size(), expected.size());
        EXPECT_EQ(walk.steps[1] - walk.steps[0], 60 + c.pausedSteps) << "1 s of warning on the action clock";
        // The boss's turn: 1 s of its clock, then its 1.5 s "entry".
        EXPECT_NEAR(walk.steps[2] - walk.steps[1], 150, 1);
        EXPECT_EQ(walk.steps[3] - walk.steps[2], 1) << "the cut-in starts on the next frame";
        EXPECT_EQ(walk.steps[4] - walk.steps[3], 60) << "the stand-in's cut-in shows 1 s";
        EXPECT_EQ(boss->BaseColor.a, 1.0f);
        EXPECT_TRUE(map->IsFinishedBossAppearing);
        // One line, when the entrance ends: the row, kind, map and frame.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries().front().message.rfind(
                      "[EnemySpineMiddleBossObject] Boss 301 BossFireGunner on map 1 "
                      "entered at frame ",
                      0),
                  0u)
            << log.Entries().front().message;
        boss->Disappear();
        Step();
    }
}

TEST_F(BossTest, TheStandInsCountdownWaitsItsFramesAndItsStartCutInNone) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    IBossPresentations* presentations = engine::Installed<IBossPresentations>::Get();
    ASSERT_NE(dynamic_cast<BossPresentationsStandIn*>(presentations), nullptr);
    engine::Task<void> start = presentations->PlaySpecialAttackStartCutInAsync(
        *boss, boss->EnemyKind(), boss->CancelByReleaseOrDestroy());
    EXPECT_TRUE(start.IsCompleted());
    engine::Task<void> countdown =
        presentations->PlaySpecialAttackCountDownAsync(*boss, 30.0f, boss->CancelByReleaseOrDestroy());
    int steps = 0;
    while (steps < 100 && !countdown.IsCompleted()) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 30);
    // A countdown ends with its boss.
    engine::Task<void> cut =
        presentations->PlaySpecialAttackCountDownAsync(*boss, 30.0f, boss->CancelByReleaseOrDestroy());
    Steps(5);
    boss->Disappear();
    Steps(2);
    EXPECT_TRUE(cut.IsCompleted());
}

}  // namespace
}  // namespace bosstest
