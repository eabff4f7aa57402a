#pragma once
// The flame scythe's thrown scythe (ESFlameScythe: the plain and the bonus scythes, ESEFlameScythe:
// the evolved main one): it flies straight along its angle at SpeedRate units a second, turned to
// the angle - 90 degrees, through what it meets with staying hits and the row's penetration, and
// ends at a wall or after LifeTime frames, not with its owner's death. While a boss is inside its
// damage collider (entered by a hit, left by the collider's exit) it flies at BossHittingSpeed.
// It stands still in the action pause.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"

class EnemyObject;

class EquipmentSkillFlameScythe final : public AttackSkillCommonBase {
  public:
    using ExtraParam = PlayerSkillProcessFlameScythe::ExtraParam;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, ExtraParam extraParam, float angle);
    void Reset() override;
    void Play() override;

    void OnHitEnemy(EnemyObject& enemy);
    void OnExitDamageColliderEnemy(engine::Collider2D& other);
    // Whether a boss that still exists is inside the damage collider.
    bool IsTouchingBoss() const;
    // The speed of this step in units a frame.
    float CurrentMovePerFrame() const;
    const ExtraParam& Extra() const { return extraParam; }

  private:
    engine::Task<void> FlyAsync(engine::CancellationToken cancel);

    float movePerFrame = 0.0f;
    ExtraParam extraParam;
    std::vector<engine::ObjectRef<EnemyObject>> touchingBosses;
};
