#pragma once
// Kind 16: the poison cobra walks up to its target until it is within the attack distance of its
// attack row, plays its attack and lobs one poison shot (EnemyAttackPoisonCobraBullet, 476 unless
// the row names another) from its muzzle offset (mirrored when it faces left) at the player after
// the start delay; the shot bursts into the row's sub-attack 0 (the explosion, 477 unless named)
// where it ends, also after the cobra died. Then it keeps walking at the player through its cool
// time and starts over. A dog-state cobra skips the attack but not the cool time. The exit ends
// the loop and a pending shot.
//
// The attack row: versatile_value1 flight length (> 0, / 10000 units), versatile_value2 the shot's
// delay, versatile_value3 the motion's length (seconds / 10000), versatile_string_value the muzzle
// offset "x:y" (/ 10000), sub_attack_ids the explosion first.
#include "engine/math/Vector3.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyObject;

class EnemyZakoProcessPoisonCobra : public EnemyZakoProcessBase {
  public:
    static constexpr float SqrtMinimumDistance = 0.1f;
    enum class PoisonCobraMotion : int { Walk = 0, Attack = 1 };
    enum class VersatileIndex : int { OffsetX = 0, OffsetY = 1 };
    enum class SubEffectIndex : int { Explosion = 0 };

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;

    float AttackSqrLength() const { return attackSqrLength; }
    float AttackCoolTime() const { return attackCoolTime; }
    float FlyingDistance() const { return flyingDistance; }
    float AttackStartDelaySec() const { return attackStartDelaySec; }
    float AttackMotionDuration() const { return attackMotionDuration; }

  protected:
    // The row's parameters, at the first entry.
    virtual void ReadParameters(const KorvoMasterData::MasterEnemyAttack& row);
    virtual engine::Task<void> ActionAsync(engine::CancellationToken token);
    virtual engine::Task<void> MoveAsync(engine::CancellationToken token);
    virtual engine::Task<void> AttackAsync(engine::CancellationToken token);
    // The shot's destroy callback: the explosion of sub-attack 0 at the position.
    virtual void GenerateExplode(engine::Vector3 position);
    virtual engine::Task<void> CoolTimeAndMoveAsync(engine::CancellationToken token);
    virtual engine::Task<void> CoolTimeAsync(engine::CancellationToken token);
    virtual void ChangeAnimation(PoisonCobraMotion motion);
    virtual void GeneratePoisonBullet(engine::Vector3 startPosition, float shotAngle);
    engine::Task<void> DelayGeneratePoisonBulletAsync(engine::Vector3 shotOffset,
                                                      engine::CancellationToken token);
    // The explosion of the row's sub-attack 0 at the position, charged to owner; an owner gone
    // (dead, back in its pool) leaves no source and the power it had at the shot.
    static void Explode(const KorvoMasterData::MasterEnemyAttack& row, EnemyObject* owner, int ownerPower,
                        engine::Vector3 position);

    float attackSqrLength = 0.0f;
    float attackCoolTime = 0.0f;
    float flyingDistance = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float attackStartDelaySec = 0.0f;
    float attackMotionDuration = 0.0f;
};
