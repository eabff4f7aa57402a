// The poison fog's line: its steps, the fog below it, the remaining time.
#include "ingame/field/MapPoisonFogProcesser.h"

#include <gtest/gtest.h>

#include "masterdata/tables/QuestAreaTables.h"

namespace {

// Records what the fog writes and lets a test switch the two conditions the fog asks for. With the
// map at world height 100 the tests expect the line to begin at 92.
struct Owner : IPoisonFogOwner {
    float MapWorldY() const override { return 100.0f; }
    bool EnableSpawnerProgress() const override { return spawning; }
    bool HasCurrentPlayer() const override { return player; }
    void SetPoisonFogEnabled(bool flag) override { enabled = flag; }
    void SetPoisonFogAlpha(float value) override { alpha = value; }
    void SetPoisonYOffset(float y) override { line = y; }
    bool spawning = true;
    bool player = true;
    bool enabled = false;
    // No test expects the fog to write -1, so finding it still here proves that the alpha was not
    // touched.
    float alpha = -1.0f;
    float line = 0.0f;
};

// Times are in seconds and the distance is in ten-thousandths of a unit, so 30000 is a climb of 3
// units.
KorvoMasterData::MasterQuestAreaResource Row(int start, int progress, int distance, int wait, int total,
                                             int damage) {
    KorvoMasterData::MasterQuestAreaResource row;
    row.poison_fog_start_time = start;
    row.poison_fog_progress_time = progress;
    row.poison_fog_progress_distance = distance;
    row.poison_fog_wait_time = wait;
    row.poison_fog_total_time = total;
    row.poison_fog_damage = damage;
    return row;
}

TEST(PoisonFog, WaitsClimbsAndWaitsAgain) {
    Owner owner;
    MapPoisonFogProcesser fog;
    fog.Setup(&owner, Row(2, 1, 30000, 5, 100, 20), 0, 0.0f);
    EXPECT_TRUE(owner.enabled);
    // The start time of 2 seconds is 120 steps, and the line must still be at rest on the last of
    // them.
    for (int step = 1; step <= 120; ++step) {
        fog.Progress(1.0f);
        ASSERT_EQ(fog.CurrentPositionY(), 92.0f) << "step " << step;
    }
    // One second of climbing covers the 3 units from 92 to 95. The 60th step both reaches the top
    // and switches to the wait.
    for (int step = 1; step <= 60; ++step)
        fog.Progress(1.0f);
    EXPECT_FLOAT_EQ(fog.CurrentPositionY(), 95.0f);
    EXPECT_EQ(fog.GetPhase(), MapPoisonFogProcesser::Phase::Wait);
    for (int step = 1; step <= 300; ++step) {
        fog.Progress(1.0f);
        ASSERT_FLOAT_EQ(fog.CurrentPositionY(), 95.0f) << "wait step " << step;
    }
    // The wait of 5 seconds takes exactly 300 steps, so step 301 is the first of the next climb.
    fog.Progress(1.0f);
    EXPECT_GT(fog.CurrentPositionY(), 95.0f);
    // The owner has to receive the same height that the fog uses for its own damage test, or the
    // drawn line and the harmful area would drift apart.
    EXPECT_EQ(owner.line, fog.CurrentPositionY());
    EXPECT_EQ(owner.alpha, 0.5f);
}

TEST(PoisonFog, TheLineItselfIsOutsideTheFog) {
    Owner owner;
    MapPoisonFogProcesser fog;
    fog.Setup(&owner, Row(2, 1, 30000, 5, 100, 20), 0, 0.0f);
    // The comparison is strict: a position level with the line is outside, one a hundredth lower
    // is inside.
    EXPECT_FALSE(fog.IsInPoision({0.0f, 92.0f, 0.0f}));
    EXPECT_TRUE(fog.IsInPoision({0.0f, 91.99f, 0.0f}));
    // Damage does not grow with depth; 42 units below the line still costs the plain 20 of the
    // row.
    EXPECT_EQ(fog.PoisonFogDamage({0.0f, 50.0f, 0.0f}), 20);
    EXPECT_EQ(fog.PoisonFogDamage({0.0f, 92.0f, 0.0f}), 0);
}

TEST(PoisonFog, WithoutDamageThereIsNoFog) {
    Owner owner;
    // Enabled beforehand, so the check shows that Setup actively turns the fog off and does not
    // merely leave it alone.
    owner.enabled = true;
    MapPoisonFogProcesser fog;
    fog.Setup(&owner, Row(0, 1, 30000, 5, 100, 0), 0, 0.0f);
    EXPECT_FALSE(owner.enabled);
    fog.Progress(100.0f);
    EXPECT_EQ(owner.alpha, -1.0f);
    EXPECT_FALSE(fog.IsInPoision({0.0f, -1000.0f, 0.0f}));
}

TEST(PoisonFog, RemainingSecondsRoundUp) {
    Owner owner;
    MapPoisonFogProcesser fog;
    // The start time of 100 seconds keeps the climb out of this test. 30 frames left show as 1.
    fog.Setup(&owner, Row(100, 1, 1, 1, 1, 5), 0, 30.0f);  // 60 frames less the 30 of the start-up
    EXPECT_EQ(fog.GetPoisonFogRemainSecond(), 1);
    MapPoisonFogProcesser exact;
    exact.Setup(&owner, Row(100, 1, 1, 1, 1, 5), 0, 0.0f);
    // A full 60 frames left show as 2, not 1, and only when no frames are left does the display
    // reach 0.
    EXPECT_EQ(exact.GetPoisonFogRemainSecond(), 2);
    for (int step = 0; step < 60; ++step)
        exact.Progress(1.0f);
    EXPECT_EQ(exact.GetPoisonFogRemainSecond(), 0);
}

TEST(PoisonFog, TheRemainingTimeRunsOnlyWhileSpawnersRunAndNothingMovesWithoutAPlayer) {
    Owner owner;
    owner.spawning = false;
    MapPoisonFogProcesser fog;
    // The total of 2 seconds is 120 frames and shows as 3. Each Progress below would take 60
    // frames off and show 2, so an unchanged 3 means that the time stood still.
    fog.Setup(&owner, Row(100, 1, 1, 1, 2, 5), 0, 0.0f);
    fog.Progress(60.0f);
    EXPECT_EQ(fog.GetPoisonFogRemainSecond(), 3);
    // The conditions are swapped here: spawners run but the player is missing, which has to stop
    // the time as well.
    owner.player = false;
    owner.spawning = true;
    fog.Progress(60.0f);
    EXPECT_EQ(fog.GetPoisonFogRemainSecond(), 3);
}

TEST(PoisonFog, AClimbOfNoTimeIsImmediate) {
    Owner owner;
    MapPoisonFogProcesser fog;
    // With a climb time of 0 the share climbed cannot be found by dividing by that time. The whole
    // 2 units are due on the first step, from 92 to 94.
    fog.Setup(&owner, Row(0, 0, 20000, 1, 10, 5), 0, 0.0f);
    fog.Progress(1.0f);
    EXPECT_EQ(fog.CurrentPositionY(), 94.0f);
}

TEST(PoisonFog, AdditionalSecondsDelayTheStart) {
    Owner owner;
    MapPoisonFogProcesser fog;
    // The third argument adds 2 seconds to the row's start time of 1, so the line rests for 180
    // steps. The 30 frames after that are half of a one-second climb of 1 unit.
    fog.Setup(&owner, Row(1, 1, 10000, 1, 10, 5), 2, 0.0f);
    for (int step = 0; step < 180; ++step)
        fog.Progress(1.0f);
    EXPECT_EQ(fog.CurrentPositionY(), 92.0f);
    fog.Progress(30.0f);
    EXPECT_FLOAT_EQ(fog.CurrentPositionY(), 92.5f);
}

}  // namespace
