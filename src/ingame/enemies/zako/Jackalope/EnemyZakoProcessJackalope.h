#pragma once
// Kind 28: the jackalope chases its target (EnemyZakoRangeAttacker) and, in range and able to
// attack, jumps ("ToAttack"): 1.4 enemy seconds in it lands (210800) at its shadow, raising its
// row's shockwave there (EnemyAttackJackalopeShockwave, 576, unless the row names another) and
// spraying its mud row's Num dumplings (210810; EnemyAttackJackalopeMudDumpling, 577) in a fan of
// the mud row's Versatile1 degrees about straight up, each started VersatileRate2 units out. The
// jump lasts 2 enemy seconds; then the cool time. A dumpling's end leaves its broken mud (578, or
// the kind the mud row's first string entry names). A dog-state jackalope never jumps.
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoRangeAttacker.h"

class EnemyZakoProcessJackalope final : public EnemyZakoRangeAttacker {
  public:
    enum class SubEffectIndex : int { MudDumpling = 0 };
    static constexpr float JumpSecond = 2.0f;
    static constexpr float LandingSecond = 1.4f;

    static EnemyZakoProcessRequirements Requirements();
    // The angles of a wayNum-way fan of totalWideDegree about baseAimAngle, each in [0, 360]: an
    // even ring from the aim for a width of 360, else from aim - width / 2 in width / (wayNum - 1)
    // steps (one way: the fan's start). None for wayNum < 1.
    static std::vector<float> GetWinderDegrees(float baseAimAngle, int wayNum, float totalWideDegree);

    void Enter() override;

    bool IsJumping() const { return isAttacking; }
    IngameManagerDefs::LoadedObjects DestroyEffectAssetID() const { return destroyEffectAssetID; }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken token);
    engine::Task<void> JumpAttackAsync(engine::CancellationToken token);
    engine::Task<void> JumpAttackMotionAsync(engine::CancellationToken token);
    void GenerateShockwave(engine::Vector3 centerPosition);
    void ShotBulletMulti(engine::Vector3 basePosition);
    void ShotBulletSingle(engine::Vector3 shotPosition, float shotAngle);

    const KorvoMasterData::MasterEnemyAttack* mudDumplingAttackData = nullptr;
    float shootDegree = 0.0f;
    float shotOffset = 0.0f;
    IngameManagerDefs::LoadedObjects destroyEffectAssetID =
        IngameManagerDefs::LoadedObjects::EnemyJackalopeMudDumplingBroken;
};
