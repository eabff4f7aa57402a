#pragma once
// Kind 30: the terrible physalia drifts at its target without stopping (no step within squared
// distance 0.1) and, whenever it has a target and its cool time is over, unless it is in the dog
// state, switches on its electric shock (210400; EnemyAttackSimpleBulletBaseObject,
// EnemyAttackTerriblePhysalia 580 unless its row names another) at its centre, riding on it for the
// row's life. Leaving its action phase erases the field at once; back in it, it shocks again at
// once.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyAttackSimpleBulletBaseObject;

class EnemyZakoProcessTerriblePhysalia final : public EnemyZakoProcessBase {
  public:
    static constexpr float SqrtMinimumDistance = 0.1f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Exit() override;

    // The shock field now active, none between shocks.
    EnemyAttackSimpleBulletBaseObject* LastElectricShock() const;

  private:
    engine::Task<void> ChasePlayerLoopAsync(engine::CancellationToken token);
    engine::Task<void> ElectricShockAttackAsync(engine::CancellationToken token);
    engine::Task<void> WaitForAttackEndAsync(engine::CancellationToken token);
    EnemyAttackSimpleBulletBaseObject* GenerateElectricShock();

    const KorvoMasterData::MasterEnemyAttack* electricShockAtttackData = nullptr;
    float coolTime = 0.0f;
    engine::ObjectRef<EnemyAttackSimpleBulletBaseObject> lastElectricShock;
};
