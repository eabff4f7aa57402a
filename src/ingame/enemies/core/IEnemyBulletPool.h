#pragma once
// A pool of the bullets some boss attacks fire in numbers (lent, moved and returned by the pool
// itself). The enemy bullet manager owns the pools registered with it and destroys them when they
// are unloaded or the manager ends.
#include "engine/object/GameObject.h"

class IEnemyBulletPool {
  public:
    virtual ~IEnemyBulletPool() = default;
    // A lent bullet; none when the pool has none left.
    virtual engine::GameObject* GetBullet() = 0;
    // Every bullet lent goes back.
    virtual void ReleseAllBullets() = 0;
    virtual int GetActiveBulletCount() const = 0;
    // Bullets lent, and given back, since the pool was made.
    virtual int GetTakenBulletCount() const = 0;
    virtual int GetReturnedBulletCount() const = 0;
};
