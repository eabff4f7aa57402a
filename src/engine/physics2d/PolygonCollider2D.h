#pragma once
// A polygon collider: one closed path of points in local units, in either winding. Concave
// paths are split into convex pieces; the path may touch itself along a seam (a ring drawn as
// one path) but not cross itself.
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    // An empty path has no shape. A path that cannot be used (fewer than 3 points, no area,
    // crossing itself, not finite) is refused with an error naming the reason; the previous
    // path is kept.
    void SetPoints(std::vector<Vector2> points);

  protected:
    void AppendShapes(std::vector<ColliderShape2D>& shapes) const override;

  private:
    std::vector<Vector2> points_;
    std::vector<ColliderShape2D> pieces_;
};

}  // namespace engine
