// Bodies whose colliders are all triggers move outside Box2D's step, and trigger pieces stay out
// of Box2D's contacts: the motion must be Box2D's to the last bit, queries must still find the
// triggers, and a body that gains or loses a solid collider moves between the two.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "ContactProbe.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;

namespace {

class TriggerBodyTest : public physicstest::PhysicsTest {};

// One starting state and load, given alike to the component and to a plain Box2D body, so that a
// difference can only come from how the engine moves its body.
struct MotionCase {
    std::string name;
    RigidbodyType2D type;
    float gravityScale;
    float drag;
    float angularDrag;
    Vector2 velocity;
    float angularVelocity;  // degrees per second
    Vector2 force;          // added before every step
    Vector2 offset;         // of the trigger circle (the centre of mass moves off the origin)
};

}  // namespace

TEST_F(TriggerBodyTest, ATriggerOnlyBodyMovesExactlyAsInAPlainBox2DWorld) {
    // The third case reaches Box2D's limits for a single step, 2 units and a quarter turn. Its
    // speed of about 206 makes 3.4 units a step and 6000 degrees per second make 100 degrees, so
    // the engine has to cut both back just as Box2D does. The kinematic case carries gravity and
    // drag that must have no effect.
    const MotionCase cases[] = {
        {"falling, dragged and turning about an offset centre",
         RigidbodyType2D::Dynamic,
         1.0f,
         0.5f,
         0.2f,
         {3.0f, 1.0f},
         90.0f,
         {0.0f, 0.0f},
         {0.3f, 0.1f}},
        {"pushed by a force every step",
         RigidbodyType2D::Dynamic,
         0.0f,
         0.0f,
         0.05f,
         {0.0f, 0.0f},
         0.0f,
         {4.0f, -2.0f},
         {0.0f, 0.0f}},
        {"faster than 2 units a step, turning faster than a quarter turn",
         RigidbodyType2D::Dynamic,
         0.0f,
         0.0f,
         0.0f,
         {200.0f, -50.0f},
         6000.0f,
         {0.0f, 0.0f},
         {0.2f, 0.0f}},
        {"kinematic",
         RigidbodyType2D::Kinematic,
         1.0f,
         0.3f,
         0.3f,
         {-2.0f, 5.0f},
         -45.0f,
         {0.0f, 0.0f},
         {0.1f, -0.2f}},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Place("mover", {1.0f, 2.0f});
        Rigidbody2D* body = Body(object, c.type, c.gravityScale);
        body->SetMass(2.0f);
        body->SetDrag(c.drag);
        body->SetAngularDrag(c.angularDrag);
        body->SetVelocity(c.velocity);
        body->SetAngularVelocity(c.angularVelocity);
        Circle(object, 0.2f, true)->SetOffset(c.offset);

        // The same body with a sensor fixture, its mass set as the component sets it.
        b2World world(b2Vec2(0.0f, -9.81f));
        // A sleeping body would no longer be moved, so neither body may rest.
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        b2BodyDef def;
        def.type = c.type == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
        def.position.Set(1.0f, 2.0f);
        def.gravityScale = c.gravityScale;
        def.linearDamping = c.drag;
        def.angularDamping = c.angularDrag;
        def.linearVelocity.Set(c.velocity.x, c.velocity.y);
        def.angularVelocity = c.angularVelocity * Mathf::Deg2Rad;
        b2Body* reference = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_p.Set(c.offset.x, c.offset.y);
        circle.m_radius = 0.2f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // The density must not be zero: Box2D leaves such fixtures out of the mass data, and the
        // centre of mass would stay at the origin instead of the offset.
        fixture.density = 1.0f;
        fixture.isSensor = true;
        reference->CreateFixture(&fixture);
        // A kinematic body has mass 0 in Box2D, so the scaling below would divide by zero.
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            reference->GetMassData(&mass);
            // The inertia grows by the same factor as the mass, here 2 / (pi * 0.04), about 15.9.
            // It must be scaled before mass.mass is overwritten, as the factor is taken from the
            // old mass.
            mass.I *= 2.0f / mass.mass;
            mass.mass = 2.0f;
            reference->SetMassData(&mass);
        }

        for (int step = 0; step < 90; ++step) {
            // Both worlds clear forces after a step, so the push is added again each time.
            body->AddForce(c.force);
            reference->ApplyForceToCenter(b2Vec2(c.force.x, c.force.y), true);
            Frame();
            world.Step(1.0f / 60.0f, 8, 3);
            // The comparison is exact on purpose: a different order of float operations already
            // counts as a failure. ASSERT stops at the first step that differs, as the later ones
            // would only repeat it.
            ASSERT_EQ(body->position().x, reference->GetPosition().x) << "step " << step;
            ASSERT_EQ(body->position().y, reference->GetPosition().y) << "step " << step;
            ASSERT_EQ(body->rotation(), reference->GetAngle() * Mathf::Rad2Deg) << "step " << step;
            ASSERT_EQ(body->velocity().x, reference->GetLinearVelocity().x) << "step " << step;
        }
        Destroy(object);
        Frame();
    }
}

TEST_F(TriggerBodyTest, QueriesFindTriggersWhereTheirBodiesAreNow) {
    GameObject* object = Place("mover", {0.0f, 0.0f});
    Rigidbody2D* body = Body(object);
    // One unit a step, so after the first frame the circle has left the origin completely and
    // covers x 0.75 to 1.25.
    body->SetVelocity({60.0f, 0.0f});
    auto* trigger = Circle(object, 0.25f, true);
    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f, buffer), 1) << "before the first step";
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0.0f}, 0.1f, buffer), 1) << "where the step left it";
    EXPECT_EQ(buffer[0], trigger);
    // The box's centre lies outside the circle, whose edge is at 1.25, so only the extent of the
    // box can make this hit.
    EXPECT_EQ(Physics2D::OverlapBox({1.3f, 0.0f}, {0.2f, 0.2f}, 0.0f, buffer), 1);
    body->SetPosition({5.0f, 5.0f});
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 5.0f}, 0.1f, buffer), 1) << "moved by its body at once";
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0.0f}, 0.1f, buffer), 0);

    const RaycastHit2D hit = Physics2D::Raycast({0.0f, 5.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, trigger);
    // The ray meets the near edge of the circle: 5 - 0.25 = 4.75.
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    // The start is 0.1 from the centre of a circle of radius 0.25, so the hit is at distance 0 and
    // not at the far edge.
    const RaycastHit2D inside = Physics2D::Raycast({5.1f, 5.0f}, {0.0f, 1.0f});
    EXPECT_EQ(inside.collider, trigger) << "a ray that starts inside a trigger";
    EXPECT_EQ(inside.distance, 0.0f);
    // A solid collider in front of the trigger is the closer hit.
    Box(Place("wall", {3.0f, 5.0f}), {0.5f, 2.0f});
    EXPECT_EQ(Physics2D::Raycast({0.0f, 5.0f}, {1.0f, 0.0f}).collider->name(), "wall");
    // No frame runs before the query, so disabling has to take the trigger out of queries at once.
    trigger->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 5.0f}, 0.1f, buffer), 0);
}

TEST_F(TriggerBodyTest, ABodyThatGainsASolidColliderCollidesAndOneThatLosesItPassesThrough) {
    ContactJournal journal;
    GameObject* floor = Place("floor", {0.0f, -0.5f});
    Box(floor, {10.0f, 1.0f});
    floor->AddComponent<ContactProbe>(&journal, "floor");
    GameObject* ball = Place("ball", {0.0f, 3.0f});
    Rigidbody2D* body = Body(ball);
    // At 0.1 units a step the ball is at y = 2.8 when the solid collider is added, well clear of
    // the floor's top at 0.
    body->SetVelocity({0.0f, -6.0f});
    Circle(ball, 0.6f, true);
    Frames(2);
    const float speed = body->velocity().y;
    auto* solid = Circle(ball, 0.25f);
    EXPECT_EQ(body->velocity().y, speed) << "the body keeps its motion";
    // Reaching rest takes 2.55 units and 40 steps allow 4. The ball stops at 0.25, the radius of
    // the solid circle; the larger trigger reaches into the floor without holding it up.
    Frames(40);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f) << "it rests on the floor";
    // Entries start with the step number, so only their end is compared. A count of one also shows
    // that the contact was not broken and begun again after the landing.
    EXPECT_EQ(std::count_if(journal.entries.begin(), journal.entries.end(),
                            [](const std::string& e) { return e.ends_with(" floor.CollisionEnter(ball)"); }),
              1)
        << testing::PrintToString(journal.entries);
    Destroy(solid);
    Frame();  // destroyed at the end of the frame
    // Resting on the floor took the speed away, so it is set again. From 0.25 the body now falls 4
    // units, far enough for the trigger's upper edge to clear the floor's underside at -1.
    body->SetVelocity({0.0f, -6.0f});
    Frames(40);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "a trigger alone passes through";
    // Cutting at the first space drops the step number, which does not matter here.
    EXPECT_EQ(journal.entries.back().substr(journal.entries.back().find(' ')), " floor.TriggerExit(ball)");
}
