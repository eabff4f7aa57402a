/*
 * Pins down which trigger events are delivered, to whom, in what order and in which step.
 * ContactProbe components on both objects write into one journal, as the step number, the probe's
 * name, the event and the other collider's object, and the tests compare the whole journal so that
 * extra events fail too. A probe's actions let a test disable, destroy or throw in the middle of
 * delivery. Pairs ended by disabling or deactivating give their Exit at the next step, while
 * destruction gives it during the destruction itself, at the end of the frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using Entries = std::vector<std::string>;

namespace {

// A static 1x1 box at the origin and a trigger circle (radius 0.25) on a gravity-free dynamic
// body at x = -2 flying right at 0.5 units a step. It overlaps the box after steps 3, 4 and 5.
class TriggerTest : public physicstest::PhysicsTest {
  protected:
    // The order of creation matters: the side with the older collider is told first, so the wall
    // comes before the bullet in the expected entries.
    void SetUp() override {
        PhysicsTest::SetUp();
        wall = Place("wall", {0.0f, 0.0f});
        wallBox = Box(wall, {1.0f, 1.0f});
        wallProbe = wall->AddComponent<ContactProbe>(&journal, "wall");
        bullet = Place("bullet", {-2.0f, 0.0f});
        bulletBody = Body(bullet);
        bulletBody->SetVelocity({30.0f, 0.0f});
        bulletCircle = Circle(bullet, 0.25f, true);
        bulletProbe = bullet->AddComponent<ContactProbe>(&journal, "bullet");
    }

    // Both probes write here, so the order of the entries is the order in which handlers ran
    // across the two objects.
    ContactJournal journal;
    // These are plain pointers that do not keep their objects alive. After a test destroys one and
    // runs the frame, it must not be used again.
    GameObject* wall = nullptr;
    BoxCollider2D* wallBox = nullptr;
    ContactProbe* wallProbe = nullptr;
    GameObject* bullet = nullptr;
    Rigidbody2D* bulletBody = nullptr;
    CircleCollider2D* bulletCircle = nullptr;
    ContactProbe* bulletProbe = nullptr;
};

// Resumes once per fixed step and stops after count entries. The list is held by pointer, so it
// has to outlive the task.
Task<void> MarkLastFixedUpdates(Entries* order, int count) {
    for (int i = 0; i < count; ++i) {
        co_await Yield(PlayerLoopTiming::LastFixedUpdate);
        order->push_back("LastFixedUpdate");
    }
}

}  // namespace

TEST_F(TriggerTest, EnterThenStayEachStepThenExitWhenTheOverlapEnds) {
    // A step finds contacts from where the previous one left the bodies. The bullet is at x = -0.5
    // after step 3, which gives the Enter in step 4. It is at 1.0 after step 6, its edge at 0.75
    // and clear of the box's 0.5, which gives the Exit in step 7.
    Frames(8);
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(wall)",
                                   "5 wall.TriggerStay(bullet)",
                                   "5 bullet.TriggerStay(wall)",
                                   "6 wall.TriggerStay(bullet)",
                                   "6 bullet.TriggerStay(wall)",
                                   "7 wall.TriggerExit(bullet)",
                                   "7 bullet.TriggerExit(wall)",
                               }));
}

TEST_F(TriggerTest, EventsComeInsideTheFixedStepAfterFixedUpdateAndTheBodiesHaveMoved) {
    // Marks the loop points of the step around the physics.
    struct Marker : Behaviour {
        Entries* out;
        explicit Marker(Entries* out) : out(out) {}
        void FixedUpdate() override { out->push_back("FixedUpdate"); }
        void Update() override { out->push_back("Update"); }
    };
    Entries order;
    wall->AddComponent<Marker>(&order);
    float seenX = 0.0f;
    // The position is read inside the handler, since after the frame it could no longer tell
    // whether the transform was written before or after the events.
    bulletProbe->actions["TriggerEnter"] = [&](Collider2D&) {
        order.push_back("TriggerEnter");
        seenX = bullet->transform()->position().x;
    };
    Task<void> lastFixed = MarkLastFixedUpdates(&order, 4);
    Frames(4);
    ASSERT_GE(order.size(), 4u);
    // Only step 4 has an Enter, so the last four entries, those of the fourth frame, are enough.
    EXPECT_EQ(Entries(order.end() - 4, order.end()),
              (Entries{"FixedUpdate", "TriggerEnter", "LastFixedUpdate", "Update"}));
    EXPECT_FLOAT_EQ(seenX, 0.0f) << "the Transform already shows step 4's position";
}

TEST_F(TriggerTest, HandlersOnTheBodysObjectHearTheCollidersOfItsChildren) {
    // The circle moves to a child; the body stays on the parent.
    Destroy(bulletCircle);
    GameObject* child = GameObject::Create("bulletChild", bullet->transform());
    Circle(child, 0.25f, true);
    child->AddComponent<ContactProbe>(&journal, "child");
    Frames(4);
    EXPECT_EQ(child->GetComponent<CircleCollider2D>()->attachedRigidbody(), bulletBody);
    // The wall is told the name of the collider's own object, not that of the body. On the other
    // side the child hears first, then the object that holds the body.
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bulletChild)",
                                   "4 child.TriggerEnter(wall)",
                                   "4 bullet.TriggerEnter(wall)",
                               }));
}

TEST_F(TriggerTest, ADisabledBehaviourStillHearsContacts) {
    // Disabled before the contact begins, so even the Enter goes to a disabled behaviour.
    wallProbe->SetEnabled(false);
    Frames(4);
    EXPECT_EQ(journal.entries, (Entries{"4 wall.TriggerEnter(bullet)", "4 bullet.TriggerEnter(wall)"}));
}

TEST_F(TriggerTest, ADisabledColliderEndsItsContactsWithAnExitAtTheNextStep) {
    Frames(4);
    journal.Clear();
    // The pair is touching after step 4 and is ended outside a step, so the Exit waits for step 5.
    // The second frame checks that nothing follows it.
    wallBox->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(journal.entries, (Entries{"5 wall.TriggerExit(bullet)", "5 bullet.TriggerExit(wall)"}));
    EXPECT_FALSE(wallBox->isSimulated());
}

TEST_F(TriggerTest, ADeactivatedObjectHearsNothingButTheOtherSideHearsItsExit) {
    Frames(4);
    journal.Clear();
    // Unlike a disabled collider, an inactive object is not told of the end of its own contact.
    wall->SetActive(false);
    Frames(2);
    EXPECT_EQ(journal.entries, (Entries{"5 bullet.TriggerExit(wall)"}));
}

// The pool's case: an object put away (its pairs ended, their Exits owed) and destroyed before the
// next step lets go of its pairs at its destruction; the other side hears the Exit once.
TEST_F(TriggerTest, AnObjectDeactivatedThenDestroyedBeforeTheNextStepLetsGoOfItsContacts) {
    Frames(4);
    journal.Clear();
    // The wait moves the put-away to the Update of the next frame, after that frame's fixed step.
    // Deactivation and destruction then both fall between steps 5 and 6.
    auto putAway = [](GameObject* object) -> Task<void> {
        co_await Yield(PlayerLoopTiming::Update);
        object->SetActive(false);
        Destroy(object);
    };
    Task<void> away = putAway(wall);
    // The Exit carries the number 5, so it was delivered in the first frame and did not wait for
    // step 6. The second frame would show an Exit given twice.
    Frames(2);
    EXPECT_TRUE(away.IsCompleted());
    // Step 5 ran before the put-away; the Exit comes with the wall's destruction.
    EXPECT_EQ(journal.entries, (Entries{"5 wall.TriggerStay(bullet)", "5 bullet.TriggerStay(wall)",
                                        "5 bullet.TriggerExit(wall)"}));
    journal.Clear();
    // The bullet's own destruction must not find anything left of the pair that already ended.
    Destroy(bullet);
    Frame();
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(TriggerTest, LeavingAndComingBackBeforeTheNextStepGivesExitThenEnter) {
    // A pooled object returned and lent again in the same frame starts a new contact.
    Frames(4);
    journal.Clear();
    // The wall is active again before any step could see it gone. The old pair must not simply go
    // on with a Stay: it ends first, then a new one begins in the same step.
    wall->SetActive(false);
    wall->SetActive(true);
    Frame();
    EXPECT_EQ(journal.entries, (Entries{
                                   "5 wall.TriggerExit(bullet)",
                                   "5 bullet.TriggerExit(wall)",
                                   "5 wall.TriggerEnter(bullet)",
                                   "5 bullet.TriggerEnter(wall)",
                               }));
}

TEST_F(TriggerTest, ObjectsDestroyedFromACallbackAreSafeAndTheSurvivorHearsTheExit) {
    // The reference reads as null once the object is destroyed, which the raw wall pointer could
    // not show.
    ObjectRef<GameObject> wallRef(wall);
    // Destroying inside the handler does not take the wall away at once. Delivery of step 4
    // finishes, and the Exit follows at the end of the same frame, still numbered 4.
    bulletProbe->actions["TriggerEnter"] = [&](Collider2D& other) { Destroy(other.gameObject()); };
    Frames(4);
    EXPECT_EQ(wallRef, nullptr);
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(wall)",
                                   "4 bullet.TriggerExit(wall)",
                               }));
    journal.Clear();
    Frames(4);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(TriggerTest, AColliderDestroyedAloneDeliversItsExitDuringItsDestruction) {
    Frames(5);
    journal.Clear();
    // Step 6 runs before the box is taken away, so both sides hear a Stay and then the Exit in the
    // same frame.
    Destroy(wallBox);
    Frame();
    // The wall's object stays: its probe hears the Exit too.
    EXPECT_EQ(journal.entries, (Entries{
                                   "6 wall.TriggerStay(bullet)",
                                   "6 bullet.TriggerStay(wall)",
                                   "6 wall.TriggerExit(bullet)",
                                   "6 bullet.TriggerExit(wall)",
                               }));
    journal.Clear();
    Frames(3);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(TriggerTest, AnObjectDestroyingItselfInItsCallbackLetsTheStepFinish) {
    // The wall is told first and destroys itself before the bullet has heard the Enter. The bullet
    // must still get it, followed by the Exit.
    wallProbe->actions["TriggerEnter"] = [&](Collider2D&) { Destroy(wall); };
    Frames(6);
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(wall)",
                                   "4 bullet.TriggerExit(wall)",
                               }));
}

TEST_F(TriggerTest, EventsOfAStepAreDecidedWhenItEndsSoBothSidesOfAPairStayInStep) {
    // The wall's handler runs first and takes the bullet out: the bullet still hears this
    // step's Enter, and both hear the Exit at the next step.
    wallProbe->actions["TriggerEnter"] = [&](Collider2D&) { bulletCircle->SetEnabled(false); };
    Frames(6);
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(wall)",
                                   "5 wall.TriggerExit(bullet)",
                                   "5 bullet.TriggerExit(wall)",
                               }));
}

TEST_F(TriggerTest, AnEnterOfAPairThatEndedEarlierInTheCallbacksIsDroppedWithItsExit) {
    // Two walls meet the bullet in the same step; whichever hears it first takes it out.
    GameObject* second = Place("second", {0.0f, 0.0f});
    Box(second, {1.0f, 1.0f});
    auto* secondProbe = second->AddComponent<ContactProbe>(&journal, "second");
    std::string first;
    auto takeOut = [&](const std::string& who) {
        // The name is copied because the parameter refers to a temporary string that is gone once
        // takeOut returns, long before the handler runs.
        return [&, who](Collider2D&) {
            first = who;
            bulletCircle->SetEnabled(false);
        };
    };
    wallProbe->actions["TriggerEnter"] = takeOut("wall");
    secondProbe->actions["TriggerEnter"] = takeOut("second");
    Frames(6);
    ASSERT_FALSE(first.empty());
    // Which wall is told first is not fixed, so the expected entries are built from the recorded
    // name. The other pair had not been announced when the bullet's collider went, so it leaves
    // neither Enter nor Exit. An Exit without its Enter would be the failure here.
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 " + first + ".TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(" + first + ")",
                                   "5 " + first + ".TriggerExit(bullet)",
                                   "5 bullet.TriggerExit(" + first + ")",
                               }));
}

TEST_F(TriggerTest, DestroyingBothObjectsWhileTheyTouchIsSafe) {
    Frames(5);
    journal.Clear();
    Destroy(wall);
    Destroy(bullet);
    Frame();
    // The wall goes first: the bullet, still there, hears its Exit; nothing reaches the wall.
    EXPECT_EQ(journal.entries, (Entries{
                                   "6 wall.TriggerStay(bullet)",
                                   "6 bullet.TriggerStay(wall)",
                                   "6 bullet.TriggerExit(wall)",
                               }));
    journal.Clear();
    Frames(2);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(TriggerTest, AHandlerThatThrowsIsLoggedAndTheOtherSideStillHears) {
    testsupport::LogCapture log({"handler failed"});
    // The wall's entry is still expected, as the probe records an event before it runs the action.
    // The exception must not reach the bullet's delivery or the test.
    wallProbe->actions["TriggerEnter"] = [](Collider2D&) { throw std::runtime_error("handler failed"); };
    Frames(4);
    EXPECT_EQ(journal.entries, (Entries{"4 wall.TriggerEnter(bullet)", "4 bullet.TriggerEnter(wall)"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "handler failed"));
}

TEST_F(TriggerTest, ATriggerOnAKinematicBodyNeverMeetsAStaticCollider) {
    // Why moving triggers are dynamic with gravity scale 0: contacts need a dynamic body.
    struct Case {
        RigidbodyType2D type;
        float gravityScale;
        bool meets;
    };
    for (const Case& c :
         {Case{RigidbodyType2D::Dynamic, 0.0f, true}, Case{RigidbodyType2D::Kinematic, 1.0f, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        journal.Clear();
        // Back to the start with an empty journal, so both cases fly the same path through the
        // wall: -2 + 8 * 0.5 = 2.
        bullet->transform()->SetPosition(Vector3(-2.0f, 0.0f, 0.0f));
        bulletBody->SetBodyType(c.type);
        bulletBody->SetGravityScale(c.gravityScale);
        bulletBody->SetVelocity({30.0f, 0.0f});
        Frames(8);
        EXPECT_EQ(!journal.entries.empty(), c.meets);
        EXPECT_FLOAT_EQ(bullet->transform()->position().y, 0.0f) << "no gravity: it flies straight";
        EXPECT_FLOAT_EQ(bullet->transform()->position().x, 2.0f);
    }
}

TEST_F(TriggerTest, TriggersOfTwoMovingBodiesMeet) {
    // The box is gone after the first frame, before the bullet comes near it, which leaves only
    // the two circles to meet.
    Destroy(wallBox);
    // The two now close in by one unit a step: their centres are 1 apart after step 1, 0 after
    // step 2 and 1 again after step 3. Circles of radius 0.25 touch below 0.5, so only step 2
    // leaves an overlap, with the Enter in step 3 and the Exit in step 4.
    Body(wall, RigidbodyType2D::Dynamic)->SetVelocity({-30.0f, 0.0f});
    Circle(wall, 0.25f, true);
    Frames(5);
    // The bullet's collider is older, so its side goes first.
    EXPECT_EQ(journal.entries, (Entries{
                                   "3 bullet.TriggerEnter(wall)",
                                   "3 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerExit(wall)",
                                   "4 wall.TriggerExit(bullet)",
                               }));
}

// A crowd of 24 small triggers inside the wall: some destroyed, some deactivated, then the wall
// destroyed. Each pair ends once, whatever the order the colliders' lists are taken apart in.
TEST_F(TriggerTest, ACrowdInsideOneColliderEndsEachPairOnceWhenMembersAndThenTheColliderGo) {
    Destroy(bullet);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 24; ++i) {
        // A grid of six columns and four rows, x from -0.4 to 0.4 and y from -0.3 to 0.3, all
        // inside the wall. The spacing of at least 0.16 is wide against a diameter of 0.04, so
        // members do not touch each other.
        GameObject* member = Place("m" + std::to_string(i), {-0.4f + 0.16f * static_cast<float>(i % 6),
                                                             -0.3f + 0.2f * static_cast<float>(i / 6)});
        Body(member);
        Circle(member, 0.02f, true);
        member->AddComponent<ContactProbe>(&journal, member->name());
        crowd.push_back(member);
    }
    // Counts instead of whole lists, because the order among the members is not part of what is
    // checked.
    const auto count = [&](const std::string& text) {
        return std::count_if(journal.entries.begin(), journal.entries.end(),
                             [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    Frame();
    EXPECT_EQ(count("wall.TriggerEnter"), 24);
    journal.Clear();
    // Indices 0, 3, ... 21 are destroyed and 1, 4, ... 22 deactivated, eight each. The wall hears
    // 16 Exits within one frame, some from the step and some from the destruction after it.
    for (int i = 0; i < 24; i += 3)
        Destroy(crowd[static_cast<std::size_t>(i)]);
    for (int i = 1; i < 24; i += 3)
        crowd[static_cast<std::size_t>(i)]->SetActive(false);
    Frame();
    EXPECT_EQ(count("wall.TriggerExit"), 16);
    journal.Clear();
    Frame();
    // The eight members left alone still have their pairs, and none of the 16 ended ones gives a
    // second Exit to either side.
    EXPECT_EQ(count("wall.TriggerStay"), 8);
    EXPECT_EQ(count("TriggerExit"), 0);
    journal.Clear();
    Destroy(wall);
    Frame();
    // The members hear the wall go, while the wall, being destroyed, hears nothing.
    EXPECT_EQ(count(".TriggerExit(wall)"), 8);
    EXPECT_EQ(count("wall.TriggerExit"), 0);
    journal.Clear();
    Frames(2);
    EXPECT_TRUE(journal.entries.empty());
}

// The handler lists of an object follow its components: one added during an overlap hears the next
// step; one destroyed (at the end of its frame) hears nothing after it.
TEST_F(TriggerTest, AHandlerAddedOrDestroyedDuringAnOverlapIsHeardOrForgottenAtTheNextStep) {
    Frames(4);
    // This probe joins after the Enter in step 4, so its first event is a Stay. It does not get an
    // Enter of its own.
    wall->AddComponent<ContactProbe>(&journal, "late");
    // Destroyed only at the end of the next frame, so this probe still hears step 5 and is missing
    // from step 6 on.
    Destroy(bulletProbe);
    Frames(1);
    // Joins one step after the other and hears from step 6. Handlers on one object are called in
    // the order they were added.
    wall->AddComponent<ContactProbe>(&journal, "later");
    Frames(3);
    EXPECT_EQ(journal.entries, (Entries{
                                   "4 wall.TriggerEnter(bullet)",
                                   "4 bullet.TriggerEnter(wall)",
                                   "5 wall.TriggerStay(bullet)",
                                   "5 late.TriggerStay(bullet)",
                                   "5 bullet.TriggerStay(wall)",
                                   "6 wall.TriggerStay(bullet)",
                                   "6 late.TriggerStay(bullet)",
                                   "6 later.TriggerStay(bullet)",
                                   "7 wall.TriggerExit(bullet)",
                                   "7 late.TriggerExit(bullet)",
                                   "7 later.TriggerExit(bullet)",
                               }));
}
