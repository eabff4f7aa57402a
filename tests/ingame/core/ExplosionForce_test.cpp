// The explosion push on real Box2D bodies, and the vector predicates.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics2d/PhysicsFixture.h"
#include "ingame/core/Rigidbody2DExtensions.h"
#include "ingame/core/Vector3Extensions.h"

using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

namespace {

class ExplosionForce : public physicstest::PhysicsTest {
  protected:
    // A unit-mass body at `at`, pushed with an impulse (the velocity shows it at once).
    Vector2 VelocityAfterPush(Vector2 at, float upwards = 0.0f) {
        engine::GameObject* object = Place("Body", at);
        Rigidbody2D* body = Body(object);
        body->SetMass(1.0f);
        Frame();
        Rigidbody2DExtensions::AddExplosionForce(*body, 4.0f, Vector2(0, 0), 2.0f, upwards,
                                                 engine::ForceMode2D::Impulse);
        return body->velocity();
    }
};

TEST_F(ExplosionForce, FallsOffLinearlyToTheRadius) {
    struct Case {
        Vector2 at;
        float upwards;
        Vector2 velocity;
    };
    const Case cases[] = {
        {{1, 0}, 0, {2, 0}},                // half the radius: half the force
        {{0, -0.5f}, 0, {0, -3}},           // a quarter of the radius
        {{2, 0}, 0, {0, 0}},                // at the radius
        {{0, 5}, 0, {0, 0}},                // beyond it
        {{0, 0}, 0, {0, 0}},                // at the centre: no direction
        {{1, 0}, 1, {1.41421f, 1.41421f}},  // lifted: the same force, turned up
    };
    for (const Case& c : cases) {
        const Vector2 velocity = VelocityAfterPush(c.at, c.upwards);
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ExplosionForce, TheVectorFormPushesWithAForceOverTheStep) {
    engine::GameObject* object = Place("Body", {1, 0});
    Rigidbody2D* body = Body(object);
    body->SetMass(1.0f);
    Frame();
    Rigidbody2DExtensions::AddExplosionForce(*body, 60.0f, Vector3(0, 0, 9), 2.0f);
    Frame();
    EXPECT_NEAR(body->velocity().x, 30.0f * engine::Time::fixedDeltaTime(), 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
}

TEST(Vector3Extensions, FacingAndMovement) {
    EXPECT_TRUE(Vector3Extensions::IsLeft(Vector3(1, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::IsLeft(Vector3(-1, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::IsLeft(Vector3(0, 0, 0)));
    EXPECT_TRUE(Vector3Extensions::IsMove(Vector3(0.0001f, 0, 0)));
    EXPECT_FALSE(Vector3Extensions::IsMove(Vector3(0, 0, 0)));
}

}  // namespace
