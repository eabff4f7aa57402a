/*
 * Implements the vector operations that need range checks, square roots or the scalar helpers of
 * Mathf. Lengths are compared squared where possible, and vectors too short to have a direction
 * get a fixed result instead of a division.
 */
#include "engine/math/Vector2.h"

#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index must be 0 or 1");
    }
}

float Vector2::operator[](int index) const {
    // Reuses the switch and its range check; returning by value keeps the const object unmodified.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float unsignedAngle = Angle(from, to);
    // The sign comes from the 2D cross product. When that is 0, Sign gives 1, so exactly opposite
    // vectors yield +180.
    return unsignedAngle * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // Squaring would hide a negative delta, so its sign is checked first. The zero-distance test
    // also prevents dividing by zero below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float distance = std::sqrt(sqrDistance);
    // From (0, 0) towards (3, 4) by 2.5, the distance is 5 and the result (1.5, 2).
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    if (vector.sqrMagnitude() > maxLength * maxLength) return vector.normalized() * maxLength;
    return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // Direction (1, -1) and normal (0, 1) give factor 2 and the reflection (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine
