/*
 * Checks rotation arithmetic against results worked out by hand or reached by an equivalent route.
 * Many tests walk a table of inputs, apply the operation and compare a rotated vector through Near
 * or a whole rotation through SameRotation. Two conventions run through the tables: Euler angles
 * are in degrees and turn about z, then x, then y, and q and -q stand for one rotation. The tests
 * share no state, so they can run in any order.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

std::string Describe(Vector3 v) {
    return ::testing::PrintToString(v);
}

}  // namespace

// Each row rotates one vector, which fixes the sign of a positive turn and the axis order. In the
// z then y row, {1, 0, 0} turns about z into {0, 1, 0}, which the y turn leaves alone; with y
// first it would end at {0, 0, -1}. The 120 degree turn about the diagonal carries x to y, y to z
// and z to x. A zero axis and an all-zero quaternion must leave the vector unchanged.
TEST(QuaternionTest, RotatesVectorsAsHandComputed) {
    const struct {
        std::string name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {"Euler z 90", Quaternion::Euler(0, 0, 90), {1, 0, 0}, {0, 1, 0}},
        {"Euler z -90", Quaternion::Euler(0, 0, -90), {1, 0, 0}, {0, -1, 0}},
        {"Euler y 90", Quaternion::Euler(0, 90, 0), {0, 0, 1}, {1, 0, 0}},
        {"Euler x 90 on forward", Quaternion::Euler(90, 0, 0), {0, 0, 1}, {0, -1, 0}},
        {"Euler x 90 on up", Quaternion::Euler(90, 0, 0), {0, 1, 0}, {0, 0, 1}},
        {"Euler z 180", Quaternion::Euler(0, 0, 180), {1, 2, 3}, {-1, -2, 3}},
        // Z first, then X, then Y.
        {"Euler z then y", Quaternion::Euler(0, 90, 90), {1, 0, 0}, {0, 1, 0}},
        {"Euler z then x", Quaternion::Euler(90, 0, 90), {1, 0, 0}, {0, 0, 1}},
        {"Euler x then y", Quaternion::Euler(90, 90, 0), {0, 1, 0}, {1, 0, 0}},
        {"AngleAxis up", Quaternion::AngleAxis(90, Vector3::up), {1, 0, 0}, {0, 0, -1}},
        {"AngleAxis unnormalised axis", Quaternion::AngleAxis(90, {0, 0, 5}), {1, 0, 0}, {0, 1, 0}},
        {"AngleAxis diagonal 120", Quaternion::AngleAxis(120, {1, 1, 1}), {1, 0, 0}, {0, 1, 0}},
        {"AngleAxis zero axis", Quaternion::AngleAxis(90, Vector3::zero), {1, 2, 3}, {1, 2, 3}},
        {"identity", Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
        {"all-zero quaternion", Quaternion(), {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
    }
}

TEST(QuaternionTest, EulerComposesRotationsAboutZThenXThenY) {
    const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 60}, {89, -30, 200}, {300, 45, 15}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(Describe(e));
        // In a product the right-hand factor acts on the vector first, so the z turn stands last.
        // Reordering the factors would in general give a different rotation.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed));
        // The dot product of a quaternion with itself is its squared length, so this requires
        // Euler to return unit quaternions.
        EXPECT_NEAR(Quaternion::Dot(Quaternion::Euler(e), Quaternion::Euler(e)), 1.0f, 1e-6f);
    }
}

// Several triples describe one rotation, so the table expects the canonical one, with x within 90
// degrees of zero and each angle in [0, 360). {120, 30, 40} comes back as {180 - 120, 30 + 180, 40
// + 180} = {60, 210, 220}, while {-30, 400, -90} merely wraps to {330, 40, 270}.
TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    const struct {
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, 0}, {0, 0, 0}},
        {{45, 0, 0}, {45, 0, 0}},
        {{300, 200, 100}, {300, 200, 100}},
        {{0, 270, 0}, {0, 270, 0}},
        {{80, 10, 350}, {80, 10, 350}},
        {{330, 45, 135}, {330, 45, 135}},
        {{-30, 400, -90}, {330, 40, 270}},
        {{0, 0, 720.5f}, {0, 0, 0.5f}},
        {{89.5f, 60, 10}, {89.5f, 60, 10}},
        // The same rotation has a second triple with x beyond 90; the canonical one comes back.
        {{180, 0, 0}, {0, 180, 180}},
        {{120, 30, 40}, {60, 210, 220}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.input));
        const Vector3 e = Quaternion::Euler(c.input).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            EXPECT_LT(e[axis], 360.0f);
            // DeltaAngle measures around the circle: 359.999 against an expected 0 counts as 0.001
            // degrees apart, not almost 360.
            EXPECT_NEAR(Mathf::DeltaAngle(e[axis], c.expected[axis]), 0.0f, 2e-3f)
                << "axis " << axis << " " << e;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.input)));
    }
}

// With x at 90 or -90 the y and z turns share one axis, so only their combination can be
// recovered; z is reported as 0 and y takes the whole turn. For {90, 30, 40} the z turn works
// against y and leaves 30 - 40 = -10 degrees; for {-90, 30, 40} they add up to 70. The y value is
// checked indirectly, through SameRotation.
TEST(QuaternionTest, EulerAnglesInGimbalLockPutTheTurnOnY) {
    const Vector3 cases[] = {{90, 30, 40}, {-90, 30, 40}, {90, 0, 0}, {270, 200, 10}};
    for (const Vector3& input : cases) {
        SCOPED_TRACE(Describe(input));
        const Quaternion q = Quaternion::Euler(input);
        const Vector3 e = q.eulerAngles();
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, input.x), 0.0f, 1e-2f);
        // Around zero this macro allows next to no error, so z has to be set to zero and not just
        // come out small.
        EXPECT_FLOAT_EQ(e.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

// Default construction gives all zeros, which is not a unit quaternion. Reading the angles,
// comparing, normalizing, measuring an angle and interpolating must treat it as identity instead
// of dividing by its zero length.
TEST(QuaternionTest, ZeroQuaternionReadsAsNoRotation) {
    const Quaternion zero;
    EXPECT_TRUE(zero.eulerAngles().Equals(Vector3::zero));
    EXPECT_TRUE(zero == Quaternion::identity);
    EXPECT_TRUE(zero.normalized().Equals(Quaternion::identity));
    EXPECT_NEAR(Quaternion::Angle(zero, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // The inverse stays all-zero and is not replaced by identity; Equals is exact, so it tells the
    // two apart.
    EXPECT_TRUE(Quaternion::Inverse(zero).Equals(zero));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(zero, Quaternion::Euler(0, 90, 0), 0.5f),
                             Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, ProductsAndInverse) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 5, 70);
    const Vector3 points[] = {{1, 0, 0}, {0, 2, 0}, {1, -2, 3}};
    for (const Vector3& p : points) {
        SCOPED_TRACE(Describe(p));
        // Pins the composition order: a * b applies b first, then a.
        EXPECT_TRUE(Near((a * b) * p, a * (b * p), 1e-5f));
        EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * p), p, 1e-5f));
    }
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(a) * a, Quaternion::identity));
    // Not of unit length: still the inverse.
    for (const Quaternion& q :
         {Quaternion(0, 0, 0, 2), Quaternion(0, 0.5f, 0, 0.5f), Quaternion(1, 2, 3, 4)}) {
        SCOPED_TRACE(::testing::PrintToString(q));
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity));
        // The inverse of a non-unit quaternion is its conjugate divided by the squared length. For
        // (1, 2, 3, 4) that is 30, and the product has w = 30 / 30 = 1; the bare conjugate would
        // give 30. This catches a wrong scale even where the rotation is right.
        EXPECT_NEAR((Quaternion::Inverse(q) * q).w, 1.0f, 1e-6f);
    }
    EXPECT_TRUE((Quaternion::identity * a).Equals(a));
}

// Negating all four components gives the same rotation, so == and Angle ignore the sign while
// Equals compares the components exactly.
TEST(QuaternionTest, EqualityAndAngleTreatQAndMinusQAsTheSameRotation) {
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    const Quaternion minusQ(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == minusQ);
    EXPECT_FALSE(q.Equals(minusQ));
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, minusQ), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
    // The angle is the shorter way round: from 10 to 350 degrees is 20, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-3f);
    // == has a tolerance. The dot product of unit quaternions is the cosine of half the angle
    // between them: about 0.99996 for 1 degree, which must count as different, but too close to 1
    // for a float to tell at 0.01 degree.
    EXPECT_FALSE(Quaternion::identity == Quaternion::Euler(0, 1, 0));
    EXPECT_TRUE(Quaternion::identity == Quaternion::Euler(0, 0.01f, 0));
}

TEST(QuaternionTest, InterpolationFollowsTheShorterArc) {
    const Quaternion start = Quaternion::identity;
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    // The same rotation as end, but its dot product with start is negative. Interpolating without
    // flipping the sign would take the 270 degree way round.
    const Quaternion endFlipped(-end.x, -end.y, -end.z, -end.w);
    const struct {
        std::string name;
        Quaternion actual;
        Quaternion expected;
    } cases[] = {
        {"Slerp half", Quaternion::Slerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Slerp third", Quaternion::Slerp(start, end, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0)},
        {"Slerp clamps", Quaternion::Slerp(start, end, 2.0f), end},
        {"SlerpUnclamped extrapolates", Quaternion::SlerpUnclamped(start, end, 2.0f),
         Quaternion::Euler(0, 180, 0)},
        {"Slerp shorter arc", Quaternion::Slerp(start, endFlipped, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Slerp nearly equal", Quaternion::Slerp(start, Quaternion::Euler(0, 1, 0), 0.5f),
         Quaternion::Euler(0, 0.5f, 0)},
        {"Lerp half", Quaternion::Lerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"Lerp clamps", Quaternion::Lerp(start, end, -1.0f), start},
        {"Lerp shorter arc", Quaternion::Lerp(start, endFlipped, 0.5f), Quaternion::Euler(0, 45, 0)},
        {"RotateTowards step", Quaternion::RotateTowards(start, end, 30.0f), Quaternion::Euler(0, 30, 0)},
        {"RotateTowards arrives", Quaternion::RotateTowards(start, end, 200.0f), end},
    };
    // Lerp agrees with Slerp here because at t = 0.5 the blend is symmetric; at other values the
    // two differ. RotateTowards takes its step in degrees, and 200 exceeds the 90 available, so it
    // stops at end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameRotation(c.actual, c.expected));
        // Results must have unit length too, which a plain blend of components does not give
        // without normalizing.
        EXPECT_NEAR(Quaternion::Dot(c.actual, c.actual), 1.0f, 1e-5f);
    }
}

// Covers inputs where the usual construction breaks down. Opposite vectors have a zero cross
// product and leave the axis open, so those rows check just the vector being turned. Looking along
// up leaves the roll open, so that row checks just the forward direction. A zero direction gives
// no rotation.
TEST(QuaternionTest, DirectionalConstructors) {
    const struct {
        std::string name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {"FromTo right to up", Quaternion::FromToRotation(Vector3::right, Vector3::up), {1, 0, 0}, {0, 1, 0}},
        {"FromTo unnormalised", Quaternion::FromToRotation({2, 0, 0}, {0, 0, 3}), {1, 0, 0}, {0, 0, 1}},
        {"FromTo opposite", Quaternion::FromToRotation(Vector3::right, Vector3::left), {1, 0, 0}, {-1, 0, 0}},
        {"FromTo opposite up", Quaternion::FromToRotation(Vector3::up, Vector3::down), {0, 1, 0}, {0, -1, 0}},
        {"FromTo same", Quaternion::FromToRotation(Vector3::up, Vector3::up), {1, 2, 3}, {1, 2, 3}},
        {"LookRotation right", Quaternion::LookRotation(Vector3::right), {0, 0, 1}, {1, 0, 0}},
        {"LookRotation right keeps up", Quaternion::LookRotation(Vector3::right), {0, 1, 0}, {0, 1, 0}},
        {"LookRotation back", Quaternion::LookRotation(Vector3::back), {0, 0, 1}, {0, 0, -1}},
        {"LookRotation with roll",
         Quaternion::LookRotation(Vector3::forward, Vector3::right),
         {0, 1, 0},
         {1, 0, 0}},
        {"LookRotation along up", Quaternion::LookRotation(Vector3::up), {0, 0, 1}, {0, 1, 0}},
        {"LookRotation zero", Quaternion::LookRotation(Vector3::zero), {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
    }
    // Normalized first, because rotating the unit vector forward can only yield a unit vector.
    const Vector3 odd = Vector3(1, 2, -3).normalized();
    EXPECT_TRUE(Near(Quaternion::LookRotation(odd) * Vector3::forward, odd));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
}
