/*
 * Lets math tests compare vectors and rotations within a tolerance and print both values on
 * failure. The helpers return an AssertionResult, so they are meant to be used inside EXPECT_TRUE
 * or ASSERT_TRUE.
 */
#pragma once
// Component-wise near comparisons for the math tests.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace mathtest {

inline ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected,
                                       float tolerance = 1e-5f) {
    // Each axis is checked on its own, with the tolerance included. A NaN component fails, as
    // comparisons with NaN are false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float tolerance = 1e-5f) {
    // For unit quaternions this is the cosine of half the angle between the rotations, so the
    // default tolerance accepts about half a degree.
    const float dot = std::fabs(engine::Quaternion::Dot(actual, expected));
    if (dot >= 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not the rotation " << expected << " (|dot| " << dot << ")";
}

}  // namespace mathtest
