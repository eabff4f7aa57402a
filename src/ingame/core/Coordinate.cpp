/*
 * Geometry helpers for aiming, hit tests and placing objects. Placement has two routes. Random
 * points are drawn as a distance and an angle, then AppendAvoidingPosition nudges each one off the
 * points before it. Ring layouts take their radii from RingRadii, and Apportion shares the count
 * among the rings by capacity before the points are spaced evenly. Draws use the caller's
 * generator when one is passed, so their number and order affect whatever is drawn from it later.
 */
#include "ingame/core/Coordinate.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/core/MathMisc.h"
#include "ingame/core/MyRandom.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// A value in [min, max] from the shared generator, or from the engine without one.
float Draw(MyRandom* myRandom, float min, float max) {
    return myRandom ? myRandom->Rangef1000(min, max) : engine::Random::Range(min, max);
}

}  // namespace

using Coordinate = IngameUtility::Coordinate;

Vector3 Coordinate::PolerCoordinateToWorldPosition(Vector3 target, float angle, float distance) {
    return target + MathMisc::AngleToDirection(angle) * distance;
}

std::vector<float> Coordinate::GetWinderDegrees(float baseAimAngle, int wayNum, float totalWideDegree) {
    if (wayNum <= 0) return {};
    if (wayNum == 1) return {baseAimAngle};
    // The divisor is the number of gaps, one fewer than the shots, which is why a single shot has
    // to return earlier.
    const float step = totalWideDegree / static_cast<float>(wayNum - 1);
    std::vector<float> angles;
    angles.reserve(static_cast<std::size_t>(wayNum));
    for (int i = 0; i < wayNum; ++i) {
        // Three shots over 60 degrees around 90 have a step of 30 and come out at 60, 90 and 120.
        angles.push_back(step * static_cast<float>(i) - totalWideDegree * 0.5f + baseAimAngle);
    }
    return angles;
}

std::vector<Coordinate::FiringDirection> Coordinate::GetWinderDegreesWithOffsettedFiringPoint(
    float baseAimAngle, int wayNum, float totalWideDegree, float firingPointOffset) {
    std::vector<FiringDirection> directions;
    for (const float angle : GetWinderDegrees(baseAimAngle, wayNum, totalWideDegree)) {
        // The second value is an offset along the shot's own angle, not a world position.
        directions.emplace_back(angle, MathMisc::AngleToDirection(angle) * firingPointOffset);
    }
    return directions;
}

Vector3 Coordinate::CalcRaycastHitPosition(Vector3 startPosition, float degree, int targetLayerMask) {
    const Vector3 direction = MathMisc::AngleToDirection(degree);
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(Vector2(startPosition.x, startPosition.y),
                                   Vector2(direction.x, direction.y), kRayDistance, targetLayerMask);
    // A hit is returned with z 0 whatever the start's z; without a hit the result is the far end
    // of the ray.
    if (hit) return Vector3(hit.point.x, hit.point.y, 0.0f);
    return startPosition + direction * kRayDistance;
}

Vector3 Coordinate::CalcWallHitPosition(Vector3 startPosition, float degree) {
    return CalcRaycastHitPosition(startPosition, degree, static_cast<int>(InGameLayer::Mask::Wall));
}

std::optional<Vector3> Coordinate::GetWorldPositionByScreenBottomCenter() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    // The distance from the camera to the plane z = 0: a camera at z -10 needs depth 10 for the
    // point to land on that plane.
    const float depth = -camera->transform()->position().z;
    return camera->ScreenToWorldPoint(Vector3(static_cast<float>(camera->pixelWidth()) * 0.5f, 0.0f, depth));
}

float Coordinate::GetLengthFromCenterToRectangleEdge(float w, float h, float angleInDegrees) {
    const float radians = angleInDegrees * engine::Mathf::Deg2Rad;
    // Compares the distances along the ray to the vertical and the horizontal sides; the ray
    // leaves at the nearer. Along an axis one divisor is 0 or close to it, and min discards the
    // huge result. A 4 by 2 rectangle at 0 degrees gives 2.
    return std::min(w * 0.5f / std::fabs(std::cos(radians)), h * 0.5f / std::fabs(std::sin(radians)));
}

bool Coordinate::IsTouchToTarget(Vector3 newPosition, Vector3 target, float radius) {
    // Both circles have the same radius, so they touch when their centres are at most two radii
    // apart.
    return (newPosition - target).magnitude() <= radius + radius;
}

bool Coordinate::IsPointInCircle(Vector3 target, Vector3 center, float radius) {
    return (target - center).magnitude() <= radius;
}

Vector3 Coordinate::BoundVector(Vector3 fixcedPosition, Vector3 boundablePosition, float unitRadius) {
    const Vector3 d = boundablePosition - fixcedPosition;
    const float a = d.magnitude();
    // Coinciding centres give no direction to push in, and dividing by their distance would fail.
    if (a <= 0.00001f) return Vector3(0.0f, 0.0f, 0.0f);
    // Equals the overlap, two radii minus the distance: radius 1 and distance 1.5 give 0.5. Beyond
    // two radii it turns negative and would pull the points together, so callers test for touching
    // first.
    const float push = 2.0f * unitRadius * (1.0f - a / (2.0f * unitRadius));
    return d / a * push;
}

bool Coordinate::IsCrossingLine(Vector2 startPoint1, Vector2 endPoint1, Vector2 startPoint2,
                                Vector2 endPoint2) {
    return MathMisc::IsCrossing(startPoint1, endPoint1, startPoint2, endPoint2);
}

float Coordinate::Cross(Vector2 vector1, Vector2 vector2) {
    return MathMisc::Cross(vector1, vector2);
}

std::optional<Vector2> Coordinate::CalcCrossingPoint(Vector2 s1, Vector2 e1, Vector2 s2, Vector2 e2) {
    // a1 and a are signed triangle areas measured against the second line, and a1 / a is how far
    // along the first line the crossing lies. From (0, -1) to (0, 3) across the x axis from (-1,
    // 0) to (1, 0), a1 is -1 and a is -4, so the crossing is a quarter of the way, at (0, 0). The
    // fraction isn't limited to 0..1, so the point may lie outside the segments.
    const float a1 = ((s1.y - s2.y) * (e2.x - s2.x) - (s1.x - s2.x) * (e2.y - s2.y)) * 0.5f;
    const float a = a1 + ((s2.y - e1.y) * (e2.x - s2.x) - (s2.x - e1.x) * (e2.y - s2.y)) * 0.5f;
    // A zero sum means the lines are parallel or one of them has no length.
    if (a == 0.0f) return std::nullopt;
    const Vector2 point = s1 + (e1 - s1) * (a1 / a);
    // Nearly parallel lines can push the quotient beyond what a float holds.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

std::vector<Vector3> Coordinate::GetRandomPositionOnLine(int num, float size) {
    return GetRandomPositionOnLine(Vector3(0.0f, 0.0f, 0.0f), num, size);
}

std::vector<Vector3> Coordinate::GetRandomPositionOnLine(Vector3 target, int num, float size) {
    std::vector<Vector3> points;
    for (int i = 0; i < num; ++i) {
        // Drawn from the engine's generator, so these points don't advance a MyRandom.
        points.push_back(target + Vector3(engine::Random::Range(0.0f, size), 0.0f, 0.0f));
    }
    return points;
}

std::vector<Coordinate::PolerCoordinate> Coordinate::GetRandomPolerCoordinate(int num, float radius,
                                                                              MyRandom* myRandom,
                                                                              float excludeRadius) {
    std::vector<PolerCoordinate> pairs;
    for (int i = 0; i < num; ++i) {
        // Distance comes before angle, as in AppendRandomCirclePositionsInCircle; the same
        // generator state therefore gives the same raw points on both routes. An even spread of
        // distances makes points denser towards the centre.
        const float distance = Draw(myRandom, excludeRadius, radius);
        const float angle = Draw(myRandom, 0.0f, 360.0f);
        pairs.emplace_back(angle, distance);
    }
    return pairs;
}

std::vector<Vector3> Coordinate::GenerateRandomCirclePositionsInCircle(
    int requireNum, Vector3 rangeCenter, float rangeRadius,
    const std::vector<Vector3>& originalFixedPositions, float unitRadius, MyRandom* myRandom,
    float excludeRadius) {
    // Starts from a copy of the fixed points so that new ones avoid them; only the part after them
    // is returned.
    std::vector<Vector3> points = originalFixedPositions;
    AppendRandomCirclePositionsInCircle(points, requireNum, rangeCenter, rangeRadius, unitRadius, myRandom,
                                        excludeRadius);
    return std::vector<Vector3>(points.begin() + static_cast<std::ptrdiff_t>(originalFixedPositions.size()),
                                points.end());
}

void Coordinate::AppendRandomCirclePositionsInCircle(std::vector<Vector3>& points, int requireNum,
                                                     Vector3 rangeCenter, float rangeRadius, float unitRadius,
                                                     MyRandom* myRandom, float excludeRadius) {
    for (int i = 0; i < requireNum; ++i) {
        const float distance = Draw(myRandom, excludeRadius, rangeRadius);
        const float angle = Draw(myRandom, 0.0f, 360.0f);
        // Each appended point becomes an obstacle for the next, so the order of the draws shapes
        // the result.
        AppendAvoidingPosition(points, PolerCoordinateToWorldPosition(rangeCenter, angle, distance),
                               unitRadius);
    }
}

std::vector<Vector3> Coordinate::AdjustToAvoidedPositions(
    const std::vector<PolerCoordinate>& polerCoordinates, Vector3 rangeCenter,
    const std::vector<Vector3>& originalFixedPositions, float unitRadius) {
    std::vector<Vector3> points = originalFixedPositions;
    for (const auto& [angle, distance] : polerCoordinates)
        AppendAvoidingPosition(points, PolerCoordinateToWorldPosition(rangeCenter, angle, distance),
                               unitRadius);
    return std::vector<Vector3>(points.begin() + static_cast<std::ptrdiff_t>(originalFixedPositions.size()),
                                points.end());
}

void Coordinate::AppendAvoidingPosition(std::vector<Vector3>& points, Vector3 p, float unitRadius) {
    // The summed pushes off every point that q touches.
    const auto pushOff = [&](Vector3 q) {
        Vector3 push(0.0f, 0.0f, 0.0f);
        for (const Vector3& t : points) {
            if (IsTouchToTarget(q, t, unitRadius)) push += BoundVector(t, q, unitRadius);
        }
        return push;
    };
    const Vector3 push1 = pushOff(p);
    // The second push is measured from the moved place, because the first may have driven the
    // point into another one. There is no third round, so a dense crowd can keep some overlap, and
    // the result isn't held inside the range. With radius 1 and a neighbour 1.5 away, the first
    // push is 0.5 and the second 0.
    points.push_back(p + push1 + pushOff(p + push1));
}

std::vector<float> Coordinate::RingRadii(float rangeRadius, float unitRadius, int ringCount,
                                         float excludeRadius) {
    if (ringCount <= 1) return {rangeRadius};
    // The smallest radius allowed for the innermost ring: it keeps a unit clear of the excluded
    // centre by a margin of 0.1.
    const float inner = unitRadius + excludeRadius + 0.1f;
    const float span = rangeRadius - inner;
    const int gaps = ringCount - 1;
    const float minGap = 2.0f * unitRadius;
    std::vector<float> radii;
    // All rings fit at least one diameter apart, so they spread evenly from inner to the range
    // radius. Range 10, unit radius 1 and 3 rings without exclusion give 1.1, 5.55 and 10. The
    // small term absorbs rounding.
    if (span / static_cast<float>(gaps) + 0.000001f >= minGap) {
        for (int i = 0; i <= gaps; ++i) {
            radii.push_back(inner + span * (static_cast<float>(i) / static_cast<float>(gaps)));
        }
    } else if (rangeRadius - minGap * static_cast<float>(gaps) + 0.000001f < inner) {
        // Too many rings were asked for, so k is the number of whole diameters that fit, and the
        // result has k + 1 rings. Range 5, unit radius 1 and 4 rings leave a span of 3.9, so k is
        // 1 and the radii are 1.1 and 5.
        const float k = std::floor(span / minGap);
        // Without room for one full gap, a single ring at the range radius remains.
        if (!(k + 1.0f >= 2.0f)) return {rangeRadius};
        const float gap = std::max(minGap, span / k);
        for (int i = 0; i <= static_cast<int>(k); ++i) {
            radii.push_back(rangeRadius - gap * k + gap * static_cast<float>(i));
        }
    } else {
        // Covers spans so close to one diameter per gap that rounding fails both tests above; the
        // rings then step inward by exactly one diameter.
        for (int i = 0; i <= gaps; ++i) {
            radii.push_back(rangeRadius - minGap * static_cast<float>(gaps) + minGap * static_cast<float>(i));
        }
    }
    return radii;
}

std::vector<Vector3> Coordinate::GeneratePositionsInConcentricCcircle(int requireNum, Vector3 rangeCenter,
                                                                      float rangeRadius, float unitRadius,
                                                                      int ringCount, bool atLeastOnePerRing,
                                                                      bool staggerAlternateRings,
                                                                      float excludeRadius) {
    const std::vector<float> radii = RingRadii(rangeRadius, unitRadius, ringCount, excludeRadius);
    std::vector<int> capacity;
    int capacitySum = 0;
    for (const float radius : radii) {
        // Each point takes a diameter plus 0.2 of the circumference: radius 5 and unit radius 1
        // give 31.4 / 2.2, so 14 points. The lower bound keeps the divisor above 0, and a tiny
        // ring still holds one.
        const float fits = std::floor(radius * kTwoPi / std::max(2.0f * unitRadius + 0.2f, 0.0001f));
        const int cap = fits >= 1.0f ? static_cast<int>(fits) : 1;
        capacity.push_back(cap);
        capacitySum += cap;
    }
    // Points beyond the summed capacity are dropped, so the result can be shorter than requireNum.
    const int total = requireNum < 0 ? 0 : std::min(requireNum, capacitySum);
    const std::vector<int> counts = Apportion(capacity, total, atLeastOnePerRing);
    std::vector<Vector3> positions;
    for (std::size_t j = 0; j < radii.size(); ++j) {
        const int n = counts[j];
        // Turns every second ring by half its own spacing, 30 degrees for 6 points. A ring with no
        // points may compute an infinite phase, but its loop doesn't run.
        const float phase =
            (j % 2 == 1 && n != 1 && staggerAlternateRings) ? kPi / static_cast<float>(n) : 0.0f;
        for (int i = 0; i < n; ++i) {
            const float theta = phase + static_cast<float>(i) / static_cast<float>(n) * kTwoPi;
            positions.emplace_back(rangeCenter.x + radii[j] * std::cos(theta),
                                   rangeCenter.y + radii[j] * std::sin(theta), rangeCenter.z);
        }
    }
    return positions;
}

// Gives each entry the whole part of its proportional share, then hands out what is left by the
// size of the fractions. Callers keep total within the summed capacity.
std::vector<int> Coordinate::Apportion(const std::vector<int>& capacity, int total, bool forceAtLeastOne) {
    std::vector<int> result(capacity.size(), 0);
    if (total <= 0 || capacity.empty()) return result;
    long long sum = 0;
    for (const int cap : capacity)
        sum += cap;
    std::vector<std::pair<std::size_t, float>> remainders;
    int assigned = 0;
    for (std::size_t i = 0; i < capacity.size(); ++i) {
        const float x =
            sum < 1 ? 0.0f
                    : static_cast<float>(total) * static_cast<float>(capacity[i]) / static_cast<float>(sum);
        // The min guards against a share that float rounding lifts above the capacity.
        result[i] = std::min(capacity[i], static_cast<int>(std::floor(x)));
        remainders.emplace_back(i, x - static_cast<float>(result[i]));
        assigned += result[i];
    }
    if (forceAtLeastOne) {
        // Empty rings are served from the points still unassigned, in ring order, and nothing is
        // taken from other rings. Capacities 1, 10 and 10 with total 10 start as 0, 4, 4; this
        // step makes them 1, 4, 4.
        for (std::size_t i = 0; i < capacity.size() && assigned < total; ++i) {
            if (capacity[i] >= 1 && result[i] == 0) {
                result[i] = 1;
                ++assigned;
            }
        }
    }
    // Stable, so that devices agree on rings of equal remainders.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    int remaining = total - assigned;
    // k moves on only when its ring is full, so the ring with the largest fraction can take
    // several points. In the example above one point is left and the result is 1, 5, 4.
    for (std::size_t k = 0; k < remainders.size() && remaining > 0;) {
        const std::size_t ring = remainders[k].first;
        if (result[ring] < capacity[ring]) {
            ++result[ring];
            --remaining;
        } else {
            ++k;
        }
    }
    return result;
}
