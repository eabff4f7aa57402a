/*
 * Stateless arithmetic on angles in degrees, timestamps and line segments.
 */
#include "ingame/core/MathMisc.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

float MathMisc::CalcAngle(engine::Vector3 a, engine::Vector3 b) {
    return engine::Mathf::Atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
}

float MathMisc::CalcAngle(engine::Vector3 diff) {
    return engine::Mathf::Atan2(diff.y, diff.x) * kRad2Deg;
}

float MathMisc::CalcDiffTimeStamp(int currentTimeStamp, int baseTimeStamp) {
    // Subtracting as unsigned keeps the difference right when the timestamp wraps between the two:
    // from 2147483647 to -2147483648 is 1. The result counts 60 frames per 1000 units, so 500
    // becomes 30.
    const auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(currentTimeStamp) -
                                                static_cast<std::uint32_t>(baseTimeStamp));
    return static_cast<float>(diff) / 1000.0f * 60.0f;
}

float MathMisc::CalcLateFrames(int currentTimeStamp, int baseTimeStamp) {
    return std::max(0.0f, CalcDiffTimeStamp(currentTimeStamp, baseTimeStamp));
}

float MathMisc::ClampedDeltaAngle(float a, float b, float max) {
    const float diff = b - a;
    // Folds the difference into one turn, then the next step picks the shorter way: from 350 to 10
    // is -340, which becomes 20, and from 10 to 350 is 340, which becomes -20. Exactly 180 stays
    // positive.
    float d = std::clamp(diff - std::floor(diff / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    if (std::fabs(d) > max) {
        return d > 0.0f ? max : -max;
    }
    return d;
}

bool MathMisc::IsCrossing(engine::Vector2 startPoint1, engine::Vector2 endPoint1, engine::Vector2 startPoint2,
                          engine::Vector2 endPoint2) {
    const engine::Vector2 d1 = endPoint1 - startPoint1;
    const engine::Vector2 d2 = endPoint2 - startPoint2;
    const float c1 = Cross(d1, startPoint2 - startPoint1);
    const float c2 = Cross(d1, endPoint2 - startPoint1);
    const float c3 = Cross(d2, startPoint1 - startPoint2);
    const float c4 = Cross(d2, endPoint1 - startPoint2);
    // Each segment's ends must lie strictly on opposite sides of the other's line. Segments that
    // only touch, or lie on one line, give a zero product and do not cross.
    return c1 * c2 < 0.0f && c3 * c4 < 0.0f;
}

float MathMisc::Cross(engine::Vector2 vector1, engine::Vector2 vector2) {
    return vector1.x * vector2.y - vector1.y * vector2.x;
}

engine::Vector3 MathMisc::AngleToDirection(float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return engine::Vector3(engine::Mathf::Cos(radians), engine::Mathf::Sin(radians), 0.0f);
}

float MathMisc::WrapDegree360(float t) {
    // -90 becomes 270 and 360 becomes 0. A tiny negative angle can round up to 360 itself, so the
    // upper end is not excluded.
    return std::clamp(t - std::floor(t / 360.0f) * 360.0f, 0.0f, 360.0f);
}
