/*
 * Drops a ball onto a floor and checks which contact events both objects get, in what order and
 * with what details. SetUp builds the pair with one probe each, both writing to one journal, so an
 * entry's place also tells which side was called first. The tests then change only the material or
 * a trigger flag, run frames and read the journal, the ball's position and its velocity.
 */
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using Entries = std::vector<std::string>;

namespace {

// A solid ball above a solid floor (its top at y = 0), falling at 6 units/s without gravity.
class CollisionTest : public physicstest::PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        floor = Place("floor", {0.0f, -0.5f});
        Box(floor, {10.0f, 1.0f});
        floor->AddComponent<ContactProbe>(&journal, "floor");
        // The ball's lower edge starts 0.8 - 0.25 = 0.55 above the floor, so at 6 units/s it lands
        // after about 0.09 s.
        ball = Place("ball", {0.0f, 0.8f});
        ballBody = Body(ball);
        ballBody->SetVelocity({0.0f, -6.0f});
        Circle(ball, 0.25f);
        ball->AddComponent<ContactProbe>(&journal, "ball");
    }

    ContactJournal journal;
    GameObject* floor = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
};

}  // namespace

TEST_F(CollisionTest, SolidCollidersGiveCollisionEnterAndExitWithTheFirstContact) {
    // Fully elastic: the ball bounces straight back up.
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(PhysicsMaterial2D{0.0f, 1.0f});
    Frames(14);
    ASSERT_EQ(journal.entries.size(), 4u);
    // The frame number has one digit here, so substr(2) cuts it and the space; an event in frame
    // 10 or later would keep a leading space and not match.
    EXPECT_EQ(journal.entries[0].substr(2), "floor.CollisionEnter(ball)");
    EXPECT_EQ(journal.entries[1].substr(2), "ball.CollisionEnter(floor)");
    EXPECT_EQ(journal.entries[2].substr(2), "floor.CollisionExit(ball)");
    EXPECT_EQ(journal.entries[3].substr(2), "ball.CollisionExit(floor)");

    // Only collision events were recorded, so collisions runs parallel to entries: 0 is the
    // floor's enter, 1 the ball's enter, 3 the ball's exit.
    const Collision2D& onFloor = journal.collisions[0];
    const Collision2D& onBall = journal.collisions[1];
    // collider and rigidbody name the other side, otherCollider and otherRigidbody the receiver's
    // own; the floor has no body, hence the null below.
    EXPECT_EQ(onBall.collider, floor->GetComponent<BoxCollider2D>());
    EXPECT_EQ(onBall.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_EQ(onBall.otherRigidbody, ballBody);
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onFloor.rigidbody, ballBody);
    // The velocities before the impact; normals point from the other side to the receiver.
    EXPECT_NEAR(onBall.relativeVelocity.y, -6.0f, 1e-4f);
    EXPECT_NEAR(onFloor.relativeVelocity.y, 6.0f, 1e-4f);
    ASSERT_GE(onBall.contactCount, 1);
    EXPECT_NEAR(onBall.contacts[0].normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(onFloor.contacts[0].normal.y, -1.0f, 1e-5f);
    EXPECT_NEAR(onBall.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_EQ(journal.collisions[3].contactCount, 0) << "an exit has no contacts";

    EXPECT_NEAR(ballBody->velocity().y, 6.0f, 0.1f) << "bounced back at the same speed";
    EXPECT_GT(ball->transform()->position().y, 0.8f);
}

TEST_F(CollisionTest, AWithoutBouncinessTheBallComesToRestOnTheFloor) {
    Frames(20);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ballBody->velocity().y, 0.0f, 1e-3f);
}

TEST_F(CollisionTest, ATriggerOnEitherSideGivesTriggerEventsAndNoPush) {
    floor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Frames(20);
    ASSERT_GE(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].substr(2), "floor.TriggerEnter(ball)");
    EXPECT_TRUE(journal.collisions.empty());
    EXPECT_LT(ball->transform()->position().y, -0.5f) << "the ball passes through";
}

TEST_F(CollisionTest, TurningASolidContactIntoATriggerEndsOneKindAndStartsTheOther) {
    Frames(20);
    journal.Clear();
    ball->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    Frame();
    // Compared unsorted: both exits must come before the first enter, all within the one frame
    // that follows the 20.
    EXPECT_EQ(journal.entries, (Entries{
                                   "21 floor.CollisionExit(ball)",
                                   "21 ball.CollisionExit(floor)",
                                   "21 floor.TriggerEnter(ball)",
                                   "21 ball.TriggerEnter(floor)",
                               }));
}
