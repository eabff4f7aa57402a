/*
 * Checks how polygon paths become convex pieces and how a polygon collider behaves in the world
 * with them. The decomposition tests pass a path to Decompose or ConvexHull and measure the result
 * with area and convexity helpers written here, so the code under test does not judge itself. The
 * fixture tests go through SetPoints instead and look at the outcome by overlap queries and logged
 * errors. A bad path comes back as error text from Decompose, but as a logged error from the
 * collider, which then keeps its previous path.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/PolygonDecomposition.h"

using namespace engine;

namespace {

// Shoelace sum: the cross products of neighbouring corners add up to twice the area. The sign is
// kept, so a counter-clockwise piece is positive and a clockwise one negative. The modulo joins
// the last corner to the first.
float Area(const ColliderShape2D& piece) {
    float twice = 0.0f;
    for (int i = 0; i < piece.pointCount; ++i) {
        const Vector2 a = piece.points[i];
        const Vector2 b = piece.points[(i + 1) % piece.pointCount];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

// Drops the sign, because input paths may run either way: the clockwise square sums to -1 and
// yields 1. In a ring path the seam is walked once out and once back, so it cancels and leaves the
// outer area minus the inner one.
float PathArea(const std::vector<Vector2>& path) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2 a = path[i];
        const Vector2 b = path[(i + 1) % path.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::fabs(twice * 0.5f);
}

// Takes the cross product of each pair of neighbouring edges, which is negative on a right turn.
// It therefore expects counter-clockwise order; a clockwise square fails at its first corner with
// -1. The small tolerance admits straight corners and rounding.
bool Convex(const ColliderShape2D& piece) {
    for (int i = 0; i < piece.pointCount; ++i) {
        const Vector2 a = piece.points[i];
        const Vector2 b = piece.points[(i + 1) % piece.pointCount];
        const Vector2 c = piece.points[(i + 2) % piece.pointCount];
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-5f) return false;
    }
    return true;
}

// The end angle is left out, as it would repeat the first point. Inside the fixture tests the
// inherited Circle, which builds a collider, hides this function.
std::vector<Vector2> Circle(int count, float rx, float ry) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        const float t = 360.0f * i / count * Mathf::Deg2Rad;
        points.emplace_back(rx * std::cos(t), ry * std::sin(t));
    }
    return points;
}

// The fan of the attack builders: the origin, then 33 points of a unit arc centred on +y.
std::vector<Vector2> Fan(float angle) {
    std::vector<Vector2> points{{0.0f, 0.0f}};
    // Both ends are included, hence 33 arc points. Sine for x and cosine for y put angle 0 on +y
    // and make the path run clockwise: 90 degrees goes from about (-0.71, 0.71) to (0.71, 0.71).
    for (int i = 0; i <= 32; ++i) {
        const float t = (angle * i / 32.0f - angle / 2.0f) * Mathf::Deg2Rad;
        points.emplace_back(std::sin(t), std::cos(t));
    }
    return points;
}

// A ring drawn as one path: the outer circle up to 360 degrees, then the inner one back to 0.
std::vector<Vector2> Ring(float outer, float inner, int vertices) {
    std::vector<Vector2> points;
    const float step = 360.0f / vertices;
    // The loop adds up a float and relies on landing exactly on 360. With 16 vertices the step is
    // 22.5, which is exact, so each circle gets 17 points and closes on itself. A step that rounds
    // could overshoot and lose the closing point.
    for (float a = 0.0f; a <= 360.0f; a += step)
        points.emplace_back(outer * std::cos(a * Mathf::Deg2Rad), outer * std::sin(a * Mathf::Deg2Rad));
    for (float a = 360.0f; a >= 0.0f; a -= step)
        points.emplace_back(inner * std::cos(a * Mathf::Deg2Rad), inner * std::sin(a * Mathf::Deg2Rad));
    return points;
}

class PolygonTest : public physicstest::PhysicsTest {};

}  // namespace

TEST(PolygonDecompositionTest, PathsSplitIntoSmallConvexPiecesCoveringTheirArea) {
    struct Case {
        std::string name;
        std::vector<Vector2> path;
        std::size_t maxPieces;
    };
    // The last value is an upper bound on the pieces, not an exact count. The square with an extra
    // point on its edge may still use only one, so a straight corner must not cause a split.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"square with a point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"ellipse of 36 points", Circle(36, 2.0f, 1.0f), 6},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"fan of 90 degrees", Fan(90.0f), 6},
        {"fan of 270 degrees", Fan(270.0f), 16},
        {"ring of 16", Ring(1.0f, 0.5f, 16), 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonDecomposition::Result result = PolygonDecomposition::Decompose(c.path);
        ASSERT_EQ(result.error, "");
        ASSERT_FALSE(result.pieces.empty());
        EXPECT_LE(result.pieces.size(), c.maxPieces);
        float area = 0.0f;
        for (const ColliderShape2D& piece : result.pieces) {
            EXPECT_EQ(piece.kind, ColliderShape2D::Kind::Polygon);
            EXPECT_LE(piece.pointCount, ColliderShape2D::kMaxPoints);
            EXPECT_TRUE(Convex(piece));
            EXPECT_GT(Area(piece), 0.0f) << "counter-clockwise";
            area += Area(piece);
        }
        // The pieces must add up to the path's own area: a gap would make the sum too small and an
        // overlap too large. The tolerance is relative, a thousandth of the area, so it suits
        // small and large paths alike.
        EXPECT_NEAR(area, PathArea(c.path), 1e-3f * PathArea(c.path));
    }
}

TEST(PolygonDecompositionTest, UnusablePathsNameTheirFault) {
    struct Case {
        std::vector<Vector2> path;
        std::string error;
    };
    // The last row is a bow tie whose edges cross at (0.5, 0.5). Its two halves have opposite
    // signs and its signed area is 0, yet the crossing has to be reported, not the missing area.
    const Case cases[] = {
        {{}, ""},
        {{{0, 0}, {1, 1}}, "at least 3 points"},
        {{{0, 0}, {1, 1}, {2, 2}}, "no area"},
        {{{0, 0}, {0, 0}, {0.001f, 0}}, "no area"},
        {{{0, 0}, {1, 0}, {NAN, 1}}, "not a finite number"},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "crosses itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const PolygonDecomposition::Result result = PolygonDecomposition::Decompose(c.path);
        // A search for empty text succeeds in any string, so the row without an expected error
        // needs an exact comparison.
        if (c.error.empty()) {
            EXPECT_EQ(result.error, "");
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        }
        EXPECT_TRUE(result.pieces.empty());
    }
}

TEST(PolygonDecompositionTest, HullsThePhysicsEngineTakesOrNone) {
    ColliderShape2D hull;
    // Six points go in and four corners come out. (1, 0.0001) lies so close to (1, 0) that the two
    // are merged, and the area of 1 checked below shows that the true corner is the one kept.
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}, {1, 0.0001f}};
    ASSERT_TRUE(PolygonDecomposition::ConvexHull(square, hull));
    EXPECT_EQ(hull.pointCount, 4) << "the inner point and the welded corner go";
    EXPECT_FLOAT_EQ(Area(hull), 1.0f);
    // A proper triangle, but with legs of only 0.002 it is too small to be accepted.
    const std::vector<Vector2> tiny{{0, 0}, {0.002f, 0}, {0, 0.002f}};
    EXPECT_FALSE(PolygonDecomposition::ConvexHull(tiny, hull));
    const std::vector<Vector2> line{{0, 0}, {1, 1}, {2, 2}};
    EXPECT_FALSE(PolygonDecomposition::ConvexHull(line, hull));
}

TEST_F(PolygonTest, RandomPathsEitherFailCleanlyOrMakeShapesTheWorldTakes) {
    // Any path, at any scale: an error or valid fixtures, never a failed check in the engine.
    testsupport::LogCapture log({"is refused"});
    // The fixed seed repeats the same rounds with a given standard library. The distributions may
    // draw other values in another library, so the final check is a lower bound, not an exact
    // count.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
    std::uniform_int_distribution<int> size(3, 14);
    std::uniform_real_distribution<float> scale(0.0f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    GameObject* object = Place("poly", Vector2::zero);
    Body(object)->SetVelocity({0.0f, 0.0f});
    // One collider serves all rounds, so each accepted path replaces a live shape, and after a
    // refusal the old shape still meets the new scale.
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    // Sits near the origin, where the paths are drawn, so that the shapes have something to
    // overlap when the frame runs.
    Circle(Place("probe", {0.2f, 0.2f}), 0.3f, true);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        // At least 3 points, which the writes to path[1] and path[2] below depend on.
        std::vector<Vector2> path(static_cast<std::size_t>(size(random)));
        if (round % 2 == 0) {
            for (Vector2& p : path)
                p = Vector2(coordinate(random), coordinate(random));
        } else {
            // Star-shaped around the origin: simple, mostly concave.
            std::vector<float> angles(path.size());
            for (float& a : angles)
                a = turn(random);
            // Joining the points in order of angle keeps the outline from crossing itself;
            // unsorted angles would zigzag over the origin.
            std::sort(angles.begin(), angles.end());
            for (std::size_t i = 0; i < path.size(); ++i)
                path[i] =
                    Vector2(std::cos(angles[i] * Mathf::Deg2Rad), std::sin(angles[i] * Mathf::Deg2Rad)) *
                    std::fabs(coordinate(random));
        }
        if (round % 7 == 0) path[1] = path[0];                      // duplicates
        // In rounds 0, 77, 154 and 231 the line above applies too, so the midpoint falls on the
        // same spot and three points coincide.
        if (round % 11 == 0) path[2] = (path[0] + path[1]) * 0.5f;  // collinear
        // SetPoints logs an error when it refuses a path, so an unchanged count means it was
        // accepted. The count is taken anew each round, so errors from the scaling or the frame
        // are not charged to the next path.
        const std::size_t before = log.OfType(LogType::Error).size();
        polygon->SetPoints(path);
        if (log.OfType(LogType::Error).size() == before) ++accepted;
        // Every fifth round shrinks the shape to almost nothing, and every third flips y, which
        // reverses the winding of the path.
        const float s = round % 5 == 0 ? 0.0005f : scale(random);
        object->transform()->SetLocalScale(Vector3(s, round % 3 == 0 ? -s : s, 1.0f));
        Frame();
    }
    // Guards against a run in which nearly all paths are refused and the world is hardly tried.
    EXPECT_GT(accepted, 120);
}

TEST_F(PolygonTest, APolygonColliderHitsWhereItsPathIs) {
    GameObject* object = Place("l", {10.0f, 0.0f});
    auto* polygon = object->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(polygon->points().size(), 6u);
    std::array<Collider2D*, 2> buffer{};
    // In local terms this is (0.5, 1.5), in the upright arm; the next query, at local (1.5, 1.5),
    // falls in the notch.
    EXPECT_EQ(Physics2D::OverlapCircle({10.5f, 1.5f}, 0.1f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({11.5f, 1.5f}, 0.1f, buffer), 0);
    // Mirrored by the scale: the L now opens to the other side.
    object->transform()->SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));
    Frame();
    // With x mirrored, the upright arm covers world x 9..10 instead of 10..11, so the hit moves
    // from 10.5 to 9.5.
    EXPECT_EQ(Physics2D::OverlapCircle({9.5f, 1.5f}, 0.1f, buffer), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({10.5f, 1.5f}, 0.1f, buffer), 0);
}

TEST_F(PolygonTest, ARefusedPathKeepsThePreviousOne) {
    testsupport::LogCapture log({"crosses itself"});
    auto* polygon = Place("p", Vector2::zero)->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    polygon->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_TRUE(log.Contains(LogType::Error, "PolygonCollider2D of 'p'"));
    EXPECT_EQ(polygon->points().size(), 4u);
    std::array<Collider2D*, 1> buffer{};
    // Both paths have four points, so the count cannot tell them apart, but this query can: (0.5,
    // 0.9) is inside the square and outside both halves of the bow tie.
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.9f}, 0.05f, buffer), 1);
    polygon->SetPoints({});
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0.9f}, 0.05f, buffer), 0) << "an empty path has no shape";
}
