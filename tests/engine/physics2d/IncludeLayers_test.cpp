// The per-collider include mask (layers met beyond the collision matrix) and the closest point of
// a collider.
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "PhysicsFixture.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using physicstest::kWall;

namespace {

// Both layer numbers fit in 0..31, so 1u << layer picks one bit of a 32-bit mask. They also differ
// from kWall, which serves below as a layer neither object is on.
constexpr int kIncludingBullet = 29;
constexpr int kBarrier = 19;

class IncludeLayersTest : public physicstest::PhysicsTest {
  protected:
    // Counts trigger and collision enters together, since the cases mix triggers with solids. Only
    // the zone carries a probe, so one meeting adds one, not one for each side.
    int Enters() const {
        int count = 0;
        for (const std::string& e : journal.entries)
            if (e.find("zone.TriggerEnter") != std::string::npos ||
                e.find("zone.CollisionEnter") != std::string::npos)
                ++count;
        return count;
    }
    // The probes are handed this journal's address, so it has to outlive them. As a fixture member
    // it is destroyed only after TearDown has run.
    ContactJournal journal;
};

}  // namespace

// The matrix keeps the bullet's layer away from the zone's; an include mask on either side that
// names the other's layer lets them meet, for a trigger zone, a solid zone and two solids.
TEST_F(IncludeLayersTest, EitherSidesMaskNamingTheOthersLayerLetsThemMeet) {
    struct Case {
        const char* name;
        std::uint32_t bulletInclude;
        std::uint32_t zoneInclude;
        bool zoneTrigger;
        bool bulletTrigger;
        int meets;
    };
    // A mask works by the bit of the other object's layer. With the zone on layer 19, 1u << 19 =
    // 0x80000 lets the bullet meet it, while 1u << 8 = 0x100 names only kWall and changes nothing.
    // The rows without masks show that the matrix alone keeps the pair apart.
    const Case cases[] = {
        {"no masks", 0, 0, false, true, 0},
        {"bullet names the barrier", 1u << kBarrier, 0, false, true, 1},
        {"zone names the bullet", 0, 1u << kIncludingBullet, false, true, 1},
        {"bullet names another layer", 1u << kWall, 0, false, true, 0},
        {"two triggers", 1u << kBarrier, 0, true, true, 1},
        {"two triggers, no masks", 0, 0, true, true, 0},
        {"two solids", 1u << kBarrier, 0, false, false, 1},
        {"two solids, no masks", 0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.Clear();
        // Set again in each round, because the ResetForTests that closes a round also clears the
        // matrix.
        Physics2D::IgnoreLayerCollision(kIncludingBullet, kBarrier);
        GameObject* zone = Place("zone", {0.0f, 0.0f}, kBarrier);
        Body(zone, RigidbodyType2D::Kinematic);
        Box(zone, {2.0f, 2.0f}, c.zoneTrigger)->SetIncludeLayers(c.zoneInclude);
        zone->AddComponent<ContactProbe>(&journal, "zone");
        GameObject* bullet = Place("bullet", {0.0f, 0.0f}, kIncludingBullet);
        Body(bullet);
        Circle(bullet, 0.25f, c.bulletTrigger)->SetIncludeLayers(c.bulletInclude);
        // The objects overlap from the start and stay put, so the second frame checks that a
        // lasting contact is not entered again.
        Frames(2);
        EXPECT_EQ(Enters(), c.meets);
        Destroy(zone);
        Destroy(bullet);
        Frame();
        Physics2D::ResetForTests();
    }
}

TEST_F(IncludeLayersTest, ClearingTheMaskEndsTheContactAtTheNextStep) {
    Physics2D::IgnoreLayerCollision(kIncludingBullet, kBarrier);
    GameObject* zone = Place("zone", {0.0f, 0.0f}, kBarrier);
    Box(zone, {2.0f, 2.0f});
    zone->AddComponent<ContactProbe>(&journal, "zone");
    GameObject* bullet = Place("bullet", {0.0f, 0.0f}, kIncludingBullet);
    Body(bullet);
    CircleCollider2D* circle = Circle(bullet, 0.25f, true);
    circle->SetIncludeLayers(1u << kBarrier);
    EXPECT_EQ(circle->includeLayers(), 1u << kBarrier);
    Frames(2);
    // The zone must have been entered first, or the exit counted below would prove nothing.
    ASSERT_EQ(Enters(), 1);
    // The matrix still ignores this pair and the mask was all that let them meet, so an empty mask
    // ends the contact without anything moving.
    circle->SetIncludeLayers(0);
    Frames(2);
    int exits = 0;
    for (const std::string& e : journal.entries)
        if (e.find("zone.TriggerExit") != std::string::npos) ++exits;
    EXPECT_EQ(exits, 1);
    Physics2D::ResetForTests();
}

// A 2 x 2 box at (5, 0) and a circle of radius 1 at (0, 5), solid and trigger alike.
TEST_F(IncludeLayersTest, ClosestPointOfABoxAndACircle) {
    struct Case {
        bool trigger;
        Vector2 from;
        bool box;
        Vector2 expected;
    };
    // The box covers x 4..6 and y -1..1, so an outside point is clamped on each axis: (7, 2) gives
    // the corner (6, 1). For the circle the offset from the centre is cut to the radius: (3, 5)
    // lies 3 to the right of (0, 5), which gives (1, 5).
    const Case cases[] = {
        {false, {0.0f, 0.0f}, true, {4.0f, 0.0f}},  {true, {0.0f, 0.0f}, true, {4.0f, 0.0f}},
        {false, {5.0f, 3.0f}, true, {5.0f, 1.0f}},  {false, {7.0f, 2.0f}, true, {6.0f, 1.0f}},
        {false, {5.2f, 0.1f}, true, {5.2f, 0.1f}},  // inside: the point itself
        {false, {0.0f, 0.0f}, false, {0.0f, 4.0f}}, {true, {3.0f, 5.0f}, false, {1.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.box ? "box" : "circle") << (c.trigger ? " trigger" : " solid")
                                        << " from " << c.from.x << ", " << c.from.y);
        GameObject* wall = Place("wall", c.box ? Vector2(5.0f, 0.0f) : Vector2(0.0f, 5.0f), kWall);
        Collider2D* collider = nullptr;
        if (c.box)
            collider = Box(wall, {2.0f, 2.0f}, c.trigger);
        else
            collider = Circle(wall, 1.0f, c.trigger);
        Frame();
        const Vector2 closest = collider->ClosestPoint(c.from);
        EXPECT_NEAR(closest.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(closest.y, c.expected.y, 1e-3f);
        Destroy(wall);
        Frame();
    }
    GameObject* loose = GameObject::Create("loose");
    // Deactivated before the collider is added, so the collider is outside the simulation when it
    // is asked. It then hands back the query point unchanged.
    loose->SetActive(false);
    CircleCollider2D* off = loose->AddComponent<CircleCollider2D>();
    EXPECT_EQ(off->ClosestPoint({3.0f, 4.0f}), Vector2(3.0f, 4.0f)) << "not in the simulation";
    Destroy(loose);
}
