#pragma once
// Kind 37: the seahorse faces its target every frame and chases it (EnemyZakoRangeAttacker), going
// idle ("ToIdle") as the target comes into range; in range it turns to where the target was when
// its attack loop found it and, unless in the dog state, fires a volley of Num shots: each plays
// "ToAttack", and shotStartDelaySecond (VersatileRate3) later a water bullet
// (EnemyAttackStraightBullet, EnemyAttackSeaHorseWaterBullet 598 unless its row names another)
// leaves the muzzle, ShotOffset out, aimed at the target where it then is; the next shot follows
// AttackMotionLength + repeatTimeSec (VersatileRate2) seconds later. The muzzle is the monster row's
// (Versatile1, Versatile2) / 10000 from the centre facing left, its x negated facing right. The
// seahorse stands through the volley (also when the target leaves) and then waits its cool time.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

class EnemyZakoProcessSeahorse final : public EnemyZakoRangeAttacker {
  public:
    struct ExtraParam {
        float AttackMotionLength = 0.0f;
        float ShotOffset = 0.0f;
    };

    static EnemyZakoProcessRequirements Requirements();
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyAttack& master);

    void Enter() override;

    // The muzzle of the monster's current facing, from its centre.
    engine::Vector3 MuzzleOffset() const;

  protected:
    void OnEnterAttackRange() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> ShotWaterBulletAsync(engine::ObjectRef<Player> targetPlayer,
                                            engine::CancellationToken token);
    engine::Task<void> GenerateWaterBulletAsync(engine::ObjectRef<Player> targetPlayer,
                                                engine::CancellationToken token);
    void GenerateWaterBullet(engine::Vector3 shotPosition, float targetAngle);

    float repeatTimeSec = 0.0f;
    float shotStartDelaySecond = 0.0f;
    ExtraParam extraParam;
    engine::Vector3 emitterOffset;
};
