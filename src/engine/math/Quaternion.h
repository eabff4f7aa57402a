#pragma once
// Rotation quaternion (x, y, z, w) with the usual game-engine conventions: Euler angles in degrees,
// applied Z first, then X, then Y; a * b rotates by b, then by a. The all-zero quaternion (the
// default value) means no rotation: applied to a vector it leaves it unchanged, and the functions
// below read it as identity. == tells whether two quaternions are the same rotation (|dot| above
// 1 - 1e-6, so q and -q are equal); Equals compares the components exactly.
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Euler angles in degrees, each in [0, 360). The zero quaternion gives (0, 0, 0).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
    // Unit quaternion of the same rotation; identity when the length is below 1e-5.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }

    bool Equals(const Quaternion& other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    // Rotation of `angle` degrees about `axis` (right-handed); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Degrees; Z, then X, then Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Conjugate divided by the squared length; the zero quaternion stays zero.
    static Quaternion Inverse(Quaternion rotation);
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }
    // Spherical interpolation along the shorter arc; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; Lerp clamps t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Shortest rotation taking the direction fromDirection to toDirection.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    // Rotation whose forward (+z) is `forward` and whose up is as close to `upwards` as possible;
    // identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);

    // Hamilton product: rotates by rhs, then by lhs.
    friend Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return Quaternion(lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z);
    }
    // Rotates point; a zero quaternion leaves it unchanged.
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
    friend bool operator==(Quaternion a, Quaternion b);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
