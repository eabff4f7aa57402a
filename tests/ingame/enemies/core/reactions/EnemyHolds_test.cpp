// The reactions that hold a regular monster or draw it somewhere: the water-barrier capture (its
// bob, its hold extended by the barrier's hits but not its sink, the sink and the snap back, its
// limit), the bite (its tilt, its limit of one more than the row's) and the attraction (its pull
// power by category), their pull, and which of their clocks the enemy clock stretches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ReactionFixture.h"
#include "ingame/enemies/core/reactions/EnemyAttractProcesserBase.h"
#include "ingame/enemies/core/reactions/EnemyCaptureStateProcesser.h"

namespace {

using enemytest::ReactionCalls;
using Reaction = EnemyDamageReactionFactory::Reaction;
using Type = DamageDefs::Enemy;
using Vec = engine::Vector3;
using InhaleKind = EnemyInhaleStateManager::InhaleKind;

class HoldTest : public enemytest::ReactionTest {
  protected:
    std::shared_ptr<EnemyDamageActionProcesserBase> Capture(EnemyObject& monster, int barrier,
                                                            ReactionCalls& calls) {
        return Start(Reaction::WaterBarrierCapture, monster, Type::WaterBarrier,
                     Args(Type::WaterBarrier, barrier), calls);
    }
    // A bite or an attraction of the instance pulling toward the centre.
    std::shared_ptr<EnemyDamageActionProcesserBase> Pull(Reaction reaction, EnemyObject& monster,
                                                         int instance, Vec centre, ReactionCalls& calls) {
        const Type type = reaction == Reaction::Bitten ? Type::Bitten : Type::Attraction;
        EnemyDamageReactionFactory::StartArgs args = Args(type, instance);
        args.attractCenterPosition = centre;
        return Start(reaction, monster, type, args, calls);
    }
    static float AttractSpeedOf(const std::shared_ptr<EnemyDamageActionProcesserBase>& processer) {
        return static_cast<const EnemyAttractProcesserBase*>(processer.get())->AttractSpeed();
    }
};

// Floating height 0.5 under a barrier hitting every 30 frames: the monster bobs between 0 and 1.0
// above where it was caught (the peak 72 frames in); 60 action frames after the last hit the float
// ends and it sinks 0.05 a frame from where the bob was, then stands exactly on its spot again.
TEST_F(HoldTest, ACaptureBobsUnderTheBarriersHitsThenSinksAndSnapsBack) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    const Vec from = monster->transform()->position();
    ReactionCalls calls;
    const auto capture = Capture(*monster, 4, calls);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::WaterBarrier, 4), 1);
    float highest = 0.0f;
    float lowest = 1.0f;
    std::vector<float> lifts;
    for (int frame = 1; frame <= 300; ++frame) {
        Step();
        lifts.push_back(monster->GetShadowJumpOffset());
        highest = std::max(highest, lifts.back());
        lowest = std::min(lowest, lifts.back());
        if (frame == 73) {
            EXPECT_NEAR(monster->transform()->position().y - from.y, 1.0f, 1e-3f) << "the bob's top";
        }
        if (frame % 30 == 0 && frame <= 240) capture->ExtendRemainingTime();
    }
    EXPECT_NEAR(lifts[71], 1.0f, 1e-5f) << "the peak 72 passes in";
    EXPECT_NEAR(highest, 1.0f, 1e-5f);
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(calls.finishes, 0);
    // The 60th pass after the last hit (frame 300) was the last of the float; the sink follows.
    const float floated = lifts.back();
    ASSERT_GT(floated, 0.05f);
    Step();
    EXPECT_NEAR(monster->GetShadowJumpOffset(), floated - 0.05f, 1e-5f);
    ASSERT_TRUE(StepUntil([&] { return calls.finishes == 1; }, 30));
    EXPECT_FALSE(capture->IsActive());
    EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::WaterBarrier, 4), 0);
    Step();
    EXPECT_FLOAT_EQ(monster->transform()->position().x, from.x);
    EXPECT_FLOAT_EQ(monster->transform()->position().y, from.y);
}

// A hit of the same barrier during the sink restarts the hold, not the float: the monster goes on
// sinking 0.05 a frame and ends on its spot as it would have without the hit.
TEST_F(HoldTest, AHitDuringTheSinkDoesNotFloatTheMonsterAgain) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    ReactionCalls calls;
    const auto capture = Capture(*monster, 4, calls);
    ASSERT_NE(capture, nullptr);
    Steps(60);
    float lift = monster->GetShadowJumpOffset();
    ASSERT_GT(lift, 0.9f) << "the float's last pass";
    const int sinkFrames = static_cast<int>(std::ceil(lift / 0.05f));
    Step();
    ASSERT_NEAR(monster->GetShadowJumpOffset(), lift - 0.05f, 1e-5f) << "sinking";
    capture->ExtendRemainingTime();
    for (int frame = 2; frame < sinkFrames - 1; ++frame) {
        lift = monster->GetShadowJumpOffset();
        Step();
        EXPECT_NEAR(monster->GetShadowJumpOffset(), lift - 0.05f, 1e-5f) << frame;
    }
    ASSERT_TRUE(StepUntil([&] { return calls.finishes == 1; }, 3));
    EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
}

// Row 8 floats three monsters of one barrier: the fourth is not floated and its end comes after one
// frame; another barrier floats again.
TEST_F(HoldTest, ACaptureLimitOfThreeLeavesTheFourthUnfloated) {
    std::vector<ReactionCalls> calls(5);
    std::vector<EnemySpriteSmallObject*> monsters;
    for (std::uint16_t i = 1; i <= 5; ++i) {
        monsters.push_back(Monster(101, {-4.0f + 2.0f * i, 2.0f, 0.0f}, i));
        ASSERT_NE(monsters.back(), nullptr);
    }
    for (int i = 0; i < 4; ++i)
        Capture(*monsters[i], 4, calls[i]);
    Capture(*monsters[4], 5, calls[4]);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::WaterBarrier, 4), 3);
    Step();
    EXPECT_EQ(calls[3].finishes, 1) << "after one frame";
    EXPECT_FLOAT_EQ(monsters[3]->GetShadowJumpOffset(), 0.0f);
    for (int i : {0, 1, 2, 4}) {
        EXPECT_EQ(calls[i].finishes, 0) << i;
        EXPECT_GT(monsters[i]->GetShadowJumpOffset(), 0.0f) << i;
    }
}

// Row 13 takes up to two monsters and one more of one bite (three), the fourth ends inside its
// start; each taken one is tilted 30 degrees for the bite's second and turned back to the rotation
// it had.
TEST_F(HoldTest, ABiteTiltsUpToOneMoreThanItsLimitAndTurnsThemBack) {
    std::vector<ReactionCalls> calls(4);
    std::vector<EnemySpriteSmallObject*> monsters;
    for (std::uint16_t i = 1; i <= 4; ++i) {
        monsters.push_back(Monster(101, {-4.0f + 2.0f * i, 2.0f, 0.0f}, i));
        ASSERT_NE(monsters.back(), nullptr);
        monsters.back()->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    }
    const Vec centre = start + Vec(0.0f, 20.0f, 0.0f);
    for (int i = 0; i < 4; ++i)
        Pull(Reaction::Bitten, *monsters[i], 6, centre, calls[i]);
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Bitten, 6), 3);
    EXPECT_EQ(calls[3].finishes, 1) << "the fourth ends at once";
    EXPECT_NEAR(RotationZ(*monsters[3]), 10.0f, 1e-3f);
    Steps(30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(RotationZ(*monsters[i]), 30.0f, 1e-3f) << i;
        EXPECT_EQ(calls[i].finishes, 0) << i;
    }
    Steps(30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].finishes, 1) << i << ": 60 frames of the enemy clock";
        EXPECT_NEAR(RotationZ(*monsters[i]), 10.0f, 1e-3f) << i;
    }
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Bitten, 6), 0);
}

// A pull power of 0.01 a frame: the pull speed is 0.01 at the first pass (inside the start) and
// reaches its cap of 0.1 at the tenth; the monster goes that far toward the centre each pass, but
// the first pass and the second ask the body's same step for a place from the same spot (the
// second wins): 0.54 in ten. The bite's power and the common monster's attraction are both 0.01.
TEST_F(HoldTest, APullOfPointZeroOneReachesItsCapAfterTenFrames) {
    std::uint16_t instance = 1;
    for (Reaction reaction : {Reaction::Bitten, Reaction::Attraction}) {
        SCOPED_TRACE(EnemyDamageReactionFactory::NameOf(reaction));
        EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f}, instance);
        ASSERT_NE(monster, nullptr);
        const Vec from = monster->GetCenterPosition();
        ReactionCalls calls;
        const auto pull = Pull(reaction, *monster, 7, from + Vec(-20.0f, 0.0f, 0.0f), calls);
        ASSERT_NE(pull, nullptr);
        EXPECT_FLOAT_EQ(AttractSpeedOf(pull), 0.01f);
        Steps(8);
        EXPECT_NEAR(AttractSpeedOf(pull), 0.09f, 1e-6f);
        Step();
        EXPECT_NEAR(AttractSpeedOf(pull), 0.1f, 1e-6f) << "the tenth pass";
        EXPECT_NEAR(monster->GetCenterPosition().x - from.x, -0.54f, 1e-4f);
        Step();
        EXPECT_FLOAT_EQ(AttractSpeedOf(pull), 0.1f) << "capped";
        ASSERT_TRUE(StepUntil([&] { return calls.finishes == 1; }, 120));
        map->DisappearEnemy(12, instance++);
        Step();
    }
}

// The pull stops for good at the stop distance (row 13: 0.5): the monster stays there.
TEST_F(HoldTest, APullStopsForGoodAtItsStopDistance) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    const Vec centre = monster->GetCenterPosition() + Vec(-1.0f, 0.0f, 0.0f);
    ReactionCalls calls;
    ASSERT_NE(Pull(Reaction::Bitten, *monster, 7, centre, calls), nullptr);
    Steps(20);
    const float reached = (monster->GetCenterPosition() - centre).magnitude();
    EXPECT_LT(reached, 0.5f);
    EXPECT_GT(reached, 0.5f - 0.1f) << "stopped within a step of its stop distance";
    Steps(20);
    EXPECT_NEAR((monster->GetCenterPosition() - centre).magnitude(), reached, 1e-5f);
    EXPECT_EQ(calls.finishes, 0);
}

// The attraction pulls common monsters with VersatileRate1 (0.01) and elites with VersatileRate2
// (0.005); a monster of another category (a middle boss) ends inside its start, unregistered.
TEST_F(HoldTest, TheAttractionsPowerGoesByCategoryAndOtherCategoriesEndAtOnce) {
    struct Case {
        int row;
        float power;
    };
    std::uint16_t instance = 1;
    std::vector<ReactionCalls> allCalls(3);
    for (const Case& c : {Case{101, 0.01f}, Case{kEliteSlime, 0.005f}, Case{kMiddleBossRabbit, 0.0f}}) {
        SCOPED_TRACE(c.row);
        ReactionCalls& calls = allCalls[instance - 1];
        EnemySpriteSmallObject* monster = Monster(c.row, {3.0f, 1.0f + 2.0f * instance, 0.0f}, instance);
        ++instance;
        ASSERT_NE(monster, nullptr);
        const auto pull = Pull(Reaction::Attraction, *monster, 8, start + Vec(-20.0f, 0.0f, 0.0f), calls);
        ASSERT_NE(pull, nullptr);
        EXPECT_FLOAT_EQ(AttractSpeedOf(pull), c.power);
        EXPECT_EQ(calls.finishes, c.power == 0.0f ? 1 : 0);
    }
    EXPECT_EQ(registry.GetInhaledEnemyCount(InhaleKind::Attraction, 8), 2);
}

// With the enemy clock stopped (the level-up stop) the attraction's second and the capture's bob
// and sink stand still while the pull speed and the capture's hold run on the action clock: the
// pull reaches its cap during the stop, and once the clock is back the capture sinks at once (its
// hold ran out meanwhile) while the attraction still has its whole second to go.
TEST_F(HoldTest, TheEnemyClockStretchesTheDurationsAndTheBobButNotThePullOrTheHold) {
    EnemySpriteSmallObject* pulled = Monster(101, {3.0f, 3.0f, 0.0f}, 1);
    EnemySpriteSmallObject* caught = Monster(101, {-1.0f, 3.0f, 0.0f}, 2);
    ASSERT_NE(pulled, nullptr);
    ASSERT_NE(caught, nullptr);
    ReactionCalls pullCalls;
    ReactionCalls captureCalls;
    ASSERT_NE(Capture(*caught, 9, captureCalls), nullptr);
    Steps(20);
    enemies->StopEnemyByPlayerLevelUp(1.0f, 100.0f, 1.0f);
    Steps(2);
    ASSERT_FLOAT_EQ(enemies->EnemyActionDT(), 0.0f);
    const auto pull = Pull(Reaction::Attraction, *pulled, 10, start + Vec(-20.0f, 3.0f, 0.0f), pullCalls);
    ASSERT_NE(pull, nullptr);
    Step();
    const float frozen = caught->GetShadowJumpOffset();
    ASSERT_GT(frozen, 0.0f);
    Steps(90);
    EXPECT_FLOAT_EQ(caught->GetShadowJumpOffset(), frozen) << "the bob stands still";
    EXPECT_FLOAT_EQ(AttractSpeedOf(pull), 0.1f) << "the pull runs on the action clock";
    EXPECT_EQ(pullCalls.finishes, 0);
    EXPECT_EQ(captureCalls.finishes, 0);
    ASSERT_TRUE(StepUntil([&] { return enemies->EnemyActionDT() == 1.0f; }, 30));
    const float back = caught->GetShadowJumpOffset();
    EXPECT_LT(back, frozen) << "it sinks at once: the hold ran out";
    Step();
    EXPECT_NEAR(caught->GetShadowJumpOffset(), back - 0.05f, 1e-5f);
    int frames = 1;
    while (pullCalls.finishes == 0 && frames < 120) {
        Step();
        ++frames;
    }
    EXPECT_EQ(pullCalls.finishes, 1);
    EXPECT_GE(frames, 59) << "the attraction's second counted from the clock's return";
}

}  // namespace
