// The trigger and collision events of small scenes, recorded from the physics step as it was
// when triggers still went through Box2D's contacts, and kept as expected data: whatever finds
// the overlaps must give the same events in the same steps. Within one step the order of pairs
// that begin together is not part of the contract, so each step's entries are compared sorted.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "PhysicsFixture.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/TilemapCollider2D.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using physicstest::kEnemy;
using physicstest::kWall;
using Entries = std::vector<std::string>;

namespace {

constexpr int kZone = 9;
constexpr int kBullet = 11;

// Each step's entries sorted, steps in order, frames counted from `start` ("frame label.Kind(other)").
Entries SortedPerStep(Entries entries, int start) {
    // stoi reads the leading frame number, and the rest is kept from the first space on: with
    // start 9, "13 a.TriggerEnter(b)" becomes "4 a.TriggerEnter(b)".
    for (std::string& e : entries)
        e = std::to_string(std::stoi(e) - start) + e.substr(e.find(' '));
    // Frames are compared as numbers, since as text "10 " would come before "9 ". Within a frame
    // the whole text decides, and repeated entries stay, so the number of equal events is checked
    // too.
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        const int fa = std::stoi(a);
        const int fb = std::stoi(b);
        return fa != fb ? fa < fb : a < b;
    });
    return entries;
}

// Gives the entries as quoted lines in the form of the expected lists, for the message of a
// failing case.
std::string AsCode(const Entries& entries) {
    std::string code;
    for (const std::string& e : entries)
        code += "                 \"" + e + "\",\n";
    return code;
}

class EventsTableTest : public physicstest::PhysicsTest {
  public:
    // One scene with its full list of events. expected is compared as it stands, so it must
    // already be in the order SortedPerStep gives: by frame, then by character code. That puts
    // Enter before Exit before Stay, and "enemy." before "enemyZone", because the dot comes before
    // the letter.
    struct Case {
        std::string name;
        int frames;
        // Builds the scene; returns what to do before given frames (the case's first is 1).
        std::function<std::map<int, std::function<void()>>(EventsTableTest&)> build;
        Entries expected;
    };

    // An object whose every contact event goes to the journal, labelled with its name.
    GameObject* Probed(const std::string& name, Vector2 at, int layer = 0) {
        GameObject* object = Place(name, at, layer);
        object->AddComponent<ContactProbe>(&journal, name);
        return object;
    }
    // A gravity-free dynamic body with a trigger circle, flying at `velocity`.
    GameObject* Bullet(const std::string& name, Vector2 at, Vector2 velocity, float radius = 0.25f,
                       int layer = kBullet) {
        GameObject* object = Probed(name, at, layer);
        Body(object)->SetVelocity(velocity);
        Circle(object, radius, true);
        return object;
    }

    // Builds the scene, then steps it frame by frame. An action runs just before its frame, so a
    // change made for frame 3 can already show in the entries of frame 3. The objects are left in
    // the scene; the caller has to remove them before the next case.
    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        journal.Clear();
        std::map<int, std::function<void()>> actions = c.build(*this);
        // Read after the build and before the first Frame, so that the case's first frame counts
        // as 1. Cases share one running counter: after a case of 8 frames and its clean-up frame
        // it has moved on by 9.
        const int start = Time::frameCount();
        for (int frame = 1; frame <= c.frames; ++frame) {
            if (auto it = actions.find(frame); it != actions.end()) it->second();
            Frame();
        }
        const Entries actual = SortedPerStep(journal.entries, start);
        EXPECT_EQ(actual, c.expected) << "recorded:\n" << AsCode(actual);
    }

    // Public because the build functions are plain lambdas that reach it through the fixture they
    // are given.
    ContactJournal journal;
};

}  // namespace

// Two moving triggers, a trigger through a resting solid body, into a tile-map wall, static
// triggers (with a solid and a trigger passing), kinematic triggers.
TEST_F(EventsTableTest, TriggersMeetTriggersSolidBodiesWallsAndStaticZones) {
    // The expected frames fit a move of 0.5 units per frame at 30 units/s, with overlaps judged
    // before the frame's own move. An object that starts at x = -2 is thus tested at -2 + 0.5 * (f
    // - 1) in frame f: at -0.5 in frame 4 and at 0 in frame 5.
    const Case cases[] = {
        {"trigger meets trigger",
         8,
         [](EventsTableTest& t) {
             // The two close in by 1 unit per frame and touch within 0.25 + 0.3 = 0.55. They are 1
             // apart along x in frame 4, level in frame 5 and 1 apart again in frame 6, so the
             // exit follows the enter with no stay between.
             t.Bullet("a", {-2.0f, 0.0f}, {30.0f, 0.0f});
             t.Bullet("b", {2.0f, 0.1f}, {-30.0f, 0.0f}, 0.3f, kEnemy);
             return std::map<int, std::function<void()>>{};
         },
         {
             "5 a.TriggerEnter(b)",
             "5 b.TriggerEnter(a)",
             "6 a.TriggerExit(b)",
             "6 b.TriggerExit(a)",
         }},
        {"trigger through a resting solid body",
         10,
         [](EventsTableTest& t) {
             // The circles reach 0.75 together and pass 0.2 apart in y, so they overlap while the
             // bullet is within about 0.72 of the rock in x: at -0.5, 0 and 0.5, which are frames
             // 4 to 6. The rock is solid, but one trigger in the pair is enough for trigger
             // events.
             GameObject* rock = t.Probed("rock", {0.0f, 0.0f}, kEnemy);
             Body(rock);
             Circle(rock, 0.5f);
             t.Bullet("bullet", {-2.0f, 0.2f}, {30.0f, 0.0f});
             return std::map<int, std::function<void()>>{};
         },
         {
             "4 bullet.TriggerEnter(rock)",
             "4 rock.TriggerEnter(bullet)",
             "5 bullet.TriggerStay(rock)",
             "5 rock.TriggerStay(bullet)",
             "6 bullet.TriggerStay(rock)",
             "6 rock.TriggerStay(bullet)",
             "7 bullet.TriggerExit(rock)",
             "7 rock.TriggerExit(bullet)",
         }},
        {"trigger into a tile-map wall, a solid ball beside it",
         12,
         [](EventsTableTest& t) {
             auto* tiles = t.Probed("tiles", {0.0f, 0.0f}, kWall)->AddComponent<TilemapCollider2D>();
             // The bullet's row, y = 0.5, is two cells thick, from x = 0 to 2. It overlaps from x
             // = 0 in frame 5 to x = 2 in frame 9, and crossing from one cell into the next gives
             // no second enter, as the tile map counts as one collider. The ball's row, y = -1.5,
             // holds only cell {0, -2}; it bounces off there and leaves a frame later.
             tiles->SetCells({{0, -2}, {0, -1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}});
             t.Bullet("bullet", {-2.0f, 0.5f}, {30.0f, 0.0f});
             GameObject* ball = t.Probed("ball", {-2.0f, -1.5f});
             Body(ball)->SetVelocity({30.0f, 0.0f});
             Circle(ball, 0.25f)->SetSharedMaterial(PhysicsMaterial2D{0.0f, 1.0f});
             return std::map<int, std::function<void()>>{};
         },
         {
             "5 ball.CollisionEnter(tiles)",
             "5 bullet.TriggerEnter(tiles)",
             "5 tiles.CollisionEnter(ball)",
             "5 tiles.TriggerEnter(bullet)",
             "6 ball.CollisionExit(tiles)",
             "6 bullet.TriggerStay(tiles)",
             "6 tiles.CollisionExit(ball)",
             "6 tiles.TriggerStay(bullet)",
             "7 bullet.TriggerStay(tiles)",
             "7 tiles.TriggerStay(bullet)",
             "8 bullet.TriggerStay(tiles)",
             "8 tiles.TriggerStay(bullet)",
             "9 bullet.TriggerStay(tiles)",
             "9 tiles.TriggerStay(bullet)",
             "10 bullet.TriggerExit(tiles)",
             "10 tiles.TriggerExit(bullet)",
         }},
        {"static trigger zones with a solid ball and a bullet passing",
         10,
         [](EventsTableTest& t) {
             // Neither the zone nor the ring has a body; the passing objects bring one, which is
             // enough for events on both sides. The ball overlaps the zone while within 0.5 + 0.25
             // = 0.75 in x, so at -0.5, 0 and 0.5, and is out at 1 in frame 7. The bullet passes
             // the ring in the same frames.
             Box(t.Probed("zone", {0.0f, 0.0f}, kZone), {1.0f, 1.0f}, true);
             Circle(t.Probed("ring", {0.0f, 2.0f}, kZone), 0.5f, true);
             GameObject* ball = t.Probed("ball", {-2.0f, 0.3f});
             Body(ball)->SetVelocity({30.0f, 0.0f});
             Circle(ball, 0.25f);
             t.Bullet("bullet", {-2.0f, 2.2f}, {30.0f, 0.0f});
             return std::map<int, std::function<void()>>{};
         },
         {
             "4 ball.TriggerEnter(zone)",
             "4 bullet.TriggerEnter(ring)",
             "4 ring.TriggerEnter(bullet)",
             "4 zone.TriggerEnter(ball)",
             "5 ball.TriggerStay(zone)",
             "5 bullet.TriggerStay(ring)",
             "5 ring.TriggerStay(bullet)",
             "5 zone.TriggerStay(ball)",
             "6 ball.TriggerStay(zone)",
             "6 bullet.TriggerStay(ring)",
             "6 ring.TriggerStay(bullet)",
             "6 zone.TriggerStay(ball)",
             "7 ball.TriggerExit(zone)",
             "7 bullet.TriggerExit(ring)",
             "7 ring.TriggerExit(bullet)",
             "7 zone.TriggerExit(ball)",
         }},
        {"kinematic trigger meets dynamic bodies, never static ones",
         10,
         [](EventsTableTest& t) {
             // The sweeper is 0.25 wide to each side. It meets the rock within 0.55, at x = -0.5
             // to 0.5 in frames 4 to 6, and the resting bullet within 0.5, at x = 0.5 to 1.5 in
             // frames 6 to 8, where the first and last are bare touches. It also crosses the post
             // and the zone, but they have no body, so the list holds no entry for them.
             GameObject* sweeper = t.Probed("sweeper", {-2.0f, 0.0f});
             Body(sweeper, RigidbodyType2D::Kinematic)->SetVelocity({30.0f, 0.0f});
             Box(sweeper, {0.5f, 2.0f}, true);
             GameObject* rock = t.Probed("rock", {0.0f, 0.5f});
             Body(rock);
             Circle(rock, 0.3f);
             t.Bullet("resting", {1.0f, -0.5f}, {0.0f, 0.0f});
             Box(t.Probed("post", {0.5f, 0.0f}), {0.2f, 0.2f});
             Circle(t.Probed("zone", {0.5f, 0.0f}), 0.2f, true);
             return std::map<int, std::function<void()>>{};
         },
         {
             "4 rock.TriggerEnter(sweeper)",
             "4 sweeper.TriggerEnter(rock)",
             "5 rock.TriggerStay(sweeper)",
             "5 sweeper.TriggerStay(rock)",
             "6 resting.TriggerEnter(sweeper)",
             "6 rock.TriggerStay(sweeper)",
             "6 sweeper.TriggerEnter(resting)",
             "6 sweeper.TriggerStay(rock)",
             "7 resting.TriggerStay(sweeper)",
             "7 rock.TriggerExit(sweeper)",
             "7 sweeper.TriggerExit(rock)",
             "7 sweeper.TriggerStay(resting)",
             "8 resting.TriggerStay(sweeper)",
             "8 sweeper.TriggerStay(resting)",
             "9 resting.TriggerExit(sweeper)",
             "9 sweeper.TriggerExit(resting)",
         }},
    };
    for (const Case& c : cases) {
        Run(c);
        for (GameObject* object : scene_->GetRootGameObjects())
            Destroy(object);
        // Destroy does not act at once: in the destruction case below, a destroyed bullet still
        // gets its stay events in that frame. One frame therefore has to pass before the next case
        // builds its scene. What it records is dropped by Clear in Run.
        Frame();
    }
}

// The layer matrix, and colliders that leave, come back, move or change layer inside an overlap.
TEST_F(EventsTableTest, CollidersThatLeaveMoveOrChangeLayerInsideAnOverlap) {
    const Case cases[] = {
        {"a layer ignored either way",
         8,
         [](EventsTableTest& t) {
             // The two calls name the bullet's layer first and then second, and both must work in
             // either order. Of the four objects it overlaps, the bullet may then meet only the
             // zone.
             Physics2D::IgnoreLayerCollision(kBullet, kEnemy);
             Physics2D::IgnoreLayerCollision(kWall, kBullet);
             Box(t.Probed("enemyZone", {0.0f, 0.0f}, kEnemy), {1.0f, 1.0f}, true);
             Box(t.Probed("wallZone", {0.0f, 0.0f}, kWall), {1.0f, 1.0f});
             Box(t.Probed("zone", {0.0f, 0.0f}, kZone), {1.0f, 1.0f}, true);
             t.Bullet("bullet", {-2.0f, 0.0f}, {30.0f, 0.0f});
             // Flies exactly with the bullet but on the enemy layer, and meets all three boxes.
             // This shows that the boxes do give events and that only the matrix keeps the bullet
             // from two of them.
             GameObject* enemy = t.Bullet("enemy", {-2.0f, 0.0f}, {30.0f, 0.0f}, 0.25f, kEnemy);
             (void)enemy;
             return std::map<int, std::function<void()>>{};
         },
         {
             "4 bullet.TriggerEnter(zone)",     "4 enemy.TriggerEnter(enemyZone)",
             "4 enemy.TriggerEnter(wallZone)",  "4 enemy.TriggerEnter(zone)",
             "4 enemyZone.TriggerEnter(enemy)", "4 wallZone.TriggerEnter(enemy)",
             "4 zone.TriggerEnter(bullet)",     "4 zone.TriggerEnter(enemy)",
             "5 bullet.TriggerStay(zone)",      "5 enemy.TriggerStay(enemyZone)",
             "5 enemy.TriggerStay(wallZone)",   "5 enemy.TriggerStay(zone)",
             "5 enemyZone.TriggerStay(enemy)",  "5 wallZone.TriggerStay(enemy)",
             "5 zone.TriggerStay(bullet)",      "5 zone.TriggerStay(enemy)",
             "6 bullet.TriggerStay(zone)",      "6 enemy.TriggerStay(enemyZone)",
             "6 enemy.TriggerStay(wallZone)",   "6 enemy.TriggerStay(zone)",
             "6 enemyZone.TriggerStay(enemy)",  "6 wallZone.TriggerStay(enemy)",
             "6 zone.TriggerStay(bullet)",      "6 zone.TriggerStay(enemy)",
             "7 bullet.TriggerExit(zone)",      "7 enemy.TriggerExit(enemyZone)",
             "7 enemy.TriggerExit(wallZone)",   "7 enemy.TriggerExit(zone)",
             "7 enemyZone.TriggerExit(enemy)",  "7 wallZone.TriggerExit(enemy)",
             "7 zone.TriggerExit(bullet)",      "7 zone.TriggerExit(enemy)",
         }},
        {"ignoring and allowing layers inside an overlap",
         8,
         [](EventsTableTest& t) {
             Box(t.Probed("zone", {0.0f, 0.0f}, kZone), {2.0f, 2.0f}, true);
             t.Bullet("bullet", {0.0f, 0.0f}, {0.0f, 0.0f});
             // Nothing moves here, so the matrix alone has to end and restart the overlap: exit in
             // frame 3, silence in frame 4, and in frame 5 a new enter rather than a stay. The
             // second call names the layers the other way round and must still undo the first.
             return std::map<int, std::function<void()>>{
                 {3, [] { Physics2D::IgnoreLayerCollision(kZone, kBullet); }},
                 {5, [] { Physics2D::IgnoreLayerCollision(kBullet, kZone, false); }},
             };
         },
         {
             "1 bullet.TriggerEnter(zone)",
             "1 zone.TriggerEnter(bullet)",
             "2 bullet.TriggerStay(zone)",
             "2 zone.TriggerStay(bullet)",
             "3 bullet.TriggerExit(zone)",
             "3 zone.TriggerExit(bullet)",
             "5 bullet.TriggerEnter(zone)",
             "5 zone.TriggerEnter(bullet)",
             "6 bullet.TriggerStay(zone)",
             "6 zone.TriggerStay(bullet)",
             "7 bullet.TriggerStay(zone)",
             "7 zone.TriggerStay(bullet)",
             "8 bullet.TriggerStay(zone)",
             "8 zone.TriggerStay(bullet)",
         }},
        {"a collider disabled and enabled again inside an overlap",
         8,
         [](EventsTableTest& t) {
             Box(t.Probed("zone", {0.0f, 0.0f}, kZone), {2.0f, 2.0f}, true);
             GameObject* bullet = t.Bullet("bullet", {0.0f, 0.0f}, {0.0f, 0.0f});
             auto* circle = bullet->GetComponent<CircleCollider2D>();
             // Disabling the collider leaves its object active, so both sides get the exit in
             // frame 3, the bullet included. Compare the next case, where the object itself is
             // switched off. Enabling it again starts a new overlap with an enter.
             return std::map<int, std::function<void()>>{
                 {3, [circle] { circle->SetEnabled(false); }},
                 {5, [circle] { circle->SetEnabled(true); }},
             };
         },
         {
             "1 bullet.TriggerEnter(zone)",
             "1 zone.TriggerEnter(bullet)",
             "2 bullet.TriggerStay(zone)",
             "2 zone.TriggerStay(bullet)",
             "3 bullet.TriggerExit(zone)",
             "3 zone.TriggerExit(bullet)",
             "5 bullet.TriggerEnter(zone)",
             "5 zone.TriggerEnter(bullet)",
             "6 bullet.TriggerStay(zone)",
             "6 zone.TriggerStay(bullet)",
             "7 bullet.TriggerStay(zone)",
             "7 zone.TriggerStay(bullet)",
             "8 bullet.TriggerStay(zone)",
             "8 zone.TriggerStay(bullet)",
         }},
        {"an object deactivated and activated again inside an overlap",
         8,
         [](EventsTableTest& t) {
             GameObject* zone = t.Probed("zone", {0.0f, 0.0f}, kZone);
             Box(zone, {2.0f, 2.0f}, true);
             t.Bullet("bullet", {0.0f, 0.0f}, {0.0f, 0.0f});
             // Stands 0.5 from the bullet while their radii add up to only 0.45, so the two do not
             // meet and the list has no entry for that pair.
             GameObject* solid = t.Probed("solid", {0.5f, 0.0f});
             Body(solid);
             Circle(solid, 0.2f);
             // An object that is switched off gets no exit itself; only its partners do. In frame
             // 3 the bullet and the solid hear that the zone left, and in frame 6 only the zone
             // hears about the solid. Switching the zone on again in frame 5 gives enters on both
             // sides.
             return std::map<int, std::function<void()>>{
                 {3, [zone] { zone->SetActive(false); }},
                 {5, [zone] { zone->SetActive(true); }},
                 {6, [solid] { solid->SetActive(false); }},
             };
         },
         {
             "1 bullet.TriggerEnter(zone)", "1 solid.TriggerEnter(zone)",  "1 zone.TriggerEnter(bullet)",
             "1 zone.TriggerEnter(solid)",  "2 bullet.TriggerStay(zone)",  "2 solid.TriggerStay(zone)",
             "2 zone.TriggerStay(bullet)",  "2 zone.TriggerStay(solid)",   "3 bullet.TriggerExit(zone)",
             "3 solid.TriggerExit(zone)",   "5 bullet.TriggerEnter(zone)", "5 solid.TriggerEnter(zone)",
             "5 zone.TriggerEnter(bullet)", "5 zone.TriggerEnter(solid)",  "6 bullet.TriggerStay(zone)",
             "6 zone.TriggerExit(solid)",   "6 zone.TriggerStay(bullet)",  "7 bullet.TriggerStay(zone)",
             "7 zone.TriggerStay(bullet)",  "8 bullet.TriggerStay(zone)",  "8 zone.TriggerStay(bullet)",
         }},
        {"colliders and objects destroyed inside an overlap",
         8,
         [](EventsTableTest& t) {
             GameObject* zone = t.Probed("zone", {0.0f, 0.0f}, kZone);
             // The zone has two colliders, this box and the circle below, and events are given per
             // pair of colliders. Each visitor therefore enters twice, which is why equal lines
             // stand side by side in the list.
             auto* zoneBox = Box(zone, {2.0f, 2.0f}, true);
             Circle(zone, 3.0f, true);
             GameObject* bullet = t.Bullet("bullet", {0.0f, 0.0f}, {0.0f, 0.0f});
             // At 0.5 apart with radii of 0.25 each, this circle just touches the bullet's, and
             // that counts as an overlap from frame 1.
             GameObject* other = t.Bullet("other", {0.5f, 0.0f}, {0.0f, 0.0f}, 0.25f, kEnemy);
             // A destroyed collider or object still takes part in the step of that frame and
             // leaves after it. In frame 3 there are two stays with the zone and then one exit for
             // the lost box. In frame 4 the bullet gets its stays but no exit, while its partners
             // do. Without its body, from frame 7 on, the last circle is as static as the zone, so
             // that pair ends with an exit on both sides.
             return std::map<int, std::function<void()>>{
                 {3, [zoneBox] { Destroy(zoneBox); }},
                 {4, [bullet] { Destroy(bullet); }},
                 {6, [other] { Destroy(other->GetComponent<Rigidbody2D>()); }},
             };
         },
         {
             "1 bullet.TriggerEnter(other)", "1 bullet.TriggerEnter(zone)", "1 bullet.TriggerEnter(zone)",
             "1 other.TriggerEnter(bullet)", "1 other.TriggerEnter(zone)",  "1 other.TriggerEnter(zone)",
             "1 zone.TriggerEnter(bullet)",  "1 zone.TriggerEnter(bullet)", "1 zone.TriggerEnter(other)",
             "1 zone.TriggerEnter(other)",   "2 bullet.TriggerStay(other)", "2 bullet.TriggerStay(zone)",
             "2 bullet.TriggerStay(zone)",   "2 other.TriggerStay(bullet)", "2 other.TriggerStay(zone)",
             "2 other.TriggerStay(zone)",    "2 zone.TriggerStay(bullet)",  "2 zone.TriggerStay(bullet)",
             "2 zone.TriggerStay(other)",    "2 zone.TriggerStay(other)",   "3 bullet.TriggerExit(zone)",
             "3 bullet.TriggerStay(other)",  "3 bullet.TriggerStay(zone)",  "3 bullet.TriggerStay(zone)",
             "3 other.TriggerExit(zone)",    "3 other.TriggerStay(bullet)", "3 other.TriggerStay(zone)",
             "3 other.TriggerStay(zone)",    "3 zone.TriggerExit(bullet)",  "3 zone.TriggerExit(other)",
             "3 zone.TriggerStay(bullet)",   "3 zone.TriggerStay(bullet)",  "3 zone.TriggerStay(other)",
             "3 zone.TriggerStay(other)",    "4 bullet.TriggerStay(other)", "4 bullet.TriggerStay(zone)",
             "4 other.TriggerExit(bullet)",  "4 other.TriggerStay(bullet)", "4 other.TriggerStay(zone)",
             "4 zone.TriggerExit(bullet)",   "4 zone.TriggerStay(bullet)",  "4 zone.TriggerStay(other)",
             "5 other.TriggerStay(zone)",    "5 zone.TriggerStay(other)",   "6 other.TriggerStay(zone)",
             "6 zone.TriggerStay(other)",    "7 other.TriggerExit(zone)",   "7 zone.TriggerExit(other)",
         }},
        {"colliders moved by their Transforms",
         9,
         [](EventsTableTest& t) {
             GameObject* zone = t.Probed("zone", {5.0f, 0.0f}, kZone);
             Box(zone, {1.0f, 1.0f}, true);
             t.Bullet("resting", {0.0f, 0.0f}, {0.0f, 0.0f});
             GameObject* mover = t.Bullet("mover", {10.0f, 3.0f}, {0.0f, 0.0f});
             // A solid circle without a body, so the mover, a trigger on a body, is the side that
             // makes this pair count.
             Circle(t.Probed("target", {0.0f, 3.0f}), 0.5f);
             return std::map<int, std::function<void()>>{
                 {3,
                  [zone, mover] {
                      // The zone has no body and the mover has one; setting the Transform has to
                      // carry both colliders along before the step, so that the enters come in
                      // frame 3 itself. The turn in frame 5 and the shrinking to a box 0.1 wide in
                      // frame 6 still cover the resting bullet, so they must give plain stays, not
                      // an exit and a new enter.
                      zone->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
                      mover->transform()->SetPosition(Vector3(0.2f, 3.0f, 0.0f));
                  }},
                 {5, [zone] { zone->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 45.0f)); }},
                 {6, [zone] { zone->transform()->SetLocalScale(Vector3(0.1f, 0.1f, 1.0f)); }},
                 {7,
                  [zone, mover] {
                      zone->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
                      mover->transform()->SetPosition(Vector3(10.0f, 3.0f, 0.0f));
                  }},
             };
         },
         {
             "3 mover.TriggerEnter(target)", "3 resting.TriggerEnter(zone)", "3 target.TriggerEnter(mover)",
             "3 zone.TriggerEnter(resting)", "4 mover.TriggerStay(target)",  "4 resting.TriggerStay(zone)",
             "4 target.TriggerStay(mover)",  "4 zone.TriggerStay(resting)",  "5 mover.TriggerStay(target)",
             "5 resting.TriggerStay(zone)",  "5 target.TriggerStay(mover)",  "5 zone.TriggerStay(resting)",
             "6 mover.TriggerStay(target)",  "6 resting.TriggerStay(zone)",  "6 target.TriggerStay(mover)",
             "6 zone.TriggerStay(resting)",  "7 mover.TriggerExit(target)",  "7 resting.TriggerExit(zone)",
             "7 target.TriggerExit(mover)",  "7 zone.TriggerExit(resting)",
         }},
        {"an object changing layer",
         8,
         [](EventsTableTest& t) {
             Physics2D::IgnoreLayerCollision(kWall, kBullet);
             GameObject* zone = t.Probed("zone", {0.0f, 0.0f}, kZone);
             Box(zone, {2.0f, 2.0f}, true);
             GameObject* bullet = t.Bullet("bullet", {0.0f, 0.0f}, {0.0f, 0.0f});
             // Only the wall and bullet layers ignore each other. Moving the zone to the wall
             // layer ends the overlap in frame 3, and moving it back starts a new one in frame 5.
             // In frame 6 the bullet goes to the wall layer, which may meet the zone's, so the
             // overlap goes on with a stay.
             return std::map<int, std::function<void()>>{
                 {3, [zone] { zone->SetLayer(kWall); }},
                 {5, [zone] { zone->SetLayer(kZone); }},
                 {6, [bullet] { bullet->SetLayer(kWall); }},
             };
         },
         {
             "1 bullet.TriggerEnter(zone)",
             "1 zone.TriggerEnter(bullet)",
             "2 bullet.TriggerStay(zone)",
             "2 zone.TriggerStay(bullet)",
             "3 bullet.TriggerExit(zone)",
             "3 zone.TriggerExit(bullet)",
             "5 bullet.TriggerEnter(zone)",
             "5 zone.TriggerEnter(bullet)",
             "6 bullet.TriggerStay(zone)",
             "6 zone.TriggerStay(bullet)",
             "7 bullet.TriggerStay(zone)",
             "7 zone.TriggerStay(bullet)",
             "8 bullet.TriggerStay(zone)",
             "8 zone.TriggerStay(bullet)",
         }},
    };
    for (const Case& c : cases) {
        Run(c);
        for (GameObject* object : scene_->GetRootGameObjects())
            Destroy(object);
        Frame();
        // Undoes the layer pairs a case ignored. Left in place, the first case's bullet and enemy
        // pair would keep "bullet" and "other" apart in the destruction case, where they are
        // expected to meet.
        Physics2D::ResetForTests();
    }
}

// Several colliders on one object, on a body's child, and boxes and polygons as triggers
// (their exact shapes count, not their bounding boxes).
TEST_F(EventsTableTest, SeveralCollidersOnOneObjectAndPolygonTriggers) {
    const Case cases[] = {
        {"two trigger circles on one body pass a zone; they never meet each other",
         10,
         [](EventsTableTest& t) {
             GameObject* pair = t.Probed("pair", {-3.0f, 0.0f});
             Body(pair)->SetVelocity({30.0f, 0.0f});
             // Each circle reaches the zone within 0.25 + 0.2 = 0.45. The front one, at offset
             // 0.6, is at x = -0.4 in frame 5, 0.1 in frame 6 and 0.6 in frame 7. This rear one is
             // at -0.2 in frame 7, 0.3 in frame 8 and 0.8 in frame 9. So in frame 7 one pair
             // begins as the other ends, and both events are given though the objects are the
             // same.
             Circle(pair, 0.25f, true)->SetOffset({-0.2f, 0.0f});
             Circle(pair, 0.25f, true)->SetOffset({0.6f, 0.0f});
             Box(t.Probed("zone", {0.0f, 0.0f}, kZone), {0.4f, 1.0f}, true);
             return std::map<int, std::function<void()>>{};
         },
         {
             "5 pair.TriggerEnter(zone)",
             "5 zone.TriggerEnter(pair)",
             "6 pair.TriggerStay(zone)",
             "6 zone.TriggerStay(pair)",
             "7 pair.TriggerEnter(zone)",
             "7 pair.TriggerExit(zone)",
             "7 zone.TriggerEnter(pair)",
             "7 zone.TriggerExit(pair)",
             "8 pair.TriggerStay(zone)",
             "8 zone.TriggerStay(pair)",
             "9 pair.TriggerExit(zone)",
             "9 zone.TriggerExit(pair)",
         }},
        {"two static colliders on one object and a child trigger of a body",
         10,
         [](EventsTableTest& t) {
             GameObject* gate = t.Probed("gate", {0.0f, 0.0f}, kZone);
             // The two boxes leave a gap around y = 0. The carrier's circle passes through the
             // upper one and the child's, at y = 0.5 - 1, through the lower one, both only at x =
             // 0 in frame 7.
             Box(gate, {0.4f, 0.4f}, true)->SetOffset({0.0f, 0.5f});
             Box(gate, {0.4f, 0.4f}, true)->SetOffset({0.0f, -0.5f});
             GameObject* carrier = t.Probed("carrier", {-3.0f, 0.5f});
             Body(carrier)->SetVelocity({30.0f, 0.0f});
             Circle(carrier, 0.1f, true);
             GameObject* child = GameObject::Create("child", carrier->transform());
             child->transform()->SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
             // The child has no body of its own and rides on the carrier's. Its contact is
             // reported to the child and to the carrier as the body's object, so the carrier has
             // two enters, one of them for the child's circle. The gate sees each collider under
             // its own object's name.
             child->AddComponent<ContactProbe>(&t.journal, "child");
             Circle(child, 0.1f, true);
             return std::map<int, std::function<void()>>{};
         },
         {
             "7 carrier.TriggerEnter(gate)",
             "7 carrier.TriggerEnter(gate)",
             "7 child.TriggerEnter(gate)",
             "7 gate.TriggerEnter(carrier)",
             "7 gate.TriggerEnter(child)",
             "8 carrier.TriggerExit(gate)",
             "8 carrier.TriggerExit(gate)",
             "8 child.TriggerExit(gate)",
             "8 gate.TriggerExit(carrier)",
             "8 gate.TriggerExit(child)",
         }},
        {"a turned box trigger and a concave polygon trigger",
         12,
         [](EventsTableTest& t) {
             // Turned by 45 degrees, the unit box reaches 0.707 along each axis. The "corner"
             // bullet comes nearest at (0.6, -0.2), about 0.066 from the slanted edge with a
             // radius of 0.05, so it must not appear in the list.
             GameObject* diamond = t.Probed("diamond", {0.0f, 0.0f}, kZone);
             diamond->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, 45.0f));
             Box(diamond, {1.0f, 1.0f}, true);
             // Passes inside the diamond's bounding box but outside the diamond.
             t.Bullet("corner", {0.6f, -3.2f}, {0.0f, 30.0f}, 0.05f);
             t.Bullet("through", {-3.0f, 0.2f}, {30.0f, 0.0f}, 0.05f);
             GameObject* ell = t.Probed("ell", {0.0f, 4.0f}, kZone);
             auto* polygon = ell->AddComponent<PolygonCollider2D>();
             // The upright of the L is 1 wide and its foot 2. In frame 10 the "notch" bullet is at
             // x = 1.5, 1.6 above the corner point of the L, and must be out. The convex hull's
             // edge is only about 0.07 away there, less than the radius of 0.1, so a test against
             // the hull would still report a stay.
             polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
             polygon->SetIsTrigger(true);
             // Through the notch of the L, then through its foot.
             t.Bullet("notch", {-3.0f, 5.6f}, {30.0f, 0.0f}, 0.1f);
             // Crosses the full width of the foot, so it stays two frames longer than the bullet
             // above: it is at x = 2 in frame 11 and out at 2.5 in frame 12.
             t.Bullet("foot", {-3.0f, 4.5f}, {30.0f, 0.0f}, 0.1f);
             GameObject* slab = t.Probed("slab", {-3.0f, 7.0f});
             Body(slab)->SetVelocity({30.0f, 0.0f});
             Box(slab, {0.3f, 0.3f}, true);
             // Box against box: they overlap within 0.15 + 0.25 = 0.4, which only x = 0 in frame 7
             // meets.
             Box(t.Probed("block", {0.0f, 7.0f}), {0.5f, 0.5f}, true);
             return std::map<int, std::function<void()>>{};
         },
         {
             "6 diamond.TriggerEnter(through)", "6 through.TriggerEnter(diamond)",
             "7 block.TriggerEnter(slab)",      "7 diamond.TriggerStay(through)",
             "7 ell.TriggerEnter(foot)",        "7 ell.TriggerEnter(notch)",
             "7 foot.TriggerEnter(ell)",        "7 notch.TriggerEnter(ell)",
             "7 slab.TriggerEnter(block)",      "7 through.TriggerStay(diamond)",
             "8 block.TriggerExit(slab)",       "8 diamond.TriggerStay(through)",
             "8 ell.TriggerStay(foot)",         "8 ell.TriggerStay(notch)",
             "8 foot.TriggerStay(ell)",         "8 notch.TriggerStay(ell)",
             "8 slab.TriggerExit(block)",       "8 through.TriggerStay(diamond)",
             "9 diamond.TriggerExit(through)",  "9 ell.TriggerStay(foot)",
             "9 ell.TriggerStay(notch)",        "9 foot.TriggerStay(ell)",
             "9 notch.TriggerStay(ell)",        "9 through.TriggerExit(diamond)",
             "10 ell.TriggerExit(notch)",       "10 ell.TriggerStay(foot)",
             "10 foot.TriggerStay(ell)",        "10 notch.TriggerExit(ell)",
             "11 ell.TriggerStay(foot)",        "11 foot.TriggerStay(ell)",
             "12 ell.TriggerExit(foot)",        "12 foot.TriggerExit(ell)",
         }},
    };
    // No case here changes the layer matrix, so removing the objects and running one frame is
    // enough between cases.
    for (const Case& c : cases) {
        Run(c);
        for (GameObject* object : scene_->GetRootGameObjects())
            Destroy(object);
        Frame();
    }
}
