// The velocity keeper on real Box2D bodies: bounces, the action pause and bodies stuck in walls.
#include "ingame/map/VelocityKeeper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MapFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/map/MapAnalyzer.h"

using namespace engine;

namespace {

// Compares each component with a tolerance of 1e-4, because the expected values come from an angle
// or a normalised vector and need not match to the last bit.
void ExpectVelocity(const Rigidbody2D& body, Vector2 expected) {
    EXPECT_NEAR(body.velocity().x, expected.x, 1e-4f);
    EXPECT_NEAR(body.velocity().y, expected.y, 1e-4f);
}

class VelocityKeeperTest : public maptest::DitchMapTest {
  protected:
    // A ball of diameter 0.5 that loses half its speed across a wall in each bounce.
    static Rigidbody2D* Ball(Vector2 at) {
        GameObject* object = Place("Ball", at);
        Rigidbody2D* body = Body(object);
        // Friction 0 leaves the speed along the wall alone and bounciness 0.5 halves the speed
        // across it, so a slanted bounce changes both direction and speed.
        body->SetSharedMaterial(PhysicsMaterial2D{0.0f, 0.5f});
        Circle(object, 0.25f);
        return body;
    }
};

TEST_F(VelocityKeeperTest, ABounceKeepsItsNewDirectionAtTheKeptSpeedTimesTheStepScale) {
    for (const float timeScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(timeScale);
        GameObject* wall = Place("Wall", {2.0f, 0.0f});
        Box(wall, {0.5f, 20.0f});
        Rigidbody2D* ball = Ball({0.0f, 0.0f});
        // Without recovery the keeper accepts an empty callback and no map analyzer.
        VelocityKeeper keeper(*ball, 0.5f, false, {});
        keeper.ApplyVelocity(30.0f, 5.0f);
        // 5 at 30 degrees: x is 5 * cos 30 = 4.330127 and y is 5 * sin 30 = 2.5.
        ExpectVelocity(*ball, {4.330127f, 2.5f});

        Vector2 beforeKeep;
        // The velocity is read between the physics step and KeepVelocity, since KeepVelocity
        // overwrites the speed the bounce left. The loop ends once x turns negative; the limit of
        // 120 steps stops a ball that misses the wall from looping forever.
        for (int step = 0; step < 120 && ball->velocity().x >= 0.0f; ++step) {
            Frame();
            beforeKeep = ball->velocity();
            keeper.KeepVelocity(timeScale);
        }
        ASSERT_LT(beforeKeep.x, 0.0f) << "the ball never reached the wall";
        // At scale 1 the bounce turns (4.33, 2.5) into about (-2.17, 2.5), a speed of about 3.3.
        EXPECT_LT(beforeKeep.magnitude(), 4.5f) << "the bounce itself lost speed";
        EXPECT_GT(beforeKeep.y, 0.0f);
        ExpectVelocity(*ball, beforeKeep.normalized() * 5.0f * timeScale);
        EXPECT_NEAR(ball->velocity().magnitude(), 5.0f * timeScale, 1e-4f);
        // Both objects go, followed by a frame, before the next scale places its own wall and ball
        // at the same points.
        Destroy(wall);
        Destroy(ball->gameObject());
        Frame();
    }
}

TEST_F(VelocityKeeperTest, ThePausedBodyStandsAndMovesOnInItsLastDirectionAfterwards) {
    Rigidbody2D* ball = Ball({0.0f, 0.0f});
    // The callback fails the test when called, so a pause mistaken for a stuck body shows up here.
    VelocityKeeper keeper(
        *ball, 0.5f, true, [] { ADD_FAILURE() << "nothing is stuck"; }, &analyzer_);
    keeper.ApplyVelocity(90.0f, 3.0f);
    Frame();
    keeper.KeepVelocity(1.0f);
    ExpectVelocity(*ball, {0.0f, 3.0f});

    // Three paused steps: the body stops at the first and nothing is recovered.
    const Vector2 stoppedAt = ball->position();
    // A step scale of 0 makes the velocity zero as well, which must not be taken for a body
    // pressed to a stop.
    for (int step = 0; step < 3; ++step) {
        keeper.KeepVelocity(0.0f);
        ExpectVelocity(*ball, {0.0f, 0.0f});
        Frame();
    }
    EXPECT_EQ(ball->position(), stoppedAt);

    // The kept speed of 3 times the scale 2 gives 6, and one frame of 1/60 s then moves the body
    // by 0.1.
    keeper.KeepVelocity(2.0f);
    ExpectVelocity(*ball, {0.0f, 6.0f});
    Frame();
    EXPECT_NEAR(ball->position().x, stoppedAt.x, 1e-5f) << "nothing was moved out of a wall";
    EXPECT_NEAR(ball->position().y, stoppedAt.y + 6.0f / 60.0f, 1e-4f);

    // The owner's own pause hooks: still, then the velocity last seen.
    keeper.KeepVelocity(1.0f);
    // The step at scale 1 just before brings the velocity back to (0, 3), so that is what Resume
    // restores, not the earlier (0, 6).
    keeper.Pause();
    ExpectVelocity(*ball, {0.0f, 0.0f});
    keeper.Resume();
    ExpectVelocity(*ball, {0.0f, 3.0f});
    EXPECT_EQ(keeper.latestActiveVelocity(), ball->velocity());
}

TEST_F(VelocityKeeperTest, AStoppedBodyIsFreedOntoTheWalkableMapOrReportedFrozen) {
    // The recovery distance is twice the radius, which is the size itself. Size 2 reaches x = 2.5,
    // left of the ditch; size 1 reaches 3.5 to 5.5 and stays in it.
    const struct {
        bool useRevocer;
        float size;
        Vector2 position;
        Vector2 velocity;
        int freezes;
        const char* what;
    } cases[] = {
        {true, 2.0f, {2.5f, 4.5f}, {0.0f, 4.0f}, 0, "2 x radius away, 180 degrees leaves the ditch"},
        {true, 1.0f, {4.5f, 4.5f}, {0.0f, 0.0f}, 1, "every point 1 away is in the ditch: frozen"},
        {false, 2.0f, {4.5f, 4.5f}, {0.0f, 4.0f}, 0, "no recovery: on in the last direction in place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody2D* body = Body(Place("Shot", {4.5f, 4.5f}));
        int freezes = 0;
        VelocityKeeper keeper(
            *body, c.size, c.useRevocer, [&] { ++freezes; }, &analyzer_);
        EXPECT_EQ(keeper.radius(), c.size / 2.0f);
        keeper.ApplyVelocity(90.0f, 4.0f);
        // A zero velocity at a step scale above 0 is what the keeper takes for a stuck body.
        body->SetVelocity(Vector2::zero);  // pressed to a stop
        keeper.KeepVelocity(1.0f);
        EXPECT_EQ(freezes, c.freezes);
        EXPECT_NEAR(body->position().x, c.position.x, 1e-5f);
        EXPECT_NEAR(body->position().y, c.position.y, 1e-5f);
        ExpectVelocity(*body, c.velocity);
    }
}

TEST_F(VelocityKeeperTest, RecoveryWithoutAMapIsRefused) {
    Rigidbody2D* body = Body(Place("Shot", {0.0f, 0.0f}));
    // Asking for recovery with no analyzer throws in the constructor; the same arguments without
    // recovery are accepted.
    EXPECT_THROW(VelocityKeeper(*body, 1.0f, true, {}), std::invalid_argument);
    VelocityKeeper withoutRecovery(*body, 1.0f, false, {});
    withoutRecovery.ApplyVelocity(0.0f, 1.0f);
    EXPECT_EQ(withoutRecovery.expectedUnitPerSec(), 1.0f);
}

}  // namespace
