#pragma once
// Kind 10: the lizardman walks at its target like kind 1 and every VersatileRate1 seconds of
// enemy time x its cool-time buff rate (the remainder carried over) breathes a flame
// (EnemyLizardManFire, 393 unless its attack row names another of the class) at the target: at
// its centre + the row's offset "x:y" (/ 10000) turned by the aim, turned by the aim itself and
// riding on its body. Leaving the action phase (a reaction, death) puts the flame out at once.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyLizardManFire;

class EnemyZakoProcessLizardman final : public EnemyZakoProcessBase {
  public:
    static constexpr float DefaultFireRepeatTime = 90.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Update() override;
    void Exit() override;

    float FireRepeatTime() const { return fireRepeatTime; }
    engine::Vector3 FireOffsetBase() const { return fireOffsetBase; }
    // The flame in flight, none when out.
    EnemyLizardManFire* LastFire() const;

  private:
    void Breathe(engine::Vector3 diff);

    engine::ObjectRef<EnemyLizardManFire> lastFire;
    engine::Vector3 fireOffsetBase;
    float fireRepeatTime = DefaultFireRepeatTime;
    float fireTimer = 0.0f;
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
