/*
 * Tests a point by its distance from the centre on each axis, so the faces count as inside, and
 * prints centre and extents.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <ostream>

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 d = point - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "(center " << bounds.center << ", extents " << bounds.extents << ")";
}

}  // namespace engine
