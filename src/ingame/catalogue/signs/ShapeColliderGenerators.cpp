#include "ingame/catalogue/signs/ShapeColliderGenerators.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

engine::PolygonCollider2D* ColliderOf(engine::Behaviour& owner, engine::PolygonCollider2D*& held) {
    if (!held) held = owner.gameObject()->GetComponent<engine::PolygonCollider2D>();
    if (!held) held = owner.gameObject()->AddComponent<engine::PolygonCollider2D>();
    return held;
}

void Switch(engine::PolygonCollider2D* collider, bool enable) {
    if (collider && collider->enabled() != enable) collider->SetEnabled(enable);
}

}  // namespace

void FanShapeColliderGenrator::GenerateFanShapeCollider(engine::PolygonCollider2D& collider, float fanAngle) {
    fanAngle = std::min(fanAngle, 360.0f);
    std::vector<engine::Vector2> points{{0.0f, 0.0f}};
    for (int i = 0; i <= VertexNum; ++i) {
        const float theta = (fanAngle * static_cast<float>(i) / VertexNum - fanAngle / 2.0f) * kDeg2Rad;
        points.emplace_back(std::sin(theta), std::cos(theta));
    }
    collider.SetPoints(std::move(points));
}

engine::PolygonCollider2D* FanShapeColliderGenrator::GenerateFanShapeCollider(float fanAngle) {
    angle = fanAngle;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    GenerateFanShapeCollider(*collider, fanAngle);
    return collider;
}

void FanShapeColliderGenrator::EnableCollider(bool isEnable) {
    Switch(polygonCollider, isEnable);
}

void EllipseShapeColliderGenerator::GenerateEllipseShapeCollider(engine::PolygonCollider2D& collider, float x,
                                                                 float y) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < VertexNum; ++i) {
        const float theta = 360.0f * static_cast<float>(i) / VertexNum * kDeg2Rad;
        points.emplace_back(x * std::cos(theta), y * std::sin(theta));
    }
    collider.SetPoints(std::move(points));
}

engine::PolygonCollider2D* EllipseShapeColliderGenerator::GenerateEllipseShapeCollider(float x, float y) {
    radiusX = x;
    radiusY = y;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    GenerateEllipseShapeCollider(*collider, x, y);
    return collider;
}

void EllipseShapeColliderGenerator::EnableCollider(bool isEnable) {
    Switch(polygonCollider, isEnable);
}

void RingPolygonColliderGenrator::GenerateRingShapeCollider(engine::PolygonCollider2D& collider, float outer,
                                                            float inner, int n) {
    if (n < 1) return;
    const float step = 360.0f / static_cast<float>(n);
    std::vector<engine::Vector2> points;
    auto at = [&](float degrees, float r) {
        points.emplace_back(r * std::cos(degrees * kDeg2Rad), r * std::sin(degrees * kDeg2Rad));
    };
    // The running sums, added up step by step as the outline is walked.
    float a = 0.0f;
    for (; a <= 360.0f; a += step)
        at(a, outer);
    for (a = 360.0f; a >= 0.0f; a -= step)
        at(a, inner);
    collider.SetPoints(std::move(points));
}

engine::PolygonCollider2D* RingPolygonColliderGenrator::GenerateRingShapeCollider(float outer, float inner) {
    outerRadius = outer;
    innerRadius = inner;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    GenerateRingShapeCollider(*collider, outer, inner, vertexNum);
    return collider;
}
