#pragma once
// Kind 38: the elite merman (EnemyZakoEliteAttacker) thrusts its spear Num times an attack. Each
// motion ("ToAttack") takes its base (the centre) and aim at the target at its start; 60 enemy
// frames later, unless in the dog state, a thrust hit area (EnemyAttackSimpleBulletBaseObject,
// EnemyAttackEliteMermanThrustAttack 599 unless its row names another) stands attackStartOffset
// (VersatileRate2) out along that aim from the base, turned to it and 8 x the row's scale large;
// the next motion starts 150 frames after the last. "ToIdle" is not forced after the attack.
#include "ingame/enemies/zako/framework/EnemyZakoEliteAttacker.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"

class EnemyZakoProcessEliteMerman final : public EnemyZakoEliteAttacker {
  public:
    static constexpr float AttackStartDelayFrame = 60.0f;
    static constexpr float AttackMotionDuration = 150.0f;
    static constexpr float ThrustVisualLength = 8.0f;

    static EnemyZakoProcessRequirements Requirements();

    void Enter() override;

    float AttackStartOffset() const { return attackStartOffset; }

  protected:
    // The thrusts.
    engine::Task<void> AttackAsync(engine::ObjectRef<Player> targetPlayer,
                                   engine::CancellationToken token) override;
    bool IdleForced() const override { return false; }

  private:
    engine::Task<void> GenerateThrustAtackAsync(engine::Vector3 basePosition, float targetAngle,
                                                engine::CancellationToken token);
    void GenerateThrustAttack(engine::Vector3 startPosition, float attackAngle);

    float attackStartOffset = 0.0f;
};
