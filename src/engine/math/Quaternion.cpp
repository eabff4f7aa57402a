/*
 * Builds rotations from an axis and angle, Euler angles or directions, turns them back into
 * angles, and compares, inverts and blends them. Sines, cosines and their inverses are worked out
 * in double and rounded to float at the end. Comparison, Angle and the interpolations pass their
 * inputs through AsRotation, so a zero quaternion counts as identity there. RotateTowards combines
 * Angle with SlerpUnclamped, while LookRotation falls back on FromToRotation, which in turn uses
 * AngleAxis for opposite directions.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
constexpr double kHalfPi = 3.14159265358979323846 / 2.0;

bool IsZero(const Quaternion& q) {
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f;
}

// The zero quaternion stands for no rotation.
Quaternion AsRotation(const Quaternion& q) {
    return IsZero(q) ? Quaternion::identity : q;
}

// Degrees folded into [0, 360) as float.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    // fmod keeps the sign of its dividend, so -90 arrives here negative and becomes 270.
    if (degrees < 0.0) degrees += 360.0;
    const float result = static_cast<float>(degrees);
    // A tiny negative angle such as -1e-9 becomes 359.999999999, which rounds to 360 as a float
    // and would break the half-open range.
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

// Multiplies point by the rotation matrix of a unit quaternion, written out. With a zero
// quaternion every product is 0 and the identity matrix remains, so no special case is needed.
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x;
    const float yy = rotation.y * y;
    const float zz = rotation.z * z;
    const float xy = rotation.x * y;
    const float xz = rotation.x * z;
    const float yz = rotation.y * z;
    const float wx = rotation.w * x;
    const float wy = rotation.w * y;
    const float wz = rotation.w * z;
    return Vector3((1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
                   (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
                   (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z);
}

bool operator==(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q equal. For unit quaternions the dot is the cosine of half
    // the angle between them, so rotations less than about 0.16 degrees apart compare equal.
    return Mathf::Abs(Quaternion::Dot(AsRotation(a), AsRotation(b))) > 1.0f - Quaternion::kEpsilon;
}

Quaternion Quaternion::normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < Vector3::kEpsilon) return identity;
    return Quaternion(x / mag, y / mag, z / mag, w / mag);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) return identity;
    // A quaternion holds the half angle: 90 degrees about +y gives (0, 0.7071, 0, 0.7071).
    const double half = angle * kDegToRad * 0.5;
    const double s = std::sin(half);
    return Quaternion(static_cast<float>(unit.x * s), static_cast<float>(unit.y * s),
                      static_cast<float>(unit.z * s), static_cast<float>(std::cos(half)));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDegToRad * 0.5;
    const double hy = y * kDegToRad * 0.5;
    const double hz = z * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Rotation about Y * rotation about X * rotation about Z.
    return Quaternion(
        static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
        static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz));
}

// The angles may differ from those given to Euler while describing the same rotation, because X
// comes from asin and stays within 90 degrees of zero: Euler(120, 0, 0) reads back as (60, 180,
// 180).
Vector3 Quaternion::eulerAngles() const {
    const double n = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
    if (n == 0.0) return Vector3::zero;
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Elements of the rotation matrix R = Ry * Rx * Rz.
    const double m12 = 2.0 * (qy * qz - qw * qx);
    // m12 is -sin(X); rounding can push it just past 1, where asin would give NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    if (std::fabs(sinX) > 1.0 - 1e-6) {
        // Gimbal lock: only the sum (or difference) of the Y and Z turns is defined; put it all on Y.
        ax = std::copysign(kHalfPi, sinX);
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        ay = std::atan2(-m20, m00);
        az = 0.0;
    } else {
        ax = std::asin(sinX);
        // Both arguments carry the factor cos(X), which cancels in atan2 while it is positive.
        // Near 90 degrees it vanishes, hence the separate branch above.
        ay = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        az = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return Vector3(WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can lift the dot of unit quaternions above 1, outside the domain of acos.
    const float dot = Mathf::Min(Mathf::Abs(Dot(AsRotation(a), AsRotation(b))), 1.0f);
    // Nearly equal rotations give exactly 0, which RotateTowards tests before it divides.
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return static_cast<float>(std::acos(double{dot}) * 2.0 * kRadToDeg);
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float n = Dot(rotation, rotation);
    if (n == 0.0f) return rotation;
    // Dividing by the squared length also inverts non-unit quaternions: (0, 0, 0, 2) gives (0, 0,
    // 0, 0.5), and their product is identity.
    return Quaternion(-rotation.x / n, -rotation.y / n, -rotation.z / n, rotation.w / n);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = AsRotation(a);
    b = AsRotation(b);
    double dot = double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z + double{a.w} * b.w;
    double sign = 1.0;
    // q and -q are the same rotation; a negative dot means the other sign of b is nearer, so its
    // weight is negated below.
    if (dot < 0.0) {
        dot = -dot;
        sign = -1.0;
    }
    double wa, wb;
    if (dot > 0.9995) {
        // Nearly the same rotation: linear weights avoid dividing by a tiny sine.
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(dot, 1.0));
        const double sinTheta = std::sin(theta);
        // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights
        // 0.3827 / 0.7071 = 0.5412.
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    const double rx = a.x * wa + b.x * wb;
    const double ry = a.y * wa + b.y * wb;
    const double rz = a.z * wa + b.z * wb;
    const double rw = a.w * wa + b.w * wb;
    // The linear weights cut across the arc and give a result shorter than 1, so the length is
    // restored here.
    const double n = std::sqrt(rx * rx + ry * ry + rz * rz + rw * rw);
    if (n < 1e-12) return identity;
    return Quaternion(static_cast<float>(rx / n), static_cast<float>(ry / n), static_cast<float>(rz / n),
                      static_cast<float>(rw / n));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = AsRotation(a);
    b = AsRotation(b);
    // Without the flip, the blend could take the longer way round.
    if (Dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    const Quaternion r(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                       a.w + (b.w - a.w) * t);
    return r.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The fraction of the arc to cover: 30 of 90 degrees gives t = 1/3. The cap at 1 prevents
    // overshoot, and a negative delta turns away from the target, which is why the unclamped
    // version is called.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 f = fromDirection.normalized();
    const Vector3 t = toDirection.normalized();
    if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - kEpsilon) return identity;
    if (d <= -1.0f + kEpsilon) {
        // Opposite directions: half a turn about any axis perpendicular to f.
        Vector3 axis = Vector3::Cross(Vector3::right, f);
        // The cross product with right vanishes when f lies along the x axis, so up serves
        // instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(f, t);
    // Cross product and 1 + d share the factor 2cos(half angle), which normalizing removes: +x to
    // +y gives (0, 0, 1, 1), then (0, 0, 0.7071, 0.7071). For opposite directions that factor is
    // 0, so they must be handled earlier.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + d).normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    // An upwards that is zero or parallel to f fixes no right axis, so the shortest turn from +z
    // is used.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r = r.normalized();
    // Recomputed from f and r so that the three axes are perpendicular even when upwards is
    // tilted.
    const Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    // The trace equals 4w² - 1. Each branch derives the largest usable component first, and s is
    // four times that component, so the divisions stay away from zero. Facing -z with up +y gives
    // the diagonal (-1, 1, -1): the third branch finds s = 4, qy = 1 and qw = 0.
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .normalized();
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
