/*
 * Stores a checked radius and supplies the base collider with one circle around the local origin.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // NaN < 0 is false, so only isfinite keeps NaN out.
    if (!std::isfinite(radius) || radius < 0.0f) {
        Debug::LogError("[Physics2D] CircleCollider2D of '" + name() + "': radius " + std::to_string(radius) +
                        " refused (0 or more); the radius is kept.");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(std::vector<ColliderShape2D>& shapes) const {
    // The centre stays zero because BuildFixtures adds the offset.
    if (radius_ > 0.0f) shapes.push_back(ColliderShape2D::Circle(Vector2::zero, radius_));
}

}  // namespace engine
