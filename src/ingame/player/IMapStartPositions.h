#pragma once
// Where a map's players start: the map manager (ingame/field, above this library) installs
// itself here while it lives.
#include "core/singletons/Installed.h"
#include "engine/math/Vector3.h"

class IMapStartPositions {
  public:
    virtual ~IMapStartPositions() = default;
    // The world start position of the map; a map without a map object raises.
    virtual engine::Vector3 GetMapStartPosition(int mapId) const = 0;
};
