/*
 * Checks a rectangle stored as a corner plus a size: its edges and setters, point and overlap
 * tests, and conversion to and from normalized coordinates. Minimum edges belong to the rectangle
 * and maximum edges do not. A negative size makes it inverted, and it then contains or overlaps
 * nothing here unless the caller passes true.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <string>

#include "MathTestUtil.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

TEST(RectTest, EdgesCentreAndEdgeSetters) {
    Rect r(1, 2, 10, 20);
    EXPECT_FLOAT_EQ(r.xMin(), 1);
    EXPECT_FLOAT_EQ(r.xMax(), 11);
    EXPECT_FLOAT_EQ(r.yMin(), 2);
    EXPECT_FLOAT_EQ(r.yMax(), 22);
    EXPECT_TRUE(r.center().Equals(Vector2(6, 12)));
    EXPECT_TRUE(r.size().Equals(Vector2(10, 20)));
    EXPECT_TRUE(r.max().Equals(Vector2(11, 22)));

    // The setters build on each other, so their order matters. Moving xMin from 1 to 3 with xMax
    // at 11 shrinks the width to 8; yMax at 12 then makes the height 12 - 2 = 10.
    r.SetXMin(3);  // keeps xMax
    EXPECT_EQ(r, Rect(3, 2, 8, 20));
    r.SetYMax(12);  // keeps yMin
    EXPECT_EQ(r, Rect(3, 2, 8, 10));
    r.SetCenter({0, 0});  // keeps the size
    EXPECT_EQ(r, Rect(-4, -5, 8, 10));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), Rect(1, 2, 3, 4));
}

TEST(RectTest, ContainsIncludesTheMinimumEdgesAndExcludesTheMaximumOnes) {
    const Rect r(0, 0, 10, 10);
    // Covers the same area as r, from the opposite corner with negative sizes. With the flag set
    // it must give the same answers, edges included.
    const Rect inverted(10, 10, -10, -10);
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{0, 0}, true},   {{5, 5}, true},        {{9.999f, 9.999f}, true}, {{10, 5}, false},
                 {{5, 10}, false}, {{-0.001f, 5}, false}, {{5, -0.001f}, false},    {{10, 10}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.point));
        EXPECT_EQ(r.Contains(c.point), c.inside);
        // The z coordinate is ignored.
        EXPECT_EQ(r.Contains(Vector3(c.point, 42.0f)), c.inside);
        EXPECT_FALSE(inverted.Contains(c.point));
        EXPECT_EQ(inverted.Contains(c.point, true), c.inside);
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    const struct {
        std::string name;
        Rect other;
        bool overlaps;
    } cases[] = {{"partly", {5, 5, 10, 10}, true},
                 {"inside", {2, 2, 1, 1}, true},
                 {"around", {-5, -5, 20, 20}, true},
                 {"touching right edge", {10, 0, 5, 5}, false},
                 {"touching top edge", {0, 10, 5, 5}, false},
                 {"apart", {20, 20, 1, 1}, false},
                 {"inverted overlapping", {15, 15, -10, -10}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
        // Overlap must not depend on which rectangle asks.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
    }
    // {15, 15, -10, -10} spans 5 to 15 and shares area with r; starting at 25 it spans 15 to 25
    // and misses it.
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));
    EXPECT_FALSE(r.Overlaps(Rect(25, 25, -10, -10), true));
}

TEST(RectTest, NormalizedCoordinatesRoundTripAndClamp) {
    const Rect r(10, 20, 100, 50);
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {60, 45}), {0.5f, 0.5f}));
    // Unclamped, this point would give (0 - 10) / 100 = -0.1 and (100 - 20) / 50 = 1.6.
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {0, 100}), {0, 1}));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.25f, 1}), {35, 70}));
}
