#pragma once
// 3D vector of floats with the usual game-engine semantics. == is approximate (squared distance
// below 1e-10); Equals compares exactly. Converts explicitly to and from Vector2 (z dropped / given).
#include <cmath>
#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    // Vectors at most this long have no direction.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
    constexpr explicit operator Vector2() const { return Vector2(x, y); }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // 0 is x, 1 is y, 2 is z; other indices throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector in the same direction; the zero vector when magnitude() <= kEpsilon.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }

    bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    static float Distance(Vector3 a, Vector3 b);
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle with the sign of the turn about axis (right-handed), [-180, 180].
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // The vector shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 Scale(Vector3 a, Vector3 b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
    // Reflection of inDirection off the plane with normal inNormal (a unit vector).
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Projection onto onNormal; zero when onNormal is zero.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);

    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    friend constexpr Vector3 operator-(Vector3 a) { return Vector3(-a.x, -a.y, -a.z); }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return Vector3(a.x * d, a.y * d, a.z * d); }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return Vector3(a.x * d, a.y * d, a.z * d); }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return Vector3(a.x / d, a.y / d, a.z / d); }
    friend bool operator==(Vector3 a, Vector3 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{HUGE_VALF, HUGE_VALF, HUGE_VALF};
inline constexpr Vector3 Vector3::negativeInfinity{-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};

// "(x, y, z)".
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace engine
