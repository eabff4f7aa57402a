#pragma once
// An object a killed enemy drops (the skill-roulette box, the tap-item box): lent from its pool
// and set up with the enemy's identity; count is the box's number of skills (0 where unused).
#include <cstdint>

class IEnemyDropObject {
  public:
    virtual ~IEnemyDropObject() = default;
    virtual void SetupByEnemy(int mapId, int spawnerId, std::uint16_t enemyId, int count) = 0;
};
