/*
 * Tests cells against the ordered corners, so size -2 at position 5 covers cells 3 and 4, and
 * prints position and size as stored.
 */
#include "engine/math/BoundsInt.h"

#include <ostream>

namespace engine {

bool BoundsInt::Contains(Vector3Int cell) const {
    const Vector3Int low = min();
    const Vector3Int high = max();
    return low.x <= cell.x && cell.x < high.x && low.y <= cell.y && cell.y < high.y && low.z <= cell.z &&
           cell.z < high.z;
}

std::ostream& operator<<(std::ostream& out, const BoundsInt& bounds) {
    return out << "(position " << bounds.position << ", size " << bounds.size << ")";
}

}  // namespace engine
