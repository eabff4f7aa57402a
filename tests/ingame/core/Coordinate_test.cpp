// Geometry on the battle plane; wall rays against real Box2D colliders.
#include "ingame/core/Coordinate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics2d/PhysicsFixture.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MyRandom.h"

using engine::Vector2;
using engine::Vector3;
using Coordinate = IngameUtility::Coordinate;

namespace {

// The tests compare returned angles and points with values worked out by hand, from fans and
// circle tests through ring layouts and scatter to wall rays. Most need no engine state, so they
// are plain tests; the ray tests at the end run on the physics fixture because they need real
// colliders. This helper checks x, y and z separately against an absolute tolerance, and a caller
// that passes 0 demands equal components. Angles are in degrees, counted from the positive x axis
// towards positive y.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Coordinate, FansSpanTheirWidthAroundTheAim) {
    // Three directions over 60 degrees leave two gaps of 30, so the fan runs 90 - 30, 90, 90 + 30.
    // A single direction has no gap to divide by and takes the aim itself, while a zero or
    // negative count gives an empty list.
    EXPECT_EQ(Coordinate::GetWinderDegrees(90, 3, 60), (std::vector<float>{60, 90, 120}));
    EXPECT_EQ(Coordinate::GetWinderDegrees(90, 1, 60), (std::vector<float>{90}));
    EXPECT_TRUE(Coordinate::GetWinderDegrees(90, 0, 60).empty());
    EXPECT_TRUE(Coordinate::GetWinderDegrees(90, -2, 60).empty());
    EXPECT_EQ(Coordinate::GetWinderDegrees(0, 2, 90), (std::vector<float>{-45, 45}));
    // The fan is -90, 0 and 90. Each muzzle sits 2 units out along its own direction, so the first
    // is at (2 cos -90, 2 sin -90) = (0, -2).
    const auto muzzles = Coordinate::GetWinderDegreesWithOffsettedFiringPoint(0, 3, 180, 2);
    ASSERT_EQ(muzzles.size(), 3u);
    EXPECT_EQ(muzzles[0].first, -90.0f);
    ExpectNear(muzzles[0].second, Vector3(0, -2, 0));
    ExpectNear(muzzles[1].second, Vector3(2, 0, 0));
    // The offset is added to the centre and z is carried through: (1, 1, 7) plus 3 units at 90
    // degrees is (1, 4, 7).
    ExpectNear(Coordinate::PolerCoordinateToWorldPosition(Vector3(1, 1, 7), 90, 3), Vector3(1, 4, 7));
}

TEST(Coordinate, CircleTestsAndPushes) {
    // With an argument of 1 two positions touch up to a distance of 2, the limit included. The
    // point test below uses the same argument as the plain radius, so its limit is 1.
    EXPECT_TRUE(Coordinate::IsTouchToTarget(Vector3(0, 0, 0), Vector3(2, 0, 0), 1));
    EXPECT_FALSE(Coordinate::IsTouchToTarget(Vector3(0, 0, 0), Vector3(2.01f, 0, 0), 1));
    EXPECT_TRUE(Coordinate::IsPointInCircle(Vector3(0, 1, 0), Vector3(0, 0, 0), 1));
    EXPECT_FALSE(Coordinate::IsPointInCircle(Vector3(0, 1.01f, 0), Vector3(0, 0, 0), 1));
    // The push points from the first position to the second and is as long as the overlap, twice
    // the radius minus the distance: 2 - 1 = 1 here, and 2 - 0.5 = 1.5 downwards in the next case.
    // Coincident positions have no direction and give a zero vector.
    ExpectNear(Coordinate::BoundVector(Vector3(0, 0, 0), Vector3(1, 0, 0), 1), Vector3(1, 0, 0));
    ExpectNear(Coordinate::BoundVector(Vector3(0, 0, 0), Vector3(0, -0.5f, 0), 1), Vector3(0, -1.5f, 0));
    ExpectNear(Coordinate::BoundVector(Vector3(3, 3, 0), Vector3(3, 3, 0), 1), Vector3(0, 0, 0));
    // A 4 by 2 rectangle reaches 2 along its width and 1 along its height; a 2 by 2 square reaches
    // its corner at 45 degrees, which is the square root of 2.
    EXPECT_NEAR(Coordinate::GetLengthFromCenterToRectangleEdge(4, 2, 0), 2.0f, 1e-5f);
    EXPECT_NEAR(Coordinate::GetLengthFromCenterToRectangleEdge(4, 2, 90), 1.0f, 1e-5f);
    EXPECT_NEAR(Coordinate::GetLengthFromCenterToRectangleEdge(2, 2, 45), std::sqrt(2.0f), 1e-5f);
}

TEST(Coordinate, CrossingPointsOfLinesAndNoneForParallelOnes) {
    const auto point =
        Coordinate::CalcCrossingPoint(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0));
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 1.0f, 1e-5f);
    EXPECT_NEAR(point->y, 1.0f, 1e-5f);
    // Lines, not segments: beyond the ends too.
    const auto beyond =
        Coordinate::CalcCrossingPoint(Vector2(0, 0), Vector2(1, 0), Vector2(3, -1), Vector2(3, 1));
    ASSERT_TRUE(beyond.has_value());
    EXPECT_NEAR(beyond->x, 3.0f, 1e-5f);
    // Both directions are (1, 1), so the lines have no common point. The next pair lies on one
    // line and even overlaps between x = 1 and x = 2, yet it gives no point either, because no
    // single one exists.
    EXPECT_EQ(Coordinate::CalcCrossingPoint(Vector2(0, 0), Vector2(1, 1), Vector2(2, 0), Vector2(3, 1)),
              std::nullopt);
    EXPECT_EQ(Coordinate::CalcCrossingPoint(Vector2(0, 0), Vector2(2, 0), Vector2(1, 0), Vector2(3, 0)),
              std::nullopt);
    EXPECT_TRUE(Coordinate::IsCrossingLine(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2), Vector2(2, 0)));
    // These two share just the end point (1, 0), and a shared end does not count as crossing.
    EXPECT_FALSE(Coordinate::IsCrossingLine(Vector2(0, 0), Vector2(1, 0), Vector2(1, 0), Vector2(2, 1)));
}

TEST(Coordinate, ApportionFollowsTheCapacities) {
    struct Case {
        std::vector<int> capacity;
        int total;
        bool force;
        std::vector<int> counts;
    };
    // In the first case the shares of 10 by capacity are 1.67, 3.33 and 5; rounding down places 9,
    // and the last one goes to the largest remainder, giving 2, 3, 5. For {1, 1, 10} the shares
    // 0.25, 0.25 and 2.5 leave the inner rings empty unless the flag grants the first ring one out
    // of the total. A total of 0 stays 0 even with the flag, and a total above the capacities is
    // cut to them.
    const Case cases[] = {
        {{6, 12, 18}, 10, false, {2, 3, 5}}, {{1, 1, 10}, 3, true, {1, 0, 2}},
        {{1, 1, 10}, 3, false, {0, 0, 3}},   {{6, 12, 18}, 0, true, {0, 0, 0}},
        {{2, 3}, 50, false, {2, 3}},         {{}, 4, true, {}},
        {{5, 5}, 3, false, {2, 1}},  // equal remainders: ring order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Coordinate::Apportion(c.capacity, c.total, c.force), c.counts) << c.total;
    }
}

TEST(Coordinate, OneRingSpreadsItsPointsEvenly) {
    // Five points are 360 / 5 = 72 degrees apart, starting at angle 0, and z comes from the
    // centre.
    const auto points =
        Coordinate::GeneratePositionsInConcentricCcircle(5, Vector3(1, 2, 3), 3, 0.5f, 1, false, false, 0);
    ASSERT_EQ(points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const float theta = 72.0f * static_cast<float>(i) * 3.1415927f / 180.0f;
        ExpectNear(points[static_cast<std::size_t>(i)],
                   Vector3(1 + 3 * std::cos(theta), 2 + 3 * std::sin(theta), 3));
    }
    // Capacity floor(3 * 2 pi / 1.2) = 15 caps the count.
    EXPECT_EQ(
        Coordinate::GeneratePositionsInConcentricCcircle(40, Vector3(), 3, 0.5f, 1, false, false, 0).size(),
        15u);
    EXPECT_TRUE(
        Coordinate::GeneratePositionsInConcentricCcircle(-1, Vector3(), 3, 0.5f, 1, false, false, 0).empty());
}

TEST(Coordinate, RingsRunFromTheInnerRadiusAndAlternateRingsAreStaggered) {
    // inner = 0.5 + 0 + 0.1 = 0.6; span 2.4 over 2 gaps of 1.2 >= 1: rings 0.6, 1.8, 3.0.
    const auto points =
        Coordinate::GeneratePositionsInConcentricCcircle(6, Vector3(), 3, 0.5f, 3, true, true, 0);
    ASSERT_EQ(points.size(), 6u);
    std::vector<float> radii;
    for (const Vector3& p : points)
        radii.push_back(p.magnitude());
    EXPECT_NEAR(radii.front(), 0.6f, 1e-4f);
    EXPECT_NEAR(radii.back(), 3.0f, 1e-4f);
    // The comparator ignores differences below 1e-4, so rounding noise between points of one ring
    // does not read as a step back inwards.
    EXPECT_TRUE(std::is_sorted(radii.begin(), radii.end(), [](float a, float b) { return a < b - 1e-4f; }));
    // The middle ring (odd) holds more than one point and starts half a step round.
    bool staggered = false;
    // Spacing 1.2 gives the rings room for 3, 9 and 15 points, and six points split as 1, 2 and 3.
    // Two unstaggered points would lie at 0 and 180 degrees with y near zero; half a step of 90
    // degrees lifts one to y = 1.8, which this test looks for.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::fabs(radii[i] - 1.8f) < 1e-3f && points[i].y > 1e-3f) staggered = true;
    }
    EXPECT_TRUE(staggered);
    // Too little room for the rings asked: fewer rings, the outermost at the range.
    const auto crowded =
        Coordinate::GeneratePositionsInConcentricCcircle(30, Vector3(), 2, 0.5f, 5, false, false, 0);
    // From 0.6 to 2 there is a span of 1.4, and five rings would leave gaps of 0.35, less than the
    // 1 they need.
    float outer = 0.0f;
    for (const Vector3& p : crowded)
        outer = std::max(outer, p.magnitude());
    EXPECT_NEAR(outer, 2.0f, 1e-4f);
}

TEST(Coordinate, ScatterDrawsDistanceThenAngleFromTheSharedGenerator) {
    MyRandom random(12);
    MyRandom reference(12);
    // The reference generator has the same seed and must be drawn from in the same order as the
    // function draws. Distance comes first although the pair stores the angle first; swapping the
    // two draws would break the exact comparison.
    const auto pairs = Coordinate::GetRandomPolerCoordinate(4, 5, &random, 1);
    ASSERT_EQ(pairs.size(), 4u);
    for (const auto& [angle, distance] : pairs) {
        EXPECT_EQ(distance, reference.Rangef1000(1, 5));
        EXPECT_EQ(angle, reference.Rangef1000(0, 360));
    }
    engine::Random::InitState(3);
    // Without a generator there is no reference sequence to follow, so the ranges are checked
    // instead.
    for (const auto& [angle, distance] : Coordinate::GetRandomPolerCoordinate(50, 5, nullptr, 1)) {
        EXPECT_GE(distance, 1.0f);
        EXPECT_LE(distance, 5.0f);
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 360.0f);
    }
    for (const Vector3& p : Coordinate::GetRandomPositionOnLine(Vector3(1, 1, 1), 20, 2)) {
        EXPECT_GE(p.x, 1.0f);
        EXPECT_LE(p.x, 3.0f);
        EXPECT_EQ(p.y, 1.0f);
    }
}

TEST(Coordinate, ScatterIsPushedOffFixedAndEarlierPoints) {
    const std::vector<Vector3> fixed{Vector3(1, 0, 0)};
    // (0.5, 0) touches the fixed point and is pushed off it; the second copy sits between both.
    const std::vector<Coordinate::PolerCoordinate> pairs{{0, 0.5f}, {0, 0.5f}, {90, 10}};
    // The pairs are angle and distance. The second copy at (0.5, 0) is pushed 0.5 left by the
    // fixed point and 0.5 right by the first result, which counts at its pushed position (0, 0),
    // so the pushes cancel.
    const auto points = Coordinate::AdjustToAvoidedPositions(pairs, Vector3(), fixed, 0.5f);
    ASSERT_EQ(points.size(), 3u);
    ExpectNear(points[0], Vector3(0, 0, 0));     // 0.5 apart, pushed by the overlap of 0.5
    ExpectNear(points[1], Vector3(0.5f, 0, 0));  // pushed from both sides alike: it stays
    ExpectNear(points[2], Vector3(0, 10, 0));    // touches nothing
    EXPECT_EQ(fixed.size(), 1u);
    // Coincident candidates without fixed points have no direction to be pushed in.
    const auto same = Coordinate::AdjustToAvoidedPositions({{30, 2}, {30, 2}}, Vector3(), {}, 1);
    ExpectNear(same[0], same[1]);
    // With a shared generator, two devices of one seed place the same points.
    MyRandom a(5);
    MyRandom b(5);
    // Both calls get equal seeds and equal arguments, and the loop below compares with tolerance
    // 0, so even a rounding difference between the two fails.
    const auto first = Coordinate::GenerateRandomCirclePositionsInCircle(6, Vector3(), 4, fixed, 0.5f, &a, 1);
    const auto second =
        Coordinate::GenerateRandomCirclePositionsInCircle(6, Vector3(), 4, fixed, 0.5f, &b, 1);
    ASSERT_EQ(first.size(), 6u);
    for (std::size_t i = 0; i < first.size(); ++i)
        ExpectNear(first[i], second[i], 0.0f);
}

class CoordinateRays : public physicstest::PhysicsTest {};

TEST_F(CoordinateRays, WallRaysStopAtTheFirstWallOrRunFiftyUnits) {
    ExpectNear(Coordinate::CalcWallHitPosition(Vector3(0, 0, 5), 0), Vector3(50, 0, 5));
    // The wall is 1 wide and centred on x = 3.5, so its near face is at x = 3. The enemy's near
    // edge, 2 - 0.5 = 1.5, lies in front of it and shows that the mask decides what stops the ray.
    engine::GameObject* wall = Place("Wall", {3.5f, 0}, static_cast<int>(InGameLayer::Value::Wall));
    Body(wall, engine::RigidbodyType2D::Static);
    Box(wall, {1, 10});
    engine::GameObject* enemy = Place("Enemy", {2, 0}, static_cast<int>(InGameLayer::Value::Enemy));
    Body(enemy, engine::RigidbodyType2D::Static);
    Circle(enemy, 0.5f);
    Frame();
    // A hit comes back with z = 0, whereas a ray that runs its full length keeps the z of its
    // start, as the ray to the left shows.
    ExpectNear(Coordinate::CalcWallHitPosition(Vector3(0, 0, 5), 0), Vector3(3, 0, 0));
    ExpectNear(
        Coordinate::CalcRaycastHitPosition(Vector3(0, 0, 5), 0, static_cast<int>(InGameLayer::Mask::Enemy)),
        Vector3(1.5f, 0, 0));
    ExpectNear(Coordinate::CalcWallHitPosition(Vector3(0, 0, 5), 180), Vector3(-50, 0, 5));
}

TEST_F(CoordinateRays, NoScreenPointWithoutAMainCamera) {
    EXPECT_EQ(Coordinate::GetWorldPositionByScreenBottomCenter(), std::nullopt);
}

}  // namespace
