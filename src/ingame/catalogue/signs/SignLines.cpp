/*
 * Computes the points of arcs, circles and rectangles and hands them to a LineRenderer. The arc
 * and rectangle classes settle their renderer, style it and send the points inside their setup
 * call, and SetSize sends new points later. The fixed circle only stores its values in Setup and
 * draws them in Start, so its Setup has to come before Start. Angles are in degrees,
 * counter-clockwise from +y.
 */
#include "ingame/catalogue/signs/SignLines.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "ingame/core/MathMisc.h"

namespace {

// rot(angle)(0, r).
engine::Vector3 Rotated(float angle, float r) {
    const engine::Vector3 d = MathMisc::AngleToDirection(angle + 90.0f);
    return engine::Vector3(d.x * r, d.y * r, 0.0f);
}

// Prefers the given renderer, then one already on the object, and adds one only as a last resort.
// Awake and the arc and rectangle setups both call it, so either may run first without a second
// renderer being added.
engine::LineRenderer* LineOf(engine::Behaviour& owner, engine::LineRenderer* given) {
    if (given) return given;
    if (auto* found = owner.gameObject()->GetComponent<engine::LineRenderer>()) return found;
    return owner.gameObject()->AddComponent<engine::LineRenderer>();
}

void Prepare(engine::LineRenderer& line, float width, bool loop, engine::Color color) {
    line.startWidth = width;
    line.endWidth = width;
    line.loop = loop;
    line.useWorldSpace = false;
    line.startColor = color;
    line.endColor = color;
}

}  // namespace

void EnemyAttackLineCircle::Awake() {
    lineRenderer = LineOf(*this, lineRenderer);
}

// Walks the outline from -angle * n to +angle * n. For a range of 90, n is 4 and angle is 11.25,
// which gives 9 points from -45 to 45 degrees, or 11 with the two inner points.
std::vector<engine::Vector3> EnemyAttackLineCircle::BuildPositions(CircleType type, engine::Vector3 centre,
                                                                   float outer, float inner, int n,
                                                                   float angle, bool perfectCircle) {
    std::vector<engine::Vector3> points;
    if (perfectCircle) {
        // Stops one step short of the full turn: with n = 18 and angle = 10 the last of the 36
        // points is at 350 degrees, and the renderer's loop flag draws the closing segment.
        for (int i = 0; i < 2 * n; ++i)
            points.push_back(centre + Rotated(angle * i, outer));
        return points;
    }
    const float a0 = -angle * n;
    const bool centreLine = type == CircleType::ArcWithCenterLine;
    // The inner points go first and last, so the one continuous line draws a radial stroke at each
    // end of the arc. A full circle has returned above and gets no such strokes.
    if (centreLine) points.push_back(centre + Rotated(a0, inner));
    for (int i = 0; i <= 2 * n; ++i)
        points.push_back(centre + Rotated(a0 + angle * i, outer));
    if (centreLine) points.push_back(centre + Rotated(angle * n, inner));
    return points;
}

void EnemyAttackLineCircle::SetupArc(engine::Vector3 centre, float r, float arcRange, engine::Color color) {
    centerPosition = centre;
    maxR = r;
    minR = 0.0f;
    circleType = CircleType::Arc;
    Prepare(arcRange, color);
}

void EnemyAttackLineCircle::SetupArcWithCenterLine(engine::Vector3 centre, float outer, float, float arcRange,
                                                   engine::Color color) {
    // The inner radius is what SetSize gives last.
    centerPosition = centre;
    maxR = outer;
    circleType = CircleType::ArcWithCenterLine;
    Prepare(arcRange, color);
}

void EnemyAttackLineCircle::Prepare(float arcRange, engine::Color color) {
    isPerfectCircle = arcRange >= 360.0f;
    // At least two steps a side, so narrow arcs still bend: a range of 30 gives 15 / 10 = 1,
    // raised to 2, and fanAngle becomes 7.5. The step is stretched to fit, so the arc ends exactly
    // at half the range.
    numOneSideFan = std::max(static_cast<int>(arcRange / 2.0f / baseFanAngle), 2);
    range = std::min(arcRange, 360.0f);
    fanAngle = range / 2.0f / static_cast<float>(numOneSideFan);
    lineColor = color;
    // The renderer must be settled before it is styled and before Rebuild, which does nothing
    // without one.
    lineRenderer = LineOf(*this, lineRenderer);
    ::Prepare(*lineRenderer, LineWidth, isPerfectCircle, color);
    Rebuild();
    isStable = true;
}

void EnemyAttackLineCircle::SetSize(float outer, float inner) {
    maxR = outer;
    minR = inner;
    Rebuild();
}

void EnemyAttackLineCircle::SetLineColor(engine::Color col) {
    // Ignored until a setup has finished. From then on lineRenderer is set, which is why it is
    // used below without a null check.
    if (!isStable) return;
    lineColor = col;
    lineRenderer->startColor = col;
    lineRenderer->endColor = col;
}

void EnemyAttackLineCircle::Rebuild() {
    if (lineRenderer)
        lineRenderer->SetPositions(
            BuildPositions(circleType, centerPosition, maxR, minR, numOneSideFan, fanAngle, isPerfectCircle));
}

void LineRectObject::Awake() {
    myRenderer = LineOf(*this, myRenderer);
}

void LineRectObject::Setup(engine::Vector3 centre, float width, float height, engine::Color lineColor) {
    centerPosition = centre;
    w = width;
    h = height;
    color = lineColor;
    myRenderer = LineOf(*this, myRenderer);
    ::Prepare(*myRenderer, LineWidth, true, lineColor);
    SetSize(width, height);
}

void LineRectObject::SetSize(float width, float height) {
    if (!myRenderer) return;
    const engine::Vector3 c = centerPosition;
    // The corners go round the perimeter from the lower left, and the loop flag joins the last to
    // the first. A 4 by 2 rectangle at the origin gives (-2,-1), (2,-1), (2,1), (-2,1).
    myRenderer->SetPositions({{c.x - width / 2, c.y - height / 2, c.z},
                              {c.x + width / 2, c.y - height / 2, c.z},
                              {c.x + width / 2, c.y + height / 2, c.z},
                              {c.x - width / 2, c.y + height / 2, c.z}});
}

void LineCircleObject::Awake() {
    lineRenderer = LineOf(*this, lineRenderer);
}

void LineCircleObject::Setup(engine::Vector3 centre, float r, engine::Color lineColor) {
    // Only stores the values; a call after Start changes the fields but not the drawn line.
    centerPosition = centre;
    radius = r;
    color = lineColor;
}

void LineCircleObject::Start() {
    if (!lineRenderer) return;
    ::Prepare(*lineRenderer, LineWidth, true, color);
    // Has to follow Prepare, which switches world space off. The centre is therefore taken as a
    // world position here, unlike in the other two classes.
    lineRenderer->useWorldSpace = true;
    std::vector<engine::Vector3> points;
    // 32 steps of 11.25 degrees make 360, so PointCount and the step must change together. The
    // last point is at 348.75 and the loop flag closes the gap.
    for (int i = 0; i < PointCount; ++i)
        points.push_back(centerPosition + Rotated(11.25f * static_cast<float>(i), radius));
    lineRenderer->SetPositions(points);
}
