#pragma once
// Kind 3: the boomer walks at its target like kind 1 and, dying, leaves a poison pool (EnemyPoison,
// 384 unless its attack row names another of the class) at its centre + (0, 0.5) with the
// rupture sound; its body goes without the common death sound. A dog-state boomer leaves
// neither.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessBoomer final : public EnemyZakoProcessBase {
  public:
    static EnemyZakoProcessRequirements Requirements();
    void Initialize() override;
    void Update() override;
    void OnDead() override;

  private:
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
};
