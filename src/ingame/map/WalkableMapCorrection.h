#pragma once
// The corrections of IngameUtility.Coordinate that move a point or a rigid body back into the
// walkable part of a map, on that map's analyzer (the current map's, for Coordinate's callers).
// Main thread only.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ingame/map/MapAnalyzer.h"

namespace engine {
class Rigidbody2D;
}

class WalkableMapCorrection {
  public:
    // A position near `pos` walkable for wallKind and inside the map: clamped into the walkable
    // rectangle shrunk by attackRadius + 0.5 (before the search when clampMapBounds, after it
    // otherwise), and moved to the nearby search's point (step attackRadius) when not walkable;
    // when the search finds nothing, the position as it was then.
    static engine::Vector3 AdjustPositionToValidLocation(const MapAnalyzer& mapTileInfo, engine::Vector3 pos,
                                                         float attackRadius, MapAnalyzer::WallKind wallKind,
                                                         bool clampMapBounds);
    // Moves `rig` by the way from centerPosition to the first walkable point found in steps of
    // `scale` along the line to mapStartPosition (the start position of the map's map id), or by
    // the whole way to it when no step is walkable. A scale that is not above 0 is refused with an
    // error; steps too small to shorten the way end the search.
    static void CorrectPositionWithinMap(const MapAnalyzer& mapTileInfo, engine::Vector2 mapStartPosition,
                                         engine::Vector2 centerPosition, engine::Rigidbody2D& rig,
                                         float scale, MapAnalyzer::WallKind walkTargetKind);
    // Puts a body stuck in a wall on the first of the points 2 x radius away, at 0, 45, ... 315
    // degrees, that players may walk on; false (the body stays) when none is.
    static bool RecoverRiggidbodyPositionByFreeze(const MapAnalyzer& mapTileInfo, engine::Rigidbody2D& rig,
                                                  float radius);
};
