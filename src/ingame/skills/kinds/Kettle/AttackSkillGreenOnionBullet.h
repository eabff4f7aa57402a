#pragma once
// The green onion bullet (AttackSkillGreenOnionBullet; no catalogue kind lends it, templates carry
// it, set up as a common bullet): it spins counter-clockwise one full turn per 60 action frames,
// standing still in the action pause.
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class AttackSkillGreenOnionBullet final : public AttackSkillCommonBullet {
  public:
    void Reset() override;
    float ColliderAngle() const { return colliderAngle; }

  protected:
    void FixedUpdate() override;

  private:
    float colliderAngle = 0.0f;
};
