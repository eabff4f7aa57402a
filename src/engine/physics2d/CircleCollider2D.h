#pragma once
// A circle collider: `radius` in local units, scaled by the larger of the x and y scales.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    // 0 or more (0: no shape); other values are refused with an error.
    void SetRadius(float radius);

  protected:
    void AppendShapes(std::vector<ColliderShape2D>& shapes) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
