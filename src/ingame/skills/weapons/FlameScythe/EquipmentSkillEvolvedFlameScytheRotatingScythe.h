#pragma once
// A scythe of the evolved flame scythe's ring under its gods-rare buff
// (ESEFlameScytheRotatingScythe): at its start and then at every unpaused fixed step its angle
// about the owner grows by SpeedRate degrees a frame (counter-clockwise when positive) and it
// stands ForwardPositionOffset from the owner's centre at that angle, hitting with staying hits.
// It has no life time: it disappears when its penetration runs out (never with a count of 0), when
// its owner dies or is deactivated, or at an area or quest clear; WaitForDisappearedTask completes
// then.
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillEvolvedFlameScytheRotatingScythe final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float positionAngle);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    float PositionAngle() const { return positionAngle; }

  private:
    engine::Task<void> RotationLoopAsync(engine::CancellationToken cancel);

    engine::CompletionSource<> waitForDisappearedTaskSource;
    float positionAngle = 0.0f;
};
