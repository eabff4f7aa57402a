/*
 * Checks which layers may touch: the symmetric collision matrix, its effect on contacts already
 * under way, the 0..31 range, and the table of layer names that masks are built from. The physics
 * tests place a bullet over a zone, run frames and read what the zone's probe wrote to the
 * journal. Matrix and names are static state shared by all tests. The fixture resets both around
 * each test, while the LayerMask tests use plain TEST and so must call ResetForTests themselves.
 */
#include <string>
#include <vector>

#include "ContactProbe.h"
#include "LogCapture.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ContactJournal;
using physicstest::ContactProbe;
using physicstest::kEnemy;
using physicstest::kWall;
using Entries = std::vector<std::string>;

namespace {

constexpr int kPlayerBullet = 11;

// A trigger bullet resting on a static zone: they overlap from the start.
class LayerTest : public physicstest::PhysicsTest {
  protected:
    // Overwrites zone and bullet, so a test that builds twice must destroy the first pair before
    // the next call. Only the zone gets a probe, and only the bullet gets a body.
    void Build(int bulletLayer, int zoneLayer) {
        zone = Place("zone", {0.0f, 0.0f}, zoneLayer);
        Box(zone, {2.0f, 2.0f});
        zone->AddComponent<ContactProbe>(&journal, "zone");
        bullet = Place("bullet", {0.0f, 0.0f}, bulletLayer);
        Body(bullet);
        Circle(bullet, 0.25f, true);
    }
    // Searches for part of an entry, so the leading number does not matter: "TriggerEnter" matches
    // "5 zone.TriggerEnter(bullet)".
    int ZoneEvents(const std::string& kind) const {
        int count = 0;
        for (const std::string& e : journal.entries)
            if (e.find("zone." + kind) != std::string::npos) ++count;
        return count;
    }

    ContactJournal journal;
    GameObject* zone = nullptr;
    GameObject* bullet = nullptr;
};

}  // namespace

TEST_F(LayerTest, TheMatrixDecidesWhichLayersMeet) {
    struct Case {
        int bulletLayer;
        int zoneLayer;
        std::vector<std::pair<int, int>> ignored;
        bool meet;
    };
    // The fourth and the last row ignore a pair that shares only one layer with the objects, which
    // must leave them meeting. The fifth covers a layer that ignores itself, and the last also
    // uses the highest layer, 31.
    const Case cases[] = {
        {kPlayerBullet, kEnemy, {}, true},
        {kPlayerBullet, kEnemy, {{kPlayerBullet, kEnemy}}, false},
        {kPlayerBullet, kEnemy, {{kEnemy, kPlayerBullet}}, false},  // the matrix is symmetric
        {kPlayerBullet, kEnemy, {{kPlayerBullet, kWall}}, true},
        {kPlayerBullet, kPlayerBullet, {{kPlayerBullet, kPlayerBullet}}, false},
        {31, 0, {{31, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bulletLayer) + " vs " + std::to_string(c.zoneLayer));
        journal.Clear();
        for (auto [a, b] : c.ignored)
            Physics2D::IgnoreLayerCollision(a, b);
        Build(c.bulletLayer, c.zoneLayer);
        Frames(2);
        EXPECT_EQ(ZoneEvents("TriggerEnter"), c.meet ? 1 : 0);
        Destroy(zone);
        Destroy(bullet);
        Frame();
        // Clears the ignored pairs. Without it the second row's pair would still be ignored in the
        // fourth row, which expects a meeting.
        Physics2D::ResetForTests();
    }
}

TEST_F(LayerTest, IgnoringLayersThatTouchEndsTheirContactAtTheNextStep) {
    Build(kPlayerBullet, kEnemy);
    Frames(2);
    ASSERT_EQ(ZoneEvents("TriggerEnter"), 1);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kEnemy, kPlayerBullet));
    Physics2D::IgnoreLayerCollision(kEnemy, kPlayerBullet);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlayerBullet, kEnemy));
    journal.Clear();
    Frames(2);
    // The whole journal is compared: the exit comes in the third frame of the test, and the fourth
    // adds nothing.
    EXPECT_EQ(journal.entries, (Entries{"3 zone.TriggerExit(bullet)"}));

    // Passing false lifts the ignore. The two still overlap, so the fifth frame (2 + 2 + 1) enters
    // anew without any movement.
    Physics2D::IgnoreLayerCollision(kEnemy, kPlayerBullet, false);
    journal.Clear();
    Frames(1);
    EXPECT_EQ(journal.entries, (Entries{"5 zone.TriggerEnter(bullet)"}));
}

TEST_F(LayerTest, MovingAnObjectToAnIgnoredLayerEndsItsContacts) {
    // Has no effect while the zone is on kEnemy. It starts to count once SetLayer moves the zone
    // to kWall.
    Physics2D::IgnoreLayerCollision(kWall, kPlayerBullet);
    Build(kPlayerBullet, kEnemy);
    Frames(2);
    journal.Clear();
    zone->SetLayer(kWall);
    Frames(1);
    EXPECT_EQ(journal.entries, (Entries{"3 zone.TriggerExit(bullet)"}));
    zone->SetLayer(kEnemy);
    journal.Clear();
    Frames(1);
    EXPECT_EQ(journal.entries, (Entries{"4 zone.TriggerEnter(bullet)"}));
}

TEST_F(LayerTest, LayersOutsideTheRangeAreRefused) {
    testsupport::LogCapture log({"layers are 0..31"});
    Physics2D::IgnoreLayerCollision(32, 0);
    Physics2D::IgnoreLayerCollision(0, -1);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 32));
    // Two refused setters and one refused getter make three errors; the getter also answers false.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 3u);
    // Row 0 must be untouched: a bad index such as 32 must not wrap round to a valid layer.
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, layer));
}

TEST(LayerMaskTest, MasksAreBuiltFromLayerNames) {
    LayerMask::ResetForTests();
    LayerMask::SetLayerName(kWall, "Wall");
    LayerMask::SetLayerName(19, "PlayerBarrier");
    EXPECT_EQ(LayerMask::GetMask({"Wall"}), 256);
    // Layer 8 gives 0x100 and layer 19 gives 0x80000; or-ed together they are 0x80100.
    EXPECT_EQ(LayerMask::GetMask({"Wall", "PlayerBarrier"}), 0x80100);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Ignore Raycast"}), 0b101);
    EXPECT_EQ(LayerMask::NameToLayer("PlayerBarrier"), 19);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Wall");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask::ResetForTests();
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), -1);
}

TEST(LayerMaskTest, UnknownNamesAndClashingNamesAreErrors) {
    LayerMask::ResetForTests();
    testsupport::LogCapture log({"no layer is named \"Wal\"", "already has that name", "layers are 0..31"});
    // An unknown name logs an error and adds no bit, but the other names still count: only bit 5
    // is left.
    EXPECT_EQ(LayerMask::GetMask({"Wal", "UI"}), 1 << 5);
    // Layer 5 already holds "UI", so layer 9 is refused and stays unnamed, as the two lookups
    // below confirm.
    LayerMask::SetLayerName(9, "UI");
    LayerMask::SetLayerName(32, "Far");
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(9), "");
    EXPECT_EQ(log.OfType(LogType::Error).size(), 3u);
    LayerMask::ResetForTests();
}
