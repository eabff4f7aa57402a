#pragma once
// The experience piece as the enemy manager sets it up when it takes one from its pool (the field
// library's ExpObject implements it on the piece's template).
#include "masterdata/definitions/IngameManagerDefs.h"

class MapObject;

class IExpObject {
  public:
    virtual ~IExpObject() = default;
    // Lays the piece on the map worth exp at that scale; it goes back to the pool of
    // myLoadedObjectsKind when collected or expired.
    virtual void Setup(MapObject* mapObj, int exp, float scale,
                       IngameManagerDefs::LoadedObjects myLoadedObjectsKind) = 0;
};
