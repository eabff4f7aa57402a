#pragma once
// Builders of polygon colliders of fan, ellipse and ring shape (one path each) for attack objects
// whose hit area has such a shape. The fan is a unit-radius arc centred on +y, its radius the
// scale of the collider's object.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {
class PolygonCollider2D;
}

class FanShapeColliderGenrator : public engine::Behaviour {
  public:
    static constexpr int VertexNum = 32;
    float angle = 45.0f;
    engine::PolygonCollider2D* polygonCollider = nullptr;

    engine::PolygonCollider2D* GenerateFanShapeCollider(float fanAngle);
    // The origin, then 33 arc points from -angle / 2 to angle / 2 (angle at most 360).
    static void FillFanPath(std::vector<engine::Vector2>& points, float fanAngle);
    // Switches the collider only when its state differs.
    void EnableCollider(bool isEnable);

  private:
    std::vector<engine::Vector2> path_;
};

class EllipseShapeColliderGenerator : public engine::Behaviour {
  public:
    static constexpr int VertexNum = 36;
    float radiusX = 2.0f;
    float radiusY = 1.0f;
    engine::PolygonCollider2D* polygonCollider = nullptr;

    engine::PolygonCollider2D* GenerateEllipseShapeCollider(float x, float y);
    static void FillEllipsePath(std::vector<engine::Vector2>& points, float x, float y);
    void EnableCollider(bool isEnable);

  private:
    std::vector<engine::Vector2> path_;
};

class RingPolygonColliderGenrator : public engine::Behaviour {
  public:
    float outerRadius = 1.0f;
    float innerRadius = 0.5f;
    int vertexNum = 16;
    engine::PolygonCollider2D* polygonCollider = nullptr;

    engine::PolygonCollider2D* GenerateRingShapeCollider(float outer, float inner);
    // Outer points at 0, s, 2s ... up to 360, then inner points from 360 down to 0 (s = 360 / n);
    // none when n is below 1.
    static void FillRingPath(std::vector<engine::Vector2>& points, float outer, float inner, int n);

  private:
    std::vector<engine::Vector2> path_;
};
