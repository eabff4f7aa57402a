// The accelerators on real Box2D bodies: one frame of 1/60 s is one fixed step.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics2d/PhysicsFixture.h"
#include "engine/task/Scheduler.h"
#include "ingame/core/Accelerator.h"
#include "ingame/core/AcceleratorLight.h"

using Accelerator = IngameUtility::Accelerator;
using AcceleratorLight = IngameUtility::AcceleratorLight;
using engine::Rigidbody2D;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

class Accelerators : public physicstest::PhysicsTest {
  protected:
    Rigidbody2D* DragBody(float drag, float mass) {
        engine::GameObject* object = Place("Body", {0, 0});
        Rigidbody2D* body = Body(object);
        Circle(object, 0.5f);
        body->SetDrag(drag);
        body->SetMass(mass);
        return body;
    }
};

TEST_F(Accelerators, WithoutDragTheRatesAreNeutralAndAnOverrideSetsTheTargetExactly) {
    Rigidbody2D* body = DragBody(0.0f, 2.0f);
    AcceleratorLight light(*body);
    EXPECT_EQ(light.antiDragRateForVelocity(), 1.0f);
    EXPECT_EQ(light.antiDragRateForImpluse(), 0.0f);
    light.AccelerateByEachFrame(Vector3(3, -4, 0), true);
    EXPECT_EQ(body->velocity().x, 3.0f);
    EXPECT_EQ(body->velocity().y, -4.0f);
}

TEST_F(Accelerators, DrivesHoldABodyWithDragAtTheTargetSpeed) {
    Rigidbody2D* driven = DragBody(3.0f, 2.0f);
    Rigidbody2D* coasting = DragBody(3.0f, 2.0f);
    AcceleratorLight light(*driven);
    EXPECT_FLOAT_EQ(light.antiDragRateForVelocity(), 3.0f * Time::fixedDeltaTime() + 1.0f);
    EXPECT_FLOAT_EQ(light.antiDragRateForImpluse(), 3.0f * 2.0f * Time::fixedDeltaTime());
    // From rest the first impulse brings the whole speed; later ones only cancel the drag.
    coasting->SetVelocity(Vector2(4, 0));
    for (int i = 0; i < 10; ++i) {
        light.AccelByEachFrame(90.0f, 4.0f);
        Frame();
        EXPECT_NEAR(driven->velocity().x, 0.0f, 1e-4f);
        EXPECT_NEAR(driven->velocity().y, 4.0f, 1e-4f) << i;
    }
    EXPECT_LT(coasting->velocity().x, 3.0f);

    // A zero target adds nothing: the body coasts under its drag as the other one does.
    Rigidbody2D* idle = DragBody(3.0f, 2.0f);
    AcceleratorLight idleLight(*idle);
    idle->SetVelocity(Vector2(4, 0));
    coasting->SetVelocity(Vector2(4, 0));
    idleLight.AccelerateByEachFrame(Vector3(0, 0, 0), false);
    Frame();
    EXPECT_FLOAT_EQ(idle->velocity().x, coasting->velocity().x);
}

TEST_F(Accelerators, AnIntervalDriveSetsTheVelocityTheIntervalsDragBringsDown) {
    Rigidbody2D* body = DragBody(2.0f, 1.0f);
    AcceleratorLight light(*body);
    light.AccelerateByEverySec(Vector3(1, 2, 0), 0.5f);
    EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
    EXPECT_FLOAT_EQ(body->velocity().y, 4.0f);
}

TEST_F(Accelerators, SkipFramesShrinkWithSpeed) {
    EXPECT_EQ(AcceleratorLight::CalcSkipFrame(Vector3(3, 4, 0), 10), 5);
    EXPECT_EQ(AcceleratorLight::CalcSkipFrame(Vector3(30, 40, 0), 10), 0);
    EXPECT_EQ(AcceleratorLight::CalcSkipFrame(Vector3(0, 0, 0), 10), 10);
    EXPECT_EQ(AcceleratorLight::CalcSkipFrame(Vector3(0.5f, 0, 0), 10), 9);
}

TEST_F(Accelerators, AStepWithoutADriveRestartsTheBuildUp) {
    Rigidbody2D* body = DragBody(1.0f, 1.0f);
    Accelerator accelerator(*body);
    const float dt = Time::fixedDeltaTime();
    for (int i = 0; i < 3; ++i) {
        accelerator.AccelByEachFrame(0.0f, 2.0f);
        Frame();
    }
    EXPECT_NEAR(accelerator.accelerationDeltaTime(), 3 * dt, 1e-6f);
    Frame();  // not driven
    EXPECT_EQ(accelerator.accelerationDeltaTime(), 0.0f);

    // Driven every step, it leaves the build-up once 0.1 s is reached and then holds the target.
    for (int i = 0; i < 8; ++i) {
        accelerator.AccelByEachFrame(0.0f, 2.0f);
        Frame();
    }
    EXPECT_GE(accelerator.accelerationDeltaTime(), Accelerator::accelerationSec);
    accelerator.AccelByEachFrame(0.0f, 2.0f);
    EXPECT_NEAR(body->velocity().x, 2.0f * (1.0f * dt + 1.0f), 1e-5f);
    accelerator.Reset();
    EXPECT_EQ(accelerator.accelerationDeltaTime(), 0.0f);
}

// The watch is one wait at the end of the fixed step: it stays while the body lives, past the
// accelerator, and goes with the body.
TEST_F(Accelerators, TheWatchEndsWithTheBodyAndOutlivesNothing) {
    Rigidbody2D* body = DragBody(1.0f, 1.0f);
    const auto watches = [] {
        return engine::Scheduler::Main().PendingCount(engine::PlayerLoopTiming::LastFixedUpdate);
    };
    const std::size_t before = watches();
    {
        Accelerator gone(*body);
        gone.AccelByEachFrame(0.0f, 1.0f);
        EXPECT_EQ(watches(), before + 1);
    }
    Frame();  // the watch keeps its state, not the accelerator
    Frame();
    EXPECT_EQ(watches(), before + 1) << "the watch outlives the accelerator";
    engine::Destroy(body->gameObject());
    Frame();
    EXPECT_EQ(watches(), before) << "the watch ends with the body";
    Frame();
    EXPECT_EQ(watches(), before);
}

}  // namespace
