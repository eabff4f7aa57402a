/*
 * Pins down how a Rigidbody2D trades state with its transform: a step writes the body's motion out
 * to the transform, and a transform moved between steps carries the body along. The tests
 * typically build a gravity-free ball, set a velocity or force, run frames and compare with values
 * worked out from a 1/60 s step. Others cover what colliders take from transforms and bodies, and
 * the refusal of bad values. Destruction and the transform's update wait for a frame, so where a
 * Frame call stands between two checks is part of the test.
 */
#include <array>
#include <string>

#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/loop/Time.h"

using namespace engine;

namespace {

// The expected values rely on one Frame advancing physics by exactly this much, so a speed of 6
// means 0.1 units a frame.
constexpr float kStep = 1.0f / 60.0f;

class RigidbodyTest : public physicstest::PhysicsTest {
  protected:
    // With the default gravity scale of 0 a ball keeps the velocity a test gives it, which keeps
    // the expected positions simple products of speed and time.
    Rigidbody2D* Ball(Vector2 at = Vector2::zero, float gravityScale = 0.0f) {
        GameObject* object = Place("ball", at);
        Rigidbody2D* body = Body(object, RigidbodyType2D::Dynamic, gravityScale);
        Circle(object, 0.5f);
        return body;
    }
};

}  // namespace

TEST_F(RigidbodyTest, TheBodyMovesItsTransformAndKeepsItsDepth) {
    Rigidbody2D* body = Ball({1.0f, 2.0f});
    body->transform()->SetPosition(Vector3(1.0f, 2.0f, 7.0f));
    body->SetVelocity({6.0f, -3.0f});
    // Ten steps are 1/6 s, so x goes 1 + 6/6 = 2 and y goes 2 - 3/6 = 1.5. The depth of 7 takes no
    // part in the 2D motion and must come back exactly.
    Frames(10);
    const Vector3 at = body->transform()->position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_EQ(at.z, 7.0f);
    EXPECT_TRUE(body->position().Equals(Vector2(at.x, at.y)));
}

TEST_F(RigidbodyTest, ATransformMovedBetweenStepsCarriesTheBody) {
    Rigidbody2D* body = Ball();
    body->SetVelocity({6.0f, 0.0f});
    Frame();
    body->transform()->SetPosition(Vector3(-5.0f, 3.0f, 0.0f));
    // The step starts from the moved transform and then adds one step of velocity: -5 + 6/60 =
    // -4.9. If the body overwrote the transform instead, x would be about 0.2.
    Frame();
    EXPECT_NEAR(body->position().x, -4.9f, 1e-4f);
    EXPECT_NEAR(body->position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 6.0f, 1e-4f) << "the move keeps the velocity";
}

TEST_F(RigidbodyTest, SettingThePositionMovesTheBodyAtOnceAndTheTransformAfterTheStep) {
    Rigidbody2D* body = Ball();
    body->SetPosition({4.0f, 0.0f});
    EXPECT_TRUE(body->position().Equals({4.0f, 0.0f}));
    // The transform still shows the old place, since only a step copies the body's position to it.
    EXPECT_EQ(body->transform()->position().x, 0.0f);
    std::array<Collider2D*, 1> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({4.0f, 0.0f}, 0.1f, buffer), 1) << "queries see it";
    Frame();
    EXPECT_EQ(body->transform()->position().x, 4.0f);
}

TEST_F(RigidbodyTest, GravityTimesTheScaleAcceleratesDynamicBodiesOnly) {
    // A gravity of 10 gives round results over the 60 steps, which make one second: a scale of 0.5
    // ends at -5. The kinematic case has scale 1 and must still stay at 0.
    Physics2D::SetGravity({0.0f, -10.0f});
    struct Case {
        RigidbodyType2D type;
        float gravityScale;
        float velocityAfterOneSecond;
    };
    for (const Case& c :
         {Case{RigidbodyType2D::Dynamic, 1.0f, -10.0f}, Case{RigidbodyType2D::Dynamic, 0.5f, -5.0f},
          Case{RigidbodyType2D::Dynamic, 0.0f, 0.0f}, Case{RigidbodyType2D::Kinematic, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.gravityScale);
        Rigidbody2D* body = Ball();
        body->SetBodyType(c.type);
        body->SetGravityScale(c.gravityScale);
        Frames(60);
        EXPECT_NEAR(body->velocity().y, c.velocityAfterOneSecond, 1e-3f);
        // Each case puts its ball at the origin, so the old one has to be gone before the next is
        // placed or the two would collide. Destroy takes effect within the frame that follows.
        Destroy(body->gameObject());
        Frame();
    }
    EXPECT_TRUE(Physics2D::gravity().Equals({0.0f, -10.0f}));
}

TEST_F(RigidbodyTest, DragScalesTheVelocityOnceAStep) {
    Rigidbody2D* body = Ball();
    body->SetDrag(3.0f);
    body->SetVelocity({10.0f, 0.0f});
    Frame();
    // Damping divides the velocity by 1 + step * drag instead of subtracting from it. Here that is
    // 10 / 1.05, about 9.524, and a large drag can never turn the velocity round.
    EXPECT_FLOAT_EQ(body->velocity().x, 10.0f * (1.0f / (1.0f + kStep * 3.0f)));
}

TEST_F(RigidbodyTest, ImpulsesChangeTheVelocityAtOnceForcesOverTheNextStep) {
    Rigidbody2D* body = Ball();
    body->SetMass(2.0f);
    EXPECT_EQ(body->mass(), 2.0f);
    // An impulse is divided by the mass and applied at once, 4 / 2 = 2, with no step in between.
    body->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
    // Without a mode the push is a force that waits for the step: 120 / 2 / 60 = 1. The second
    // frame must leave it at 1; a force that was not cleared would make it 2.
    body->AddForce({0.0f, 120.0f});
    EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(body->velocity().y, 120.0f / 2.0f * kStep);
    Frame();
    EXPECT_FLOAT_EQ(body->velocity().y, 1.0f) << "forces last one step";
}

TEST_F(RigidbodyTest, RelativeForcesTurnWithTheBody) {
    Rigidbody2D* body = Ball();
    body->SetRotation(90.0f);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-4f);
    // The body's own x axis points along world +y after the quarter turn, so the whole impulse
    // must land in y.
    body->AddRelativeForce({1.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-6f);
}

TEST_F(RigidbodyTest, ABodyTurnsItsTransformAboutZAndKeepsAMirroring) {
    Rigidbody2D* body = Ball();
    // Mirrored about the vertical axis, as sprites facing left are.
    body->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The default angular drag of 0.05 would slow the spin, and 60 steps at 90 degrees per second
    // would fall short of a quarter turn.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    Frames(60);
    const Vector3 right = body->transform()->TransformDirection(Vector3::right);
    // The mirrored x axis (-1, 0) turned a quarter counter-clockwise.
    EXPECT_NEAR(right.x, 0.0f, 1e-3f);
    // The sign is what shows the mirroring: an unmirrored right axis turned by the same quarter
    // would give +1.
    EXPECT_NEAR(right.y, -1.0f, 1e-3f);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldAgainstVelocityAndPushes) {
    Rigidbody2D* body = Ball();
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity({5.0f, 5.0f});
    body->SetAngularVelocity(90.0f);
    // Six steps at 5 units per second give 0.5 in y, the one axis left free. The frozen values are
    // compared exactly, as no drift at all is allowed.
    Frames(6);
    EXPECT_EQ(body->position().x, 0.0f);
    EXPECT_NEAR(body->position().y, 0.5f, 1e-4f);
    EXPECT_EQ(body->rotation(), 0.0f);

    // A pusher from the left cannot move it sideways.
    GameObject* pusher = Place("pusher", {-1.2f, 0.5f});
    Body(pusher)->SetVelocity({3.0f, 0.0f});
    Circle(pusher, 0.5f);
    Frames(30);
    EXPECT_EQ(body->position().x, 0.0f);
}

TEST_F(RigidbodyTest, MovePositionArrivesInOneStepAndRestoresTheVelocity) {
    Rigidbody2D* body = Ball();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({1.0f, 0.0f});
    // Covering 1.5 units in one step takes 90 units per second, yet the velocity reads 1 again
    // afterwards. The second frame then adds only 1/60, which shows that the move's speed did not
    // linger.
    body->MovePosition({1.5f, 0.5f});
    Frame();
    EXPECT_NEAR(body->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->position().y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
    Frame();
    EXPECT_NEAR(body->position().x, 1.5f + kStep, 1e-4f);
}

// A dynamic body with drag and gravity arrives too: the move asks for the velocity that the step's
// damping and gravity leave at the one that takes it there.
TEST_F(RigidbodyTest, MovePositionArrivesInOneStepOnADynamicBodyWithDragAndGravity) {
    Rigidbody2D* body = Ball();
    // On a kinematic body drag and gravity would have no effect, and the test would pass without
    // checking the compensation.
    ASSERT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
    body->SetDrag(5.0f);
    body->SetGravityScale(1.0f);
    body->MovePosition({1.5f, 0.5f});
    Frame();
    EXPECT_NEAR(body->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->position().y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "its velocity before the move";
}

TEST_F(RigidbodyTest, CollidersFollowTheirTransformsScale) {
    GameObject* object = Place("grows", Vector2::zero);
    Circle(object, 0.5f);
    std::array<Collider2D*, 1> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0.0f}, 0.01f, buffer), 0);
    // The radius becomes 0.5 * 2 = 1, and the circle stays round, so 0.9 is covered on the y axis
    // too although that axis has scale 1.
    object->transform()->SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0.0f}, 0.01f, buffer), 1) << "the larger axis scales a circle";
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.9f}, 0.01f, buffer), 1);
    object->transform()->SetLocalScale(Vector3::zero);
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.01f, buffer), 0) << "a zero scale has no shape";
}

TEST_F(RigidbodyTest, AChildColliderSitsWhereItsTransformIsOnTheBody) {
    Rigidbody2D* body = Ball();
    // The arm has no body of its own, so its box belongs to the body found on its parent.
    GameObject* arm = GameObject::Create("arm", body->transform());
    arm->transform()->SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    auto* box = Box(arm, {0.5f, 0.5f});
    box->SetOffset({0.0f, 1.0f});
    EXPECT_EQ(box->attachedRigidbody(), body);
    body->SetRotation(90.0f);
    body->SetAngularVelocity(0.0f);
    std::array<Collider2D*, 2> buffer{};
    // Turned a quarter: the arm at (0, 2), its offset box at (-1, 2).
    EXPECT_EQ(Physics2D::OverlapCircle({-1.0f, 2.0f}, 0.05f, buffer), 1);
    EXPECT_EQ(buffer[0], box);
    // The query before this frame checks the collider as placed by the body alone. The frame lets
    // the arm's transform be checked too, and shows that the step leaves the box where it was.
    Frame();
    EXPECT_NEAR(arm->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapCircle({-1.0f, 2.0f}, 0.05f, buffer), 1);
}

TEST_F(RigidbodyTest, ABodyAddedLaterTakesOverTheObjectsColliders) {
    GameObject* object = Place("late", Vector2::zero);
    auto* circle = Circle(object, 0.5f);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    Rigidbody2D* body = Body(object);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    // This speed is one unit a step, so the circle's centre can be read off the number of steps
    // that moved it.
    body->SetVelocity({60.0f, 0.0f});
    Frame();
    std::array<Collider2D*, 1> buffer{};
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0.0f}, 0.05f, buffer), 1);
    // Destruction comes after the step of the next frame, which still carries the circle from 1 to
    // 2. The extra frame below shows that it then stays at 2.
    Destroy(body);
    Frame();  // its last step still moves it
    EXPECT_EQ(circle->attachedRigidbody(), nullptr) << "without the body it is static again";
    EXPECT_TRUE(circle->isSimulated());
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.05f, buffer), 1);
}

TEST_F(RigidbodyTest, ABodyOutOfTheSimulationKeepsItsStateAndFollowsItsTransformWhenBack) {
    Rigidbody2D* body = Ball();
    body->SetVelocity({6.0f, 0.0f});
    // Five simulated frames would add 0.5 to x. The result of 0.1 comes from the single frame
    // after reactivation, so the velocity was kept and no time was made up.
    body->gameObject()->SetActive(false);
    Frames(5);
    body->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    body->gameObject()->SetActive(true);
    Frame();
    EXPECT_NEAR(body->position().x, 0.1f, 1e-4f);
    EXPECT_NEAR(body->position().y, 3.0f, 1e-4f);
    body->SetEnabled(false);
    Frame();
    EXPECT_NEAR(body->position().x, 0.1f, 1e-4f) << "not simulated while disabled";
}

TEST_F(RigidbodyTest, ValuesThatAreNotFiniteAreRefusedAndATransformThatIsNotIsNotFollowed) {
    testsupport::LogCapture log({"not finite"});
    Rigidbody2D* body = Ball({1.0f, 1.0f});
    body->SetVelocity({NAN, 0.0f});
    body->SetPosition({INFINITY, 0.0f});
    body->SetRotation(NAN);
    body->MovePosition({0.0f, NAN});
    body->SetAngularVelocity(INFINITY);
    body->AddForce({NAN, NAN}, ForceMode2D::Impulse);
    // One error for each of the six refused calls above.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 6u);
    EXPECT_TRUE(body->velocity().Equals(Vector2::zero));

    body->SetVelocity({6.0f, 0.0f});
    body->transform()->SetPosition(Vector3(NAN, 0.0f, 0.0f));
    // Three steps add 0.3 to the old x of 1, while the transform that cannot be followed adds one
    // error, not three.
    Frames(3);
    EXPECT_EQ(log.OfType(LogType::Error).size(), 7u) << "reported once";
    EXPECT_NEAR(body->position().x, 1.3f, 1e-4f) << "the body goes on from where it was";
    body->transform()->SetPosition(Vector3(5.0f, 5.0f, 0.0f));
    Frame();
    EXPECT_NEAR(body->position().x, 5.1f, 1e-4f);

    std::array<Collider2D*, 1> buffer{};
    EXPECT_FALSE(Physics2D::Raycast({NAN, 0.0f}, {1.0f, 0.0f}));
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, {NAN, 1.0f}));
    // The centre lies on the ball, so only the radius can be the reason for finding nothing. The
    // last box query does the same with its angle.
    EXPECT_EQ(Physics2D::OverlapCircle({5.1f, 5.0f}, NAN, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapBox({INFINITY, 0.0f}, {1.0f, 1.0f}, 0.0f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapBox({5.1f, 5.0f}, {1.0f, 1.0f}, NAN, buffer), 0);
}

TEST_F(RigidbodyTest, BadValuesAreRefusedAndTheOldOnesKept) {
    testsupport::LogCapture log({"refused"});
    Rigidbody2D* body = Ball();
    body->SetMass(0.0f);
    body->SetMass(NAN);
    body->SetDrag(-1.0f);
    body->SetAngularDrag(INFINITY);
    body->SetGravityScale(NAN);
    auto* circle = body->GetComponent<CircleCollider2D>();
    circle->SetRadius(-0.5f);
    Box(body->gameObject(), {1.0f, 1.0f})->SetSize({-1.0f, 1.0f});
    // These are the values from before the refused calls: defaults, except for the gravity scale
    // and radius that Ball sets. Seven bad calls, two of them for the mass, make seven errors.
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(body->angularDrag(), 0.05f);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(log.OfType(LogType::Error).size(), 7u);
}
