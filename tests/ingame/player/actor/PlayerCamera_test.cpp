// The battle camera over the current player: easing, the jump, shakes and the pause, clipping to a
// narrow stand-in map; and the heal-field register.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerFixture.h"
#include "engine/render/Camera.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tilemap/TilemapComponents.h"
#include "ingame/player/PlayerCamera.h"

namespace {

using engine::Vector3;

// Puts PlayerCamera on the same object as an engine::Camera that carries the main camera tag,
// since the clipping test reads the view size through engine::Camera::main(). The closing step
// lets the new components start before a test uses them.
class Camera : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        player = SoloInControl();
        ASSERT_NE(player, nullptr);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->AddComponent<engine::Camera>();
        camera = object->AddComponent<PlayerCamera>();
        Step();
    }
    Player* player = nullptr;
    PlayerCamera* camera = nullptr;
};

TEST_F(Camera, EasesTenPercentPerFrameUnitAndJumpsAfterResetCompletion) {
    // The next frame jumps to the player at the origin, which gives the easing a known start. Each
    // later frame covers a tenth of the remaining gap to 10: 0 + 1 = 1, then 1 + 0.9 = 1.9.
    camera->ResetCompletion();
    player->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    Frame(1.0 / 60);
    player->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    Frame(1.0 / 60);
    EXPECT_NEAR(camera->CurrentViewPoint().x, 1.0f, 1e-4f);
    Frame(1.0 / 60);
    EXPECT_NEAR(camera->CurrentViewPoint().x, 1.9f, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().y, -1.5f, 1e-4f) << "no map: the camera sits 1.5 below";
    camera->ResetCompletion();
    Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(camera->CurrentViewPoint().x, 10.0f);
}

TEST_F(Camera, ALargeShakeLasts115FrameUnitsAndHoldsInThePause) {
    // The power starts at 1.15 and loses 0.01 per frame unit: 0.15 is left after 100 frames and
    // about 0.01 after 14 more. The last two frames take it to zero, where it stays instead of
    // turning negative; the spare frame absorbs float rounding.
    camera->Shake(PlayerCamera::ShakePower::Large);
    EXPECT_FLOAT_EQ(camera->ShakePowerNow(), 1.15f);
    Frames(100, 1.0 / 60);
    const float after100 = camera->ShakePowerNow();
    EXPECT_NEAR(after100, 0.15f, 1e-3f);
    game->RequestPauseStatus(true);
    Frames(30, 1.0 / 60);
    EXPECT_FLOAT_EQ(camera->ShakePowerNow(), after100) << "no progress while paused";
    game->RequestPauseStatus(false);
    Frames(14, 1.0 / 60);
    EXPECT_GT(camera->ShakePowerNow(), 0.0f);
    Frames(2, 1.0 / 60);
    EXPECT_FLOAT_EQ(camera->ShakePowerNow(), 0.0f);
    // The cast makes a value outside the named powers, which must not start a shake.
    camera->Shake(static_cast<PlayerCamera::ShakePower>(7));
    EXPECT_FLOAT_EQ(camera->ShakePowerNow(), 0.0f) << "an unknown power does nothing";
}

TEST_F(Camera, ANarrowMapKeepsTheCameraCentredAndATallOneClipsAtItsEdges) {
    engine::RegisterTilemapComponents(registry_);
    // 5 cells wide, 60 tall: narrower than the 20-unit view, taller than it.
    std::string rows;
    // The first and last rows are solid wall and the others have three floor cells between two
    // walls. The comma goes before every row but the first, which keeps the JSON array valid.
    for (int i = 0; i < 60; ++i)
        rows += std::string(i ? ", " : "") + (i == 0 || i == 59 ? "\"#####\"" : "\"#...#\"");
    const engine::ObjectTemplate map = engine::ObjectTemplate::Parse(
        "NarrowMap", R"({"root": {"name": "NarrowMap", "children": [{"name": "wall", "components": [
            {"type": "TilemapCollider2D"},
            {"type": "Tilemap", "fields": {"origin": [-1, -1], "tiles": {"#": "Grid", ".": "None"}, "rows": [)" +
                         rows + "]}}]}]}}");
    engine::GameObject* object = map.Instantiate(registry_);
    MapAnalyzer analyzer;
    analyzer.Setup(*object);
    // The analyzer is a local object, so the pointer is cleared at the end of the test, before it
    // is destroyed.
    maps.analyzer = &analyzer;
    maps.clip = {1, 1, 1, 1};
    camera->SetMapCameraSize(20.0f);
    const engine::Bounds walkable = analyzer.GetPlayerWakableGridCenterCellBounds();
    // Positions left of, inside and right of the map give the same x, because a view wider than
    // the map has no room to follow the player.
    for (const float x : {-30.0f, 2.0f, 40.0f}) {
        const Vector3 clipped = camera->ClipByCurrentmap(Vector3(x, 30.0f, 0.0f));
        EXPECT_FLOAT_EQ(clipped.x, walkable.center.x) << x;
    }
    const float h = engine::Camera::main()->orthographicSize();
    const Vector3 low = camera->ClipByCurrentmap(Vector3(2.0f, -100.0f, 0.0f));
    // The lower edge of the walkable area, moved out by the clip margin of 1, is where the view
    // may end. Half the view height h leads from there to the camera's centre, and 1.5 makes up
    // for the camera sitting that much below its view point.
    EXPECT_FLOAT_EQ(low.y, walkable.center.y - walkable.extents.y - 1.0f + h + 1.5f);
    maps.analyzer = nullptr;
}

TEST(HealFields, NearestStrictlyWithinTheLimitAndTheFirstOfATie) {
    struct Field : IPlayerHealFieldObject {
        Vector3 at;
        explicit Field(Vector3 p) : at(p) {}
        Vector3 GetCurrentPosition() const override { return at; }
        float GetFieldScale() const override { return 1.0f; }
        // a and b are both 2 units from the origin, which makes the tie, and c is 5 away.
        // Registering a twice counts once, hence 3 fields, and a wins as the first registered. A
        // limit of exactly 2 finds nothing.
        bool IsActive() const override { return true; }
    } a({2, 0, 0}), b({-2, 0, 0}), c({0, 5, 0});
    PlayerHealFieldObjectTracker tracker;
    tracker.Register(&a);
    tracker.Register(&b);
    tracker.Register(&c);
    tracker.Register(&a);
    EXPECT_EQ(tracker.GetHealFieldCount(), 3);
    EXPECT_EQ(tracker.GetNearestHealFieldObject({0, 0, 0}), &a);
    EXPECT_EQ(tracker.GetNearestHealFieldObject({0, 0, 0}, 2.0f), nullptr) << "strictly nearer";
    tracker.UnRegister(&a);
    // Removing a field that is no longer registered does nothing, and b, the other half of the
    // tie, is now the nearest.
    tracker.UnRegister(&a);
    EXPECT_EQ(tracker.GetNearestHealFieldObject({0, 0, 0}), &b);
    tracker.Dispose();
    EXPECT_TRUE(tracker.GetAllFields().empty());
}

}  // namespace
