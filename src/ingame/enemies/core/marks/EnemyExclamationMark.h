#pragma once
// The pooled "!" over an enemy whose hate a player forced: it sits at the enemy's head (its centre
// plus GetExclamationMarkOffest) for 35 frames of the enemy clock, then goes back to its pool; it
// goes at once when the enemy leaves the current map, is not stable or dies.
#include <cstdint>

#include "ingame/enemies/core/EnemyActionObject.h"

class EnemyExclamationMark : public EnemyActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyExclamationMark";
    static constexpr float animationFrame = 35.0f;

    void Setup(std::uint16_t enemyId, int spawnerId);
    // Once: back to the EnemyExclamationMark pool, or destroyed without one; later calls do nothing.
    void ReleaseForObjectPool();
    float Timer() const { return timer; }

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    std::uint16_t enemyId = 0;
    int spawnerId = 0;
    float timer = 0.0f;
    bool released = false;
};
