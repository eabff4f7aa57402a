/*
 * Does the Vector3Int work that relies on Mathf, a square root or a stream. Apart from the length,
 * each operation treats the three axes independently, and the conversions from Vector3 differ only
 * in the rounding they choose.
 */
#include "engine/math/Vector3Int.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

// The components are widened before squaring so that large coordinates cannot overflow int. {2, 3,
// 6} sums to 49 and gives 7.
float Vector3Int::magnitude() const {
    const double dx = x;
    const double dy = y;
    const double dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// The result is a corner of the box around both points and may equal neither: {1, 5, 0} and {3, 2,
// 4} give {1, 2, 0}.
Vector3Int Vector3Int::Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

void Vector3Int::Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
}

Vector3Int Vector3Int::FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int Vector3Int::RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

std::ostream& operator<<(std::ostream& out, const Vector3Int& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
