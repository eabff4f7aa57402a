/*
 * Checks ray casts and overlap queries against small scenes of colliders, by the hit they return
 * or by the count and the buffer they fill. Most tests query right after placing the colliders,
 * without running a frame, because a new collider is visible at once. Switching a collider off or
 * on also shows immediately, while a transform moved afterwards is seen only after the next step.
 * The layer mask narrows every kind of query, and the ray cast's default mask leaves out layer 2.
 */
#include <array>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics2d/PolygonCollider2D.h"

using namespace engine;

using physicstest::kEnemy;
using physicstest::kWall;

namespace {

class QueryTest : public physicstest::PhysicsTest {};

}  // namespace

TEST_F(QueryTest, RaycastReturnsTheClosestHitOnTheMask) {
    auto* near = Box(Place("near", {3.0f, 0.0f}, kEnemy), {1.0f, 1.0f});
    auto* far = Box(Place("far", {6.0f, 0.0f}, kWall), {1.0f, 1.0f});
    auto* trigger = Circle(Place("trigger", {1.5f, 0.0f}, kEnemy), 0.5f, true);
    const Vector2 right(1.0f, 0.0f);

    // Along the ray the trigger covers x 1..2, the near box 2.5..3.5 and the far box 5.5..6.5, so
    // the first surface is at distance 1.
    RaycastHit2D hit = Physics2D::Raycast(Vector2::zero, right);
    EXPECT_EQ(hit.collider, trigger) << "queries hit triggers";
    EXPECT_NEAR(hit.distance, 1.0f, 1e-4f);

    hit = Physics2D::Raycast(Vector2::zero, right, 20.0f, 1 << kWall);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
    // The fraction is relative to the length asked for: 5.5 of 20 is 0.275.
    EXPECT_NEAR(hit.fraction, 5.5f / 20.0f, 1e-5f);

    EXPECT_EQ(Physics2D::Raycast(Vector2::zero, right * 7.0f, 20.0f, 1 << kEnemy).collider, trigger)
        << "the direction's length does not matter";
    // Starts at 2.1, just past the trigger's edge at 2. From inside the trigger the ray would
    // report the trigger again.
    EXPECT_EQ(Physics2D::Raycast({2.1f, 0.0f}, right, 20.0f, 1 << kEnemy).collider, near);
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, right, 5.4f, 1 << kWall)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, -right));
    // A ray without direction, one of negative length and one with an empty mask all miss instead
    // of failing.
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, Vector2::zero));
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, right, -1.0f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, right, Mathf::Infinity, 0));
}

TEST_F(QueryTest, ARayThatStartsInsideAColliderHitsItAtItsOrigin) {
    auto* wall = Box(Place("wall", {0.0f, 0.0f}, kWall), {2.0f, 2.0f});
    const RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.0f}, {0.0f, 1.0f}, 50.0f, 1 << kWall);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_TRUE(hit.point.Equals({0.5f, 0.0f}));
    // No surface is crossed at the origin, so the normal is the ray's direction reversed: up
    // becomes down.
    EXPECT_TRUE(hit.normal.Equals({0.0f, -1.0f}));
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 0.0f}, {0.0f, 1.0f}, 50.0f, 1 << kEnemy));
}

TEST_F(QueryTest, RaycastIgnoresTheIgnoreRaycastLayerByDefault) {
    Box(Place("hidden", {3.0f, 0.0f}, 2), {1.0f, 1.0f});
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, {1.0f, 0.0f}));
    EXPECT_TRUE(Physics2D::Raycast(Vector2::zero, {1.0f, 0.0f}, 10.0f, Physics2D::kAllLayers));
}

TEST_F(QueryTest, OverlapCircleFillsTheCallersBufferUpToItsSize) {
    for (int i = 0; i < 5; ++i)
        Circle(Place("enemy" + std::to_string(i), {static_cast<float>(i), 0.0f}, kEnemy), 0.3f);
    Circle(Place("wall", {0.0f, 0.0f}, kWall), 0.3f);
    Circle(Place("far", {20.0f, 0.0f}, kEnemy), 0.3f);

    std::array<Collider2D*, 8> buffer{};
    // Reach is the query radius plus the target's: 1.5 + 0.3 = 1.8. Enemies 1 and 3 are 1 away and
    // count, 0 and 4 are 2 away and do not.
    const int found = Physics2D::OverlapCircle({2.0f, 0.0f}, 1.5f, buffer, 1 << kEnemy);
    EXPECT_EQ(found, 3) << "enemies 1, 2 and 3; 0 and 4 are 0.2 units out of reach";
    std::array<Collider2D*, 2> small{};
    // All five enemies are within reach here, so the result of 2 comes from the buffer's size.
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 3.0f, small, 1 << kEnemy), 2)
        << "a full buffer stops the query";
    EXPECT_NE(small[0], small[1]);
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 3.0f, std::span<Collider2D*>(), 1 << kEnemy), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.1f, buffer, 1 << kWall), 1);
    // The buffer still held enemies from the first query, so this shows that results are written
    // from the front again. Only as many entries as the returned count are current.
    EXPECT_EQ(buffer[0]->name(), "wall");
    EXPECT_EQ(Physics2D::OverlapCircle({10.0f, 0.0f}, 1.0f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, -1.0f, buffer), 0);
}

TEST_F(QueryTest, OverlapCircleCountsTheExactShapeNotItsBoundingBox) {
    Circle(Place("round", {0.0f, 0.0f}, kEnemy), 1.0f);
    std::array<Collider2D*, 4> buffer{};
    // (0.8, 0.8) is inside the circle's bounding box but 1.13 from its centre.
    EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 0.8f}, 0.1f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapCircle({0.6f, 0.6f}, 0.1f, buffer), 1);
}

TEST_F(QueryTest, OverlapBoxTurnsByItsAngle) {
    Circle(Place("target", {1.0f, 1.0f}, kEnemy), 0.1f);
    std::array<Collider2D*, 4> buffer{};
    // A thin box along x misses the target; turned 45 degrees it reaches it.
    EXPECT_EQ(Physics2D::OverlapBox(Vector2::zero, {3.0f, 0.2f}, 0.0f, buffer), 0);
    // The size is the full extent, so the box reaches 1.5 each way along its axis. The target lies
    // 1.41 out on the diagonal and is met; unturned, the box ends at y 0.1 while the target starts
    // at 0.9.
    EXPECT_EQ(Physics2D::OverlapBox(Vector2::zero, {3.0f, 0.2f}, 45.0f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapBox(Vector2::zero, {0.0f, 3.0f}, 45.0f, buffer), 0);
}

TEST_F(QueryTest, AColliderMadeOfSeveralPiecesIsReportedOnce) {
    // An L of two pieces around the query point.
    auto* polygon = Place("l", Vector2::zero, kEnemy)->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    std::array<Collider2D*, 4> buffer{};
    // The circle lies on the inner corner and touches both pieces, so counting pieces instead of
    // colliders would give 2.
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 1.0f}, 0.5f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({1.6f, 1.6f}, 0.1f, buffer), 0) << "the notch is empty";
}

TEST_F(QueryTest, QueriesSeeDisabledCollidersAsGone) {
    auto* circle = Circle(Place("c", Vector2::zero, kEnemy), 0.5f);
    std::array<Collider2D*, 2> buffer{};
    circle->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2::zero, 1.0f, buffer), 0);
    // Enabled, the circle would stop this ray at x = -0.5. No frame has run since SetEnabled, so
    // the change is immediate.
    EXPECT_FALSE(Physics2D::Raycast({-3.0f, 0.0f}, {1.0f, 0.0f}));
    circle->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2::zero, 1.0f, buffer), 1);
}

TEST_F(QueryTest, QueriesSeeATransformMoveAfterTheNextStep) {
    GameObject* object = Place("moved", Vector2::zero, kEnemy);
    Circle(object, 0.5f);
    std::array<Collider2D*, 2> buffer{};
    // Place sets the position before the collider is added, which is why the other tests can query
    // at once. Here the collider already exists, so the move waits for the step that Frame runs.
    object->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 0.1f, buffer), 0);
    Frame();
    EXPECT_EQ(Physics2D::OverlapCircle({5.0f, 0.0f}, 0.1f, buffer), 1);
}

TEST_F(QueryTest, QueriesWithoutAnyColliderFindNothing) {
    // Nothing has been placed, so these queries meet an empty scene and must give their ordinary
    // answer for no hit.
    std::array<Collider2D*, 2> buffer{};
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, {1.0f, 0.0f}));
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2::zero, 1.0f, buffer), 0);
    EXPECT_EQ(Physics2D::OverlapBox(Vector2::zero, {1.0f, 1.0f}, 0.0f, buffer), 0);
}
