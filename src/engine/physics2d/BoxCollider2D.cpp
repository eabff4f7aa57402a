/*
 * Checks a new box size before storing it, and turns the stored size into one four-corner polygon
 * whenever the base collider rebuilds its pieces.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
        Debug::LogError("[Physics2D] BoxCollider2D of '" + name() + "': size (" + std::to_string(size.x) +
                        ", " + std::to_string(size.y) + ") refused (each side 0 or more); the size is kept.");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(std::vector<ColliderShape2D>& shapes) const {
    if (size_.x <= 0.0f || size_.y <= 0.0f) return;
    const Vector2 h = size_ * 0.5f;
    // A size of (2, 1) gives h = (1, 0.5) and corners from (-1, -0.5) to (1, 0.5), listed
    // counter-clockwise.
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    shapes.push_back(ColliderShape2D::Polygon(corners));
}

}  // namespace engine
