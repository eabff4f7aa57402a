#pragma once
// The affine map from a collider's local space to the space of the body it sits on (internal):
// local point p goes to origin + p.x * xAxis + p.y * yAxis. It carries the collider's scale,
// its placement relative to the body and any mirroring.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct ShapeFrame2D {
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};
    Vector2 origin;

    Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // The larger axis scale: what a circle's radius is multiplied by.
    float MaxScale() const {
        const float x = xAxis.magnitude();
        const float y = yAxis.magnitude();
        return x > y ? x : y;
    }
    // Equal within `tolerance` in every component.
    bool Near(const ShapeFrame2D& o, float tolerance) const {
        return Close(xAxis, o.xAxis, tolerance) && Close(yAxis, o.yAxis, tolerance) &&
               Close(origin, o.origin, tolerance);
    }

  private:
    static bool Close(Vector2 a, Vector2 b, float tolerance) {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }
};

}  // namespace engine
