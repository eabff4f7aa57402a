#pragma once
// Geometry on the battle plane (x-y; z carried through unless stated): directions from angles in
// degrees, fans, wall rays, circle tests, random scatter kept apart and rings of positions.
// Random placements draw from the given shared generator, or from the engine's random numbers
// when it is null. Main thread.
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/core/IngameUtility.h"

class MyRandom;

class IngameUtility::Coordinate {
  public:
    // (angle in degrees, distance)
    using PolerCoordinate = std::pair<float, float>;
    // (angle in degrees, muzzle offset)
    using FiringDirection = std::pair<float, engine::Vector3>;

    // Length of the wall rays.
    static constexpr float kRayDistance = 50.0f;

    static engine::Vector3 PolerCoordinateToWorldPosition(engine::Vector3 target, float angle,
                                                          float distance);
    // The angles of a wayNum-way fan spanning totalWideDegree, centred on the aim.
    static std::vector<float> GetWinderDegrees(float baseAimAngle, int wayNum, float totalWideDegree);
    static std::vector<FiringDirection> GetWinderDegreesWithOffsettedFiringPoint(float baseAimAngle,
                                                                                 int wayNum,
                                                                                 float totalWideDegree,
                                                                                 float firingPointOffset);
    // The first point of a collider on targetLayerMask within 50 units (z = 0), else the end of
    // the ray.
    static engine::Vector3 CalcRaycastHitPosition(engine::Vector3 startPosition, float degree,
                                                  int targetLayerMask);
    // The same against the Wall layer.
    static engine::Vector3 CalcWallHitPosition(engine::Vector3 startPosition, float degree);
    // The world point of the screen's bottom centre on the z = 0 plane; none without a main
    // camera.
    static std::optional<engine::Vector3> GetWorldPositionByScreenBottomCenter();
    static float GetLengthFromCenterToRectangleEdge(float w, float h, float angleInDegrees);

    // Two circles of radius radius touch or overlap.
    static bool IsTouchToTarget(engine::Vector3 newPosition, engine::Vector3 target, float radius);
    static bool IsPointInCircle(engine::Vector3 target, engine::Vector3 center, float radius);
    // The push, from the fixed circle towards the other, that separates two circles of unitRadius;
    // zero for coincident centres.
    static engine::Vector3 BoundVector(engine::Vector3 fixcedPosition, engine::Vector3 boundablePosition,
                                       float unitRadius);
    static bool IsCrossingLine(engine::Vector2 startPoint1, engine::Vector2 endPoint1,
                               engine::Vector2 startPoint2, engine::Vector2 endPoint2);
    static float Cross(engine::Vector2 vector1, engine::Vector2 vector2);
    // The intersection of the two lines; none for parallel (or degenerate) lines.
    static std::optional<engine::Vector2> CalcCrossingPoint(engine::Vector2 startPosition1,
                                                            engine::Vector2 endPosition1,
                                                            engine::Vector2 startPosition2,
                                                            engine::Vector2 endPosition2);

    // num points (d, 0, 0), d an engine draw in [0, size], added to target.
    static std::vector<engine::Vector3> GetRandomPositionOnLine(int num, float size);
    static std::vector<engine::Vector3> GetRandomPositionOnLine(engine::Vector3 target, int num, float size);
    // num pairs; each draws its distance, then its angle.
    static std::vector<PolerCoordinate> GetRandomPolerCoordinate(int num, float radius, MyRandom* myRandom,
                                                                 float excludeRadius);
    static std::vector<engine::Vector3> GenerateRandomCirclePositionsInCircle(
        int requireNum, engine::Vector3 rangeCenter, float rangeRadius,
        const std::vector<engine::Vector3>& originalFixedPositions, float unitRadius, MyRandom* myRandom,
        float excludeRadius);
    // The same drawn points appended to `points`, each pushed off the points before it (the fixed
    // ones first): a caller keeping the vector places without allocating.
    static void AppendRandomCirclePositionsInCircle(std::vector<engine::Vector3>& points, int requireNum,
                                                    engine::Vector3 rangeCenter, float rangeRadius,
                                                    float unitRadius, MyRandom* myRandom,
                                                    float excludeRadius);
    // One point per pair, pushed off the fixed and earlier points in two relaxation passes.
    static std::vector<engine::Vector3> AdjustToAvoidedPositions(
        const std::vector<PolerCoordinate>& polerCoordinates, engine::Vector3 rangeCenter,
        const std::vector<engine::Vector3>& originalFixedPositions, float unitRadius);
    // p pushed off every point it touches (twice, the second from the first's result), appended.
    static void AppendAvoidingPosition(std::vector<engine::Vector3>& points, engine::Vector3 p,
                                       float unitRadius);
    // Positions on concentric rings, inner ring first.
    static std::vector<engine::Vector3> GeneratePositionsInConcentricCcircle(
        int requireNum, engine::Vector3 rangeCenter, float rangeRadius, float unitRadius, int ringCount,
        bool atLeastOnePerRing, bool staggerAlternateRings, float excludeRadius);
    // total spread over the rings in proportion to their capacities (largest remainder first;
    // equal remainders keep ring order), never above a capacity.
    static std::vector<int> Apportion(const std::vector<int>& capacity, int total, bool forceAtLeastOne);

  private:
    static std::vector<float> RingRadii(float rangeRadius, float unitRadius, int ringCount,
                                        float excludeRadius);
};
