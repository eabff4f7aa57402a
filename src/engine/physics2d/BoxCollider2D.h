#pragma once
// A box collider: `size` in local units, centred on the offset, turned and scaled with its
// Transform.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    // Each side 0 or more (0: no shape); other values are refused with an error.
    void SetSize(Vector2 size);

  protected:
    void AppendShapes(std::vector<ColliderShape2D>& shapes) const override;

  private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
