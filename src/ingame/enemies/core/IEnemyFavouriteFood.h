#pragma once
// Food on the field that enemies of a liking go for (a carrot, for one). The food puts itself on
// its map object's list when it lands and takes itself off before it goes.
#include "engine/math/Vector3.h"

class IEnemyFavouriteFood {
  public:
    virtual ~IEnemyFavouriteFood() = default;
    // An enemy has reached the food and eats from it.
    virtual void Bite() = 0;
    virtual engine::Vector3 GetPosition() const = 0;
};
