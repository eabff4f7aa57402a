#pragma once
// The crystal turret's end effect: a pooled picture that shows for LifeFrames action frames where
// the turret shattered, then goes back to its pool. It never hits.
#include "ingame/skills/framework/AttackSkillObject.h"

class TapItemCrystalTurretDestroy final : public AttackSkillObject {
  public:
    static constexpr float LifeFrames = 30.0f;

    // Scaled by the turret's scale; back to the pool after LifeFrames.
    void Show(float turretScale);

  private:
    engine::Task<void> ShowAsync();
};
