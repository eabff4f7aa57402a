#pragma once
// An integer rectangle that keeps an enemy inside its spawner's movement area: minimum (x, y),
// maximum (x + w, y + h), map units relative to the map object.
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

class AreaBoundsInt {
  public:
    AreaBoundsInt(int x, int y, int w, int h) : min(x, y), max(x + w, y + h) {}

    // x and y clamped into the rectangle; z unchanged.
    engine::Vector3 Clip(engine::Vector3 localPosition) const;

    engine::Vector2Int min;
    engine::Vector2Int max;
};
