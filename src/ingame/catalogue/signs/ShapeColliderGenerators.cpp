/*
 * Turns a few shape numbers into the outline of a polygon collider. Each generator finds or adds
 * its collider, fills its own kept point list through a static Fill function and hands the list
 * over only if the outline changed. The Fill functions touch nothing but the list they are given,
 * so they can be used without a scene object. Generating leaves the enabled state to
 * EnableCollider where the class has one.
 */
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

// The held pointer is a reference to the generator's member, so the search happens once and
// EnableCollider later finds the same collider. One set beforehand is used as it is.
engine::PolygonCollider2D* ColliderOf(engine::Behaviour& owner, engine::PolygonCollider2D*& held) {
    if (!held) held = owner.gameObject()->GetComponent<engine::PolygonCollider2D>();
    if (!held) held = owner.gameObject()->AddComponent<engine::PolygonCollider2D>();
    return held;
}

// Before a collider is held this does nothing, so switching has an effect only after generating or
// with a preset collider.
void Switch(engine::PolygonCollider2D* collider, bool enable) {
    if (collider && collider->enabled() != enable) collider->SetEnabled(enable);
}

// Gives the collider the path unless it has it already: a pooled object played again keeps its
// shape, and the path is built in the generator's kept list. Points compare exactly (Vector2's ==
// is approximate).
void SetPath(engine::PolygonCollider2D& collider, const std::vector<engine::Vector2>& path) {
    const std::vector<engine::Vector2>& held = collider.points();
    // With both end iterators given, lists of different length count as different.
    const bool same =
        std::equal(held.begin(), held.end(), path.begin(), path.end(),
                   [](engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; });
    if (!same) collider.SetPoints(path);
}

}  // namespace

void FanShapeColliderGenrator::FillFanPath(std::vector<engine::Vector2>& points, float fanAngle) {
    fanAngle = std::min(fanAngle, 360.0f);
    // Replaces whatever the reused list held with the fan's tip.
    points.assign(1, {0.0f, 0.0f});
    for (int i = 0; i <= VertexNum; ++i) {
        // Centres the arc on 0: for a fan of 90 degrees, i = 0 gives -45, i = 16 gives 0 and i =
        // 32 gives 45.
        const float theta = (fanAngle * static_cast<float>(i) / VertexNum - fanAngle / 2.0f) * kDeg2Rad;
        // Sine for x and cosine for y make angle 0 point along +y, at (0, 1).
        points.emplace_back(std::sin(theta), std::cos(theta));
    }
}

engine::PolygonCollider2D* FanShapeColliderGenrator::GenerateFanShapeCollider(float fanAngle) {
    // Keeps the angle as asked for, while the path caps it at 360.
    angle = fanAngle;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    FillFanPath(path_, fanAngle);
    SetPath(*collider, path_);
    return collider;
}

void FanShapeColliderGenrator::EnableCollider(bool isEnable) {
    Switch(polygonCollider, isEnable);
}

void EllipseShapeColliderGenerator::FillEllipsePath(std::vector<engine::Vector2>& points, float x, float y) {
    points.clear();
    // Stops before 360 degrees, since the polygon closes itself. The points lie 10 degrees apart:
    // i = 0 is (x, 0) and i = 9 is about (0, y).
    for (int i = 0; i < VertexNum; ++i) {
        const float theta = 360.0f * static_cast<float>(i) / VertexNum * kDeg2Rad;
        points.emplace_back(x * std::cos(theta), y * std::sin(theta));
    }
}

engine::PolygonCollider2D* EllipseShapeColliderGenerator::GenerateEllipseShapeCollider(float x, float y) {
    radiusX = x;
    radiusY = y;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    FillEllipsePath(path_, x, y);
    SetPath(*collider, path_);
    return collider;
}

void EllipseShapeColliderGenerator::EnableCollider(bool isEnable) {
    Switch(polygonCollider, isEnable);
}

void RingPolygonColliderGenrator::FillRingPath(std::vector<engine::Vector2>& points, float outer, float inner,
                                               int n) {
    points.clear();
    // Leaves the list empty and avoids dividing by 0 below.
    if (n < 1) return;
    const float step = 360.0f / static_cast<float>(n);
    auto at = [&](float degrees, float r) {
        points.emplace_back(r * std::cos(degrees * kDeg2Rad), r * std::sin(degrees * kDeg2Rad));
    };
    // The running sums, added up step by step as the outline is walked.
    float a = 0.0f;
    // Walks the outer circle including 360, so the outline comes back to its start before it steps
    // inwards. With n = 4 the angles are 0, 90, 180, 270 and 360.
    for (; a <= 360.0f; a += step)
        at(a, outer);
    // Runs back the other way, so one path encloses the band and leaves the middle open; n = 4
    // gives 10 points in all. It restarts at exactly 360, not at the outer loop's last sum.
    for (a = 360.0f; a >= 0.0f; a -= step)
        at(a, inner);
}

engine::PolygonCollider2D* RingPolygonColliderGenrator::GenerateRingShapeCollider(float outer, float inner) {
    outerRadius = outer;
    innerRadius = inner;
    engine::PolygonCollider2D* collider = ColliderOf(*this, polygonCollider);
    FillRingPath(path_, outer, inner, vertexNum);
    // Without vertices the collider keeps its path.
    if (!path_.empty()) SetPath(*collider, path_);
    return collider;
}
