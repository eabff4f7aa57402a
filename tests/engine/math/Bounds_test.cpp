/*
 * Checks the integer and the float box, which treat their upper edge differently: the integer box
 * holds cells and leaves its maximum out, while the float box includes its faces.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"

using engine::Bounds;
using engine::BoundsInt;
using engine::Vector3;
using engine::Vector3Int;

// The backward box starts at the forward box's maximum, and 6 - 4 = 2, 8 - 5 = 3 and 1 - 1 = 0
// lead back to the same minimum.
TEST(BoundsIntTest, ANegativeSizeSpansTheCellsBelowThePosition) {
    const BoundsInt forward({2, 3, 0}, {4, 5, 1});
    EXPECT_EQ(forward.min(), Vector3Int(2, 3, 0));
    EXPECT_EQ(forward.max(), Vector3Int(6, 8, 1));
    const BoundsInt backward({6, 8, 1}, {-4, -5, -1});
    EXPECT_EQ(backward.min(), forward.min());
    EXPECT_EQ(backward.max(), forward.max());
    EXPECT_EQ(backward.xMin(), 2);
    EXPECT_EQ(backward.yMax(), 8);
}

TEST(BoundsIntTest, ContainsIncludesTheMinimumAndExcludesTheMaximumOnEveryAxis) {
    // Holds x from -1 to 1, y from -1 to 0, and z = 0 only.
    const BoundsInt bounds({-1, -1, 0}, {3, 2, 1});
    const struct {
        Vector3Int cell;
        bool inside;
    } cases[] = {{{-1, -1, 0}, true}, {{1, 0, 0}, true},  {{2, 0, 0}, false}, {{0, 1, 0}, false},
                 {{-2, 0, 0}, false}, {{0, 0, 1}, false}, {{0, 0, -1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cell));
        EXPECT_EQ(bounds.Contains(c.cell), c.inside);
    }
    EXPECT_FALSE(BoundsInt({0, 0, 0}, {5, 5, 0}).Contains({1, 1, 0})) << "no depth holds no cell";
}

TEST(BoundsTest, ExtentsAreHalfTheSize) {
    const Bounds box(Vector3(1, 2, 3), Vector3(4, 6, 0));
    EXPECT_EQ(box.center, Vector3(1, 2, 3));
    EXPECT_EQ(box.extents, Vector3(2, 3, 0));
}

// Contains takes the faces in; Expand grows the size on every axis.
TEST(BoundsTest, ContainsItsFacesAndGrowsByExpand) {
    // Spans x -1 to 3 and y 1 to 3, and is flat at z = 0.
    Bounds box(Vector3(1, 2, 0), Vector3(4, 2, 0));
    const std::pair<Vector3, bool> cases[] = {{Vector3(1, 2, 0), true},
                                              {Vector3(3, 3, 0), true},
                                              {Vector3(3.01f, 2, 0), false},
                                              {Vector3(1, 0.9f, 0), false},
                                              {Vector3(1, 2, 0.1f), false}};
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(box.Contains(point), inside) << point;
    // The size grows by 1 in total, so each face moves out by 0.5: x now ends at 3.5, and the flat
    // z axis spans -0.5 to 0.5.
    box.Expand(1.0f);
    EXPECT_EQ(box.size(), Vector3(5, 3, 1));
    EXPECT_TRUE(box.Contains(Vector3(3.4f, 3.4f, 0.4f)));
    EXPECT_FALSE(box.Contains(Vector3(3.6f, 2, 0)));
}
