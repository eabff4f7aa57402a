#pragma once
// A body that flies straight at the level parameters' speed (units per second) along its angle,
// drawn pointing up and turned to its flight. Subclasses that move it themselves clear
// accelerateOnStart in their set-up (every reset sets it again).
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillCommonBullet : public AttackSkillCommonBase {
  public:
    void Reset() override;
    void Play() override;
    // Velocity (SpeedRate, 0) turned by damageHitAngle; local z rotation damageHitAngle - 90.
    void StartAccelerate();
    void ResetVelocity();

    // From the template, or found on the object at the first start.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    bool accelerateOnStart = true;
};
