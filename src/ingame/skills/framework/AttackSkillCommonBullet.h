#pragma once
// A body that flies straight at the level parameters' speed (units per second) along its angle,
// drawn pointing up and turned to its flight; it stands still in the action pause and flies on
// afterwards. Subclasses that move it themselves clear accelerateOnStart in their set-up (every
// reset sets it again).
#include "engine/math/Vector2.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillCommonBullet : public AttackSkillCommonBase {
  public:
    // The plain shot of the common skills: destroyed by walls, no staying hits, not a tap skill,
    // ends after its LifeTime, no callbacks, not ended by the owner's death.
    void SetupAsShot(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                     float playerShieldDamageRate, float angle);
    void Reset() override;
    void Play() override;
    void PauseIn() override;
    void PauseOut() override;
    // Velocity (SpeedRate, 0) turned by damageHitAngle (kept for the end of a pause that holds
    // now); local z rotation damageHitAngle - 90.
    void StartAccelerate();
    void ResetVelocity();

    // From the template, or found on the object at the first start.
    engine::ObjectRef<engine::Rigidbody2D> rig;
    bool accelerateOnStart = true;

  private:
    engine::Vector2 pausedVelocity_;
};
