#pragma once
// An enemy on a map. Partial: its HP, its dead flag and the kill without counting, as the map
// object calls them; the enemy itself (set-up, clock, movement, drawing) comes with the enemy core.
#include <cstdint>

#include "ingame/enemies/core/EnemyActionObject.h"

class EnemyObject : public EnemyActionObject {
  public:
    // Nothing for a dead enemy; else HP 0 and dead, the kill not counted.
    void KillWithoutCount();
    std::int64_t GetHp() const { return Hp; }

    bool isDead = false;

  protected:
    std::int64_t Hp = 0;
    float DamageAngle = 0.0f;
};
