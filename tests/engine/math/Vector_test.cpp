/*
 * Checks the float vectors and their integer counterparts against hand-computed values. Where an
 * operation exists in both two and three dimensions, several tables run the same row through both,
 * converting Vector3 to Vector2 by dropping z. Float vectors compare approximately with == and
 * exactly with Equals, so the choice between Near, == and Equals decides how strict a check is.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MathTestUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using mathtest::Near;

// A vector must be longer than 1e-5 to be normalized: a length of exactly 1e-5 gives zero, while
// 2e-5 gives a unit vector. This keeps rounding noise from being blown up into a direction.
TEST(VectorTest, NormalizedKeepsDirectionAndTurnsVectorsOfAtMostTheThresholdIntoZero) {
    const struct {
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}},    {{0, 0, -2}, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 0}},          {{1e-6f, 0, 0}, {0, 0, 0}},
        {{1e-5f, 0, 0}, {0, 0, 0}},      {{2e-5f, 0, 0}, {1, 0, 0}},
        {{-1e-6f, 1e-6f, 0}, {0, 0, 0}}, {{1, 1, 1}, {0.57735027f, 0.57735027f, 0.57735027f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        EXPECT_TRUE(Near(c.input.normalized(), c.expected));
        // Dropping a non-zero z would change the length and so the result: {1, 1, 1} would
        // normalize to about 0.707 per axis in two dimensions, not 0.577.
        if (c.input.z == 0.0f) {
            EXPECT_TRUE(Near(Vector2(c.input).normalized(), Vector2(c.expected)));
        }
        Vector3 inPlace = c.input;
        inPlace.Normalize();
        EXPECT_TRUE(inPlace.Equals(c.input.normalized()));
    }
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).sqrMagnitude(), 25.0f);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
}

// Angle is unsigned, from 0 to 180; SignedAngle is positive for a counter-clockwise turn from x
// towards y. Exactly opposite vectors have no turning side and give +180. A vector as short as
// 1e-16 counts as zero, so its angle is 0 although it points along x.
TEST(VectorTest, AnglesAreInDegreesAndZeroForZeroVectors) {
    const struct {
        Vector2 from;
        Vector2 to;
        float angle;
        float signedAngle;
    } cases[] = {{{1, 0}, {0, 1}, 90, 90},      {{1, 0}, {0, -1}, 90, -90}, {{0, 1}, {1, 0}, 90, -90},
                 {{1, 0}, {-1, 0}, 180, 180},   {{1, 0}, {1, 1}, 45, 45},   {{2, 0}, {5, 0}, 0, 0},
                 {{1, 0}, {-1, -1}, 135, -135}, {{0, 0}, {1, 0}, 0, 0},     {{1e-16f, 0}, {0, 1}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " to " + ::testing::PrintToString(c.to));
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
        EXPECT_NEAR(Vector3::Angle(Vector3(c.from), Vector3(c.to)), c.angle, 1e-4f);
        // Turning about forward gives the same sign as the two-dimensional version, so one
        // expected column serves both.
        EXPECT_NEAR(Vector3::SignedAngle(Vector3(c.from), Vector3(c.to), Vector3::forward), c.signedAngle,
                    1e-4f);
    }
    // Seen about the opposite axis, the same quarter turn changes sign.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::back), -90.0f, 1e-4f);
}

TEST(VectorTest, EqualityIsApproximateAndEqualsIsExact) {
    const struct {
        Vector3 a;
        Vector3 b;
        bool approximatelyEqual;
    } cases[] = {{{1, 1, 1}, {1, 1, 1}, true},
                 {{1, 1, 1}, {1 + 1e-6f, 1, 1}, true},
                 {{1, 1, 1}, {1 + 5e-6f, 1 - 5e-6f, 1}, true},
                 {{1, 1, 1}, {1 + 2e-5f, 1, 1}, false},
                 {{1000, 0, 0}, {1000.001f, 0, 0}, false},
                 {{0, 0, 0}, {0, 0, -0.0f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a == c.b, c.approximatelyEqual);
        EXPECT_EQ(c.a != c.b, !c.approximatelyEqual);
        EXPECT_EQ(Vector2(c.a) == Vector2(c.b), c.approximatelyEqual);
        // Equals follows float comparison on each component, so 0 and -0.0 are equal.
        EXPECT_EQ(c.a.Equals(c.b), c.a.x == c.b.x && c.a.y == c.b.y && c.a.z == c.b.z);
    }
    EXPECT_FALSE(Vector3(1, 1, 1).Equals(Vector3(1 + 1e-6f, 1, 1)));
}

TEST(VectorTest, ProductsProjectionsAndReflections) {
    EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up).Equals(Vector3::forward));
    EXPECT_TRUE(Vector3::Cross(Vector3::up, Vector3::right).Equals(Vector3::back));
    // Worked out: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    EXPECT_TRUE(Vector3::Cross({1, 2, 3}, {4, 5, 6}).Equals(Vector3(-3, 6, -3)));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up), {1, 1}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -2, 0}, Vector3::up), {1, 2, 0}));
    // The vector projected onto need not have unit length: 8 / 4 times {0, 2, 0} is {0, 4, 0}.
    // Onto a zero vector the result is zero instead of a division by zero.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5}));
    EXPECT_TRUE(Vector2::Scale({2, 3}, {4, -1}).Equals(Vector2(8, -3)));
    EXPECT_TRUE(Vector3::Scale({2, 3, 4}, {0.5f, 2, -1}).Equals(Vector3(1, 6, -4)));
    EXPECT_TRUE(Vector2::Perpendicular({1, 0}).Equals(Vector2(0, 1)));
    // Multiplying two vectors works per component and is not the dot product, which would be 11.
    EXPECT_TRUE((Vector2(1, 2) * Vector2(3, 4)).Equals(Vector2(3, 8)));
    EXPECT_TRUE((Vector2(1, 2) / 2.0f).Equals(Vector2(0.5f, 1)));
    EXPECT_TRUE((2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1)).Equals(Vector3(1, 3, 5)));
    // Min and Max pick per component, so the result can mix both inputs and equal neither.
    EXPECT_TRUE(Vector3::Min({1, 5, -2}, {3, 0, -1}).Equals(Vector3(1, 0, -2)));
    EXPECT_TRUE(Vector2::Max({1, 5}, {3, 0}).Equals(Vector2(3, 5)));
}

TEST(VectorTest, LerpMoveTowardsAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {10, 20}, 0.25f), {2.5f, 5}));
    // Lerp limits t to [0, 1], so 3 lands on the end and -1 on the start; LerpUnclamped continues
    // past both.
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {10, 20}, 3), {10, 20}));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped({0, 0}, {10, 20}, -1), {-10, -20}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, -1), {0, 0, 0}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2), {20, 40, 60}));

    // A step at least as long as the distance lands on the target without overshooting. The
    // distance to {3, 4, 0} is 5, so a step of 2.5 goes half way. A negative step moves away from
    // the target, and the last row has no distance to divide by.
    const struct {
        Vector3 current;
        Vector3 target;
        float maxDelta;
        Vector3 expected;
    } moves[] = {{{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},   {{0, 0, 0}, {3, 4, 0}, 10, {3, 4, 0}},
                 {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},    {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
                 {{0, 0, 0}, {10, 0, 0}, -2, {-2, 0, 0}}, {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}}};
    for (const auto& c : moves) {
        SCOPED_TRACE(::testing::PrintToString(c.target) + " by " + std::to_string(c.maxDelta));
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
        EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(c.current), Vector2(c.target), c.maxDelta),
                         Vector2(c.expected)));
    }

    // The direction is kept: length 5 limited to 2.5 halves both components. A vector already
    // within the limit stays as it is.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 2.5f), {1.5f, 2}));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({3, 4}, 10), {3, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, -8}, 2), {0, 0, -2}));
}

TEST(VectorTest, IndexingAndConversions) {
    Vector3 v(1, 2, 3);
    // Indexing returns a reference, so components can be written through it. Indexes outside the
    // vector throw, negative ones included.
    v[1] = 5;
    EXPECT_EQ(v[0] + v[1] + v[2], 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    Vector2 w(1, 2);
    EXPECT_THROW(w[-1], std::out_of_range);
    EXPECT_TRUE(Vector3(Vector2(1, 2)).Equals(Vector3(1, 2, 0)));
    EXPECT_TRUE(Vector3(Vector2(1, 2), 7).Equals(Vector3(1, 2, 7)));
    EXPECT_TRUE(static_cast<Vector2>(Vector3(1, 2, 3)).Equals(Vector2(1, 2)));
    // This text form also labels the failing row in the traces of the table tests.
    EXPECT_EQ(::testing::PrintToString(Vector3(1, 2.5f, -3)), "(1, 2.5, -3)");
}

TEST(VectorIntTest, RoundingConversionsAndIntegerOperations) {
    // Halves round to the even neighbour: 2.5 gives 2, -3.5 gives -4, 0.5 gives 0 and 1.5 gives 2.
    // Floor and ceil go by value and not towards zero, so -3.2 floors to -4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -3.5f}), Vector2Int(2, -4));
    EXPECT_EQ(Vector2Int::FloorToInt({2.7f, -3.2f}), Vector2Int(2, -4));
    EXPECT_EQ(Vector2Int::CeilToInt({2.2f, -3.7f}), Vector2Int(3, -3));
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -0.5f}), Vector3Int(0, 2, 0));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 1.5f, 2}), Vector3Int(-1, 1, 2));
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 1.5f, 2}), Vector3Int(0, 2, 2));

    // Integer vectors convert to float vectors implicitly; going back needs a named rounding
    // function, which makes the choice visible.
    const Vector2 asFloat = Vector2Int(3, -4);
    EXPECT_TRUE(asFloat.Equals(Vector2(3, -4)));
    const Vector3 asFloat3 = Vector3Int(1, 2, 3);
    EXPECT_TRUE(asFloat3.Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));

    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
    // Integer division drops the fraction towards zero, so -7 / 2 is -3, where flooring would give
    // -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2 - Vector3Int::one, Vector3Int(1, 3, 5));
    EXPECT_EQ(Vector2Int::Scale({2, 3}, {-1, 4}), Vector2Int(-2, 12));

    // Clamp changes the vector in place and limits each axis on its own: -5 rises to 0 while 50
    // drops to 10.
    Vector2Int clamped(-5, 50);
    clamped.Clamp({0, 0}, {10, 10});
    EXPECT_EQ(clamped, Vector2Int(0, 10));
    Vector3Int clamped3(5, -5, 50);
    clamped3.Clamp({0, 0, 0}, {3, 3, 3});
    EXPECT_EQ(clamped3, Vector3Int(3, 0, 3));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
}
