#pragma once
// Kind 40: the elite hammer chases its target (EnemyZakoRangeAttacker: in range also within squared
// distance 0.1), setting "ToIdle" (forced) whenever it stops walking. In range and able to attack
// it turns to where the target was when its attack loop found it, winds up ("ToAttack") for 0.5
// enemy seconds and throws its hammer (211700; EnemyAttackBoomerangBullet, EnemyAttackEliteHammerBullet
// 602 unless its row names another) from the throwing hand (the mirrored emitter offset) plus
// shotOffset (VersatileRate2) along that aim; the hammer holds keeepSecond (VersatileRate3) at its
// far point and comes back to the same hand position however the monster turned. The monster
// stands until it is back ("ToStop"), then waits its cool time; a dog skips the throw but not the
// cool time. The spin, braking and return pace are the row's string entries 0-2 (x 1/10000; all
// 0 without a string, when the hammer ends at its far point).
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

class EnemyAttackBoomerangBullet;

class EnemyZakoProcessEliteHammer final : public EnemyZakoRangeAttacker {
  public:
    enum class VersatileIndex : int { HammerRotationSpeed = 0, BrekingAccellSpeed = 1, ReturnSpeed = 2 };
    struct ExtraParam {
        float HammerRotationSpeed = 0.0f;
        float BrekingAccellSpeed = 0.0f;
        float ReturnSpeed = 0.0f;
    };
    static constexpr float AttackStartDelaySec = 0.5f;

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& master);

    void Enter() override;

    bool IsThrowingHammer() const { return isAttacking; }
    const ExtraParam& Extra() const { return extraParam; }

  protected:
    void OnStopWalking() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ThrowHammerAttackAsync(engine::ObjectRef<Player> targetPlayer, engine::Vector3 diff,
                                              engine::CancellationToken token);
    EnemyAttackBoomerangBullet* GenerateHammer(engine::Vector3 startPosition, Player* targetPlayer,
                                               engine::Vector3 returnOffsetPosition);

    float shotOffset = 0.0f;
    float keeepSecond = 0.0f;
    ExtraParam extraParam;
    engine::Vector3 emitterOffset;
};
