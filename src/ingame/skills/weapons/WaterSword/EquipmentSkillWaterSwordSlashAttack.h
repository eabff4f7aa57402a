#pragma once
// The water sword's slash (ESWaterSwordSlash, ESEWaterSwordSlash): sits on the owner's centre at
// every fixed step, paused or not, hits with staying hits for LifeTime frames through walls; its
// particles play slashEffectSpeedRatio times faster when that is above 1, at speed 1 again after
// the reset.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillWaterSwordSlashAttack final : public AttackSkillCommonBase {
  public:
    using HorizontalDirection = ::Player::HorizontalDirection;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, float angle, HorizontalDirection dir,
               float slashEffectSpeedRatio);
    void Play() override;
    void Reset() override;
    HorizontalDirection PlayerHorizontalDir() const { return playerHorizontalDir; }

    // Template field: the child carrying the slash graphics, turned by facing.
    engine::ObjectRef<engine::Transform> offset;

  private:
    engine::Task<void> FollowOwnerAsync(engine::CancellationToken cancel);

    HorizontalDirection playerHorizontalDir = HorizontalDirection::Left;
};
