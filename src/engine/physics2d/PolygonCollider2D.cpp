/*
 * Stores a polygon path together with its convex pieces and hands those pieces to the collider
 * base. Decomposition comes first, so a refused path leaves both members untouched.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/physics2d/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    PolygonDecomposition::Result split = PolygonDecomposition::Decompose(points);
    if (!split.error.empty()) {
        Debug::LogError("[Physics2D] PolygonCollider2D of '" + name() + "': the path of " +
                        std::to_string(points.size()) + " points is refused: " + split.error +
                        ". The previous path is kept.");
        return;
    }
    points_ = std::move(points);
    pieces_ = std::move(split.pieces);
    // Called once both members hold the new path, since shapes are read from pieces_.
    ShapeChanged();
}

void PolygonCollider2D::AppendShapes(std::vector<ColliderShape2D>& shapes) const {
    shapes.insert(shapes.end(), pieces_.begin(), pieces_.end());
}

}  // namespace engine
