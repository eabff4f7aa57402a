/*
 * Does the Vector2Int work that needs Mathf, a square root or a stream, handling each axis on its
 * own except in the length.
 */
#include "engine/math/Vector2Int.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

// Squares are taken in double: 50000 * 50000 is 2500000000, more than a 32-bit int holds. Only the
// root is narrowed to float.
float Vector2Int::magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

std::ostream& operator<<(std::ostream& out, const Vector2Int& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace engine
