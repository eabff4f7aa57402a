#pragma once
// 2D vector of floats with the usual game-engine semantics. == is approximate (squared distance
// below 1e-10); Equals compares exactly.
#include <cmath>
#include <iosfwd>

namespace engine {

struct Vector2 {
    // Vectors at most this long have no direction.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // 0 is x, 1 is y; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit vector in the same direction; the zero vector when magnitude() <= kEpsilon.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`, [-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // The vector shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Scale(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
    // Reflection of inDirection off the surface with normal inNormal (a unit vector).
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return Vector2(-v.y, v.x); }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return Vector2(a.x + b.x, a.y + b.y); }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y); }
    friend constexpr Vector2 operator-(Vector2 a) { return Vector2(-a.x, -a.y); }
    // Component-wise.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return Vector2(a.x / b.x, a.y / b.y); }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return Vector2(a.x * d, a.y * d); }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return Vector2(a.x * d, a.y * d); }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return Vector2(a.x / d, a.y / d); }
    friend bool operator==(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{HUGE_VALF, HUGE_VALF};
inline constexpr Vector2 Vector2::negativeInfinity{-HUGE_VALF, -HUGE_VALF};

// "(x, y)".
std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace engine
