#pragma once
// One convex piece of a collider in the collider's local space: a circle or a convex polygon of
// at most kMaxPoints points (the limit of the physics engine's polygons).
#include <array>
#include <span>

#include "engine/math/Vector2.h"

namespace engine {

struct ColliderShape2D {
    static constexpr int kMaxPoints = 8;
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Circle;
    Vector2 center;
    float radius = 0.0f;
    std::array<Vector2, kMaxPoints> points{};
    int pointCount = 0;

    static ColliderShape2D Circle(Vector2 center, float radius) {
        ColliderShape2D shape;
        shape.center = center;
        shape.radius = radius;
        return shape;
    }
    // At most kMaxPoints points are taken.
    static ColliderShape2D Polygon(std::span<const Vector2> points) {
        ColliderShape2D shape;
        shape.kind = Kind::Polygon;
        for (Vector2 p : points) {
            if (shape.pointCount == kMaxPoints) break;
            shape.points[shape.pointCount++] = p;
        }
        return shape;
    }
};

}  // namespace engine
