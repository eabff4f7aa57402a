#pragma once
// Single-precision math helpers with the usual game-engine semantics. Trigonometry is evaluated in
// double and rounded to float once, so results do not depend on the float variants of libm.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return static_cast<float>(std::pow(double{f}, double{p})); }
    static float Exp(float power) { return static_cast<float>(std::exp(double{power})); }
    static float Log(float f) { return static_cast<float>(std::log(double{f})); }
    static float Log(float f, float base) {
        return static_cast<float>(std::log(double{f}) / std::log(double{base}));
    }
    static float Log10(float f) { return static_cast<float>(std::log10(double{f})); }

    // Radians.
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest integer, halves to the even neighbour: Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2.
    static float Round(float f);
    // The *ToInt variants saturate at the int range; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // Halves to the even neighbour, as Round.
    static int RoundToInt(float f);

    // a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Lerp along the shorter way round, in degrees.
    static float LerpAngle(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Moves current towards target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Hermite interpolation between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. deltaTime in seconds (> 0); currentVelocity is
    // read and updated; maxSpeed limits the speed (pass Infinity for no limit).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);
    // t wrapped into [0, length): Repeat(-1, 3) = 2.
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);

    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value (1 for value <= 1).
    static int NextPowerOfTwo(int value);
};

}  // namespace engine
