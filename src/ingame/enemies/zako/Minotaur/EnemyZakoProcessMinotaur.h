#pragma once
// Kind 29: the minotaur chases its target (EnemyZakoRangeAttacker) and, in range and able to
// attack, turns to where the target was when its attack loop found it, winds up ("ToAttack") for
// 0.93 enemy seconds and throws its axe (210000; EnemyAttackBoomerangBullet, 579 unless its row
// names another) from VersatileRate2 units out along that aim; it waits for the axe to come back
// (or end) and then its cool time. The axe holds VersatileRate3 seconds at its far point; its spin,
// braking and return speed are the row's string entries 0-2 (x 1/10000; all 0 without a string).
// Leaving the action phase takes the axe in flight away.
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

class EnemyAttackBoomerangBullet;

class EnemyZakoProcessMinotaur final : public EnemyZakoRangeAttacker {
  public:
    enum class VersatileIndex : int { AxeRotationSpeed = 0, BrekingAccellSpeed = 1, ReturnSpeed = 2 };
    struct ExtraParam {
        float AxeRotationSpeed = 0.0f;
        float BrekingAccellSpeed = 0.0f;
        float ReturnSpeed = 0.0f;
    };
    static constexpr float ThrowSecond = 0.93f;

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& row);

    void Enter() override;

    bool IsThrowingAxe() const { return isAttacking; }
    const ExtraParam& Extra() const { return extraParam; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ThrowAxeAttackAsync(Player* targetPlayer, engine::Vector3 diff,
                                           engine::CancellationToken token);
    EnemyAttackBoomerangBullet* GenerateAxe(engine::Vector3 startPosition, Player* targetPlayer);

    float shotOffset = 0.0f;
    float keeepSecond = 0.0f;
    ExtraParam extraParam;
};
