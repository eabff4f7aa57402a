/*
 * Implements the Vector3 operations that need branches, Mathf or exceptions. Most build on the
 * inline helpers of the header: lengths come from magnitude or sqrMagnitude, directions from
 * normalized, angles from Dot and Cross. Short or zero vectors are caught before a division, so
 * they give a defined result instead of NaN.
 */
#include "engine/math/Vector3.h"

#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
}

// Reuses the switch and its exception above. Casting const away is harmless because the element is
// only read and returned by value, even for constants such as zero.
float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    // A NaN length also fails this comparison and gives zero.
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product replaces two separate roots: lengths 1 and 2 give sqrt(1 * 4) = 2.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, where an arc cosine has
    // no real value.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsignedAngle = Angle(from, to);
    // Only the sign of the dot product counts, so axis needs no unit length. From right to up the
    // cross product is forward: +90 about forward, -90 about back.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Equal points return here, before the division by distance. The sign test matters because
    // squaring hides it: a step of -3 from 0 towards 10 on x must reach -3, not count as 9.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    // Comparing squares spares the root for vectors already short enough. (6, 8, 0) with limit 5
    // has 100 > 25 and becomes (3, 4, 0).
    if (vector.sqrMagnitude() > maxLength * maxLength) return vector.normalized() * maxLength;
    return vector;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // For (1, -1, 0) on normal (0, 1, 0) the dot is -1 and the factor 2, giving (1, 1, 0).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    const float dot = Dot(vector, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 2 * 6 / 4 = 3 on x.
    return onNormal * dot / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // Removes the part along the normal. With a zero normal Project returns zero and the vector
    // comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
