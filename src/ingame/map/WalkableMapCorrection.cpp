/*
 * Moves points and bodies onto walkable ground by probing a few candidate positions against the
 * MapAnalyzer and taking the first that passes. The three functions keep no state and differ in
 * their probes: rings around a point, steps along a line, or eight directions around a body.
 * Bodies are moved by setting their position; their velocity is left alone.
 */
#include "ingame/map/WalkableMapCorrection.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/core/MathMisc.h"

using engine::Vector2;
using engine::Vector3;

Vector3 WalkableMapCorrection::AdjustPositionToValidLocation(const MapAnalyzer& mapTileInfo, Vector3 pos,
                                                             float attackRadius,
                                                             MapAnalyzer::WallKind wallKind,
                                                             bool clampMapBounds) {
    const float offset = attackRadius + 0.5f;
    if (clampMapBounds) pos = mapTileInfo.ClampPositionToMapBounds(pos, offset);
    if (!mapTileInfo.IsWalkablePosition(pos, wallKind)) {
        const std::optional<Vector3> found =
            mapTileInfo.SearchNearbyWalkablePosition(pos, attackRadius, wallKind);
        if (!found) return pos;
        pos = *found;
    }
    // The clamp already ran before the search; a point the search found is returned without a
    // second clamp.
    if (clampMapBounds) return pos;
    return mapTileInfo.ClampPositionToMapBounds(mapTileInfo.AdjustPositionWithinBounds(pos, offset), offset);
}

void WalkableMapCorrection::CorrectPositionWithinMap(const MapAnalyzer& mapTileInfo, Vector2 mapStartPosition,
                                                     Vector2 centerPosition, engine::Rigidbody2D& rig,
                                                     float scale, MapAnalyzer::WallKind walkTargetKind) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0.0f)) {
        engine::Debug::LogError("[Map] CorrectPositionWithinMap of '" + rig.name() +
                                "' needs a step above 0, not " + std::to_string(scale) + "; the body stays.");
        return;
    }
    Vector2 delta = mapStartPosition - centerPosition;
    float remaining = delta.magnitude();
    const Vector2 direction = delta.normalized();
    Vector2 point = centerPosition;
    // The second condition ends the loop when scale is too small to change remaining in float
    // arithmetic, which would otherwise never finish. With a distance of 5 and scale 2, the points
    // at 2 and 4 are tested; if both are blocked, delta stays the full 5.
    while (scale < remaining && remaining - scale != remaining) {
        point = point + direction * scale;
        remaining = remaining - scale;
        if (mapTileInfo.IsWalkablePosition(Vector3(point, 0.0f), walkTargetKind)) {
            delta = point - centerPosition;
            break;
        }
    }
    // Adding delta to the body's own position keeps its offset from centerPosition.
    rig.SetPosition(rig.position() + delta);
}

bool WalkableMapCorrection::RecoverRiggidbodyPositionByFreeze(const MapAnalyzer& mapTileInfo,
                                                              engine::Rigidbody2D& rig, float radius) {
    const Vector3 position(rig.position(), 0.0f);
    // The order decides ties: with radius 0.5 the point 1 unit to the right is tried first, then
    // counterclockwise.
    for (int angle = 0; angle < 360; angle += 45) {
        const Vector3 direction =
            engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(angle)) * Vector3::right;
        const Vector3 candidate = position + direction * radius * 2.0f;
        if (mapTileInfo.IsWalkablePosition(candidate, MapAnalyzer::WallKind::WallAndDitch)) {
            rig.SetPosition(Vector2(candidate));
            return true;
        }
    }
    return false;
}
