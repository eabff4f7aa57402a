#pragma once
// Polygon helpers for colliders (internal): the convex hull the physics engine accepts, and the
// split of a polygon path into convex pieces of at most ColliderShape2D::kMaxPoints points.
#include <string>
#include <vector>

#include "engine/physics2d/ColliderShape2D.h"

namespace engine {

class PolygonDecomposition {
  public:
    // Points closer than this count as one.
    static constexpr float kWeldDistance = 0.003f;
    // Pieces with less area than this (square units) are dropped.
    static constexpr float kMinArea = 1e-5f;

    // Counter-clockwise hull of `points` without welded or collinear points. false when fewer
    // than 3 points remain or the hull has (almost) no area.
    static bool ConvexHull(std::span<const Vector2> points, ColliderShape2D& hull);

    struct Result {
        std::vector<ColliderShape2D> pieces;
        // Empty when the path was usable.
        std::string error;
    };
    // Convex pieces covering the polygon the path encloses, in either winding. The path may
    // touch itself along a seam (a ring drawn as one path) but not cross itself. An empty path
    // gives no pieces and no error.
    static Result Decompose(std::span<const Vector2> path);
};

}  // namespace engine
