#pragma once
// Kind 4: the archer walks at its target like kind 1 and shoots an arrow (EnemyArrow, 386 unless
// its attack row names another of the class) from its centre at the target's centre every
// VersatileRate1 seconds of enemy time x its cool-time buff rate; the first arrow flies in its
// first step with a target (the count starts at 100 frames). A dog-state archer keeps its count
// and fires nothing.
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessArcher final : public EnemyZakoProcessBase {
  public:
    static constexpr float FirstArrowTimer = 100.0f;

    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void Update() override;

    float RepeatTime() const { return repeatTime; }

  private:
    const KorvoMasterData::MasterEnemyAttack* enemyAttackMaster = nullptr;
    float repeatTime = 0.0f;
    float arrowTimer = 0.0f;
};
