#pragma once
// Angles in degrees (counter-clockwise from +x), server-time differences in 60 Hz frame units,
// and segment tests.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class MathMisc {
  public:
    // Direction from a to b, in (-180, 180].
    static float CalcAngle(engine::Vector3 a, engine::Vector3 b);
    static float CalcAngle(engine::Vector3 diff);
    // Frame units between two millisecond timestamps (wrapping 32-bit difference).
    static float CalcDiffTimeStamp(int currentTimeStamp, int baseTimeStamp);
    // The same as frames late: a base stamp ahead of the current one (a skewed clock) gives 0.
    static float CalcLateFrames(int currentTimeStamp, int baseTimeStamp);
    // Signed shortest rotation from a to b, limited to +-max.
    static float ClampedDeltaAngle(float a, float b, float max);
    // True when the segments cross properly; touching ends and collinear overlaps do not.
    static bool IsCrossing(engine::Vector2 startPoint1, engine::Vector2 endPoint1,
                           engine::Vector2 startPoint2, engine::Vector2 endPoint2);
    static float Cross(engine::Vector2 vector1, engine::Vector2 vector2);
    // The unit vector (cos, sin, 0) of an angle in degrees.
    static engine::Vector3 AngleToDirection(float degrees);
    // t - floor(t / 360) x 360, clamped to [0, 360]: 360 gives 0, -30 gives 330.
    static float WrapDegree360(float t);

  private:
    static constexpr float kRad2Deg = 57.29578f;
};
