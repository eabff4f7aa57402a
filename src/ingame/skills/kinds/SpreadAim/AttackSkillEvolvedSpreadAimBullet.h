#pragma once
// One bullet of the evolved spread aim (AttackSkillEvolvedSpreadAimShot): it flies along its aim
// angle at SpeedRate, swinging out at its side angle over the first half of its focus distance and
// back onto the aim line over the second, holds at the focus for FocuseSec, then flies on at
// AfterFocuseSpeed, keeping the converging side angle (so it crosses the aim line). It hits by the
// common rule (staying hits on), ends at a wall, its penetration count or its LifeTime, and does
// not move in the action pause.
#include "engine/object/ObjectRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillEvolvedSpreadAimBullet final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, float focusedDistance, float wideDegree);
    void Reset() override;
    void Play() override;
    // One fixed step of the flight (nothing in the pause); `spread` swings out, else back in.
    void UpdatePosition(bool spread);

    float Passed() const { return passed; }
    float MoveSpeed() const { return moveSpeed; }

    // Template field: the trail.
    engine::ObjectRef<engine::ParticleSystem> normalParticle;

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken cancel);

    float moveSpeed = 0.0f;
    float passed = 0.0f;
    float focucedDistance = 0.0f;
    float focusingSec = 0.0f;
    float wideDegree = 0.0f;
    float afterFocuseSpeed = 0.0f;
};
