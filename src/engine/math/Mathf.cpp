/*
 * Supplies the float maths helpers that are not inline: extremes of lists, trigonometry, rounding,
 * angles, easing and wrapping. Repeat underlies the periodic functions, and the conversions to int
 * share one saturating cast. Nothing is stored between calls; SmoothDamp keeps its velocity in the
 * caller's variable.
 */
#include "engine/math/Mathf.h"

namespace engine {

namespace {

template <class T>
T MinOf(std::initializer_list<T> values) {
    // An empty list gives zero, since there is no first element to start from.
    if (values.size() == 0) return T{};
    T result = *values.begin();
    for (T v : values)
        if (v < result) result = v;
    return result;
}

template <class T>
T MaxOf(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    T result = *values.begin();
    for (T v : values)
        if (v > result) result = v;
    return result;
}

// Float to int with saturation; the value is already integral.
int SaturateToInt(float f) {
    if (std::isnan(f)) return 0;
    // The limit is 2 to the power 31 because the largest int has no exact float. The lower limit
    // is itself a valid int, hence the strict comparison below.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return MinOf(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return MinOf(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

// This and the functions below work in radians, compute in double and round once to float.
float Mathf::Sin(float f) {
    return static_cast<float>(std::sin(double{f}));
}
float Mathf::Cos(float f) {
    return static_cast<float>(std::cos(double{f}));
}
float Mathf::Tan(float f) {
    return static_cast<float>(std::tan(double{f}));
}
float Mathf::Asin(float f) {
    return static_cast<float>(std::asin(double{f}));
}
float Mathf::Acos(float f) {
    return static_cast<float>(std::acos(double{f}));
}
float Mathf::Atan(float f) {
    return static_cast<float>(std::atan(double{f}));
}
float Mathf::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float Mathf::Round(float f) {
    // Infinity minus its own floor would be NaN, so non-finite input is returned as it is.
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    // Exact: the fractional part of a float is representable.
    const float fraction = f - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(Round(f));
}

// Turns the shorter way and does not wrap the result: from 350 to 10 at t = 0.5 gives 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A reversed range works: from 10 to 0, the value 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself within the last step, so repeated calls settle on it instead of
    // swinging around it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at the nearest equivalent of target, so the result can pass 360: from 355 towards 10 by
    // 10 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic is flat at both ends: t = 0.25 becomes 0.15625, and 0.5 stays 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a critically damped spring towards target. Pass the same currentVelocity variable on each
// call, since it carries the motion from one step to the next.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), the spring's decay over this step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, which limits speed; target is then moved to match, and
    // the real one is kept for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Stops the spring so that the next call does not carry it past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

// The tolerance is a millionth of the larger magnitude, 0.001 near 1000, with a tiny floor so that
// values around zero can still match.
bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: -90 with length 360 gives 270, where fmod would
    // keep -90.
    const float wrapped = Clamp(t - Floor(t / length) * length, 0.0f, length);
    // A tiny negative t rounds up to length; keep the result below it.
    return wrapped >= length ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds a double-length cycle into a triangle: t = 5 with length 3 gives 3 - 2 = 1.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Past half a turn the other way is shorter: from 10 to 350 the wrapped 340 becomes -20.
    // Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

int Mathf::NextPowerOfTwo(int value) {
    int result = 1;
    // Powers of two return themselves, and zero or less gives 1. The second test stops at
    // 1073741824, before another shift would overflow int.
    while (result < value && result <= std::numeric_limits<int>::max() / 2)
        result <<= 1;
    return result;
}

}  // namespace engine
