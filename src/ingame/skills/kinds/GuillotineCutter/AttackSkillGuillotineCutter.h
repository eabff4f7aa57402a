#pragma once
// The spinning blade (AttackSkillCutter, AttackSkillGuillotine). Thrown at SpeedRate from where it
// starts towards a fixed target position, it brakes by BrekingAccell each fixed step along the
// throw until it turns towards its owner; a guillotine blade is then pulled towards the owner by
// the same amount until it has flown through and turned once more. Then it homes onto the owner's
// centre (read at every step) on a course of 6 frames per unit of the distance left and leaves
// there. A blade thrown at its own start point has no direction: it turns at once. It spins 16
// degrees a frame, knocks back along its flight and hits by the common rule on entering and
// staying contacts; it has no lifetime and stands still in the action pause.
#include <utility>

#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillGuillotineCutter final : public AttackSkillCommonBase {
  public:
    static constexpr float RollPerFrame = -16.0f;
    static constexpr float HomingFramesPerUnit = 6.0f;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, engine::Vector3 enemyPosition);
    void Reset() override;
    void Play() override;

    engine::Vector3 VelocityVec() const { return velocityVec; }
    // Whether the blade is on its way back.
    bool IsHoming() const { return homing; }

  private:
    using Flight = std::pair<engine::Vector3, engine::Vector3>;

    engine::Task<void> LifeAsync(engine::CancellationToken cancel);
    engine::Task<Flight> InertialMoveAsync(engine::CancellationToken cancel);
    engine::Task<void> HomingToPlayerAsync(engine::Vector3 initialPosition, engine::Vector3 initialVelocity,
                                           engine::CancellationToken cancel);
    engine::Task<void> RollingAsync(engine::CancellationToken cancel);
    engine::Task<void> UpdateHitAngleAsync(engine::CancellationToken cancel);

    engine::Vector3 enemyPosition;
    engine::Vector3 initialLaunchedPosition;
    engine::Vector3 velocityVec;
    bool homing = false;
};
