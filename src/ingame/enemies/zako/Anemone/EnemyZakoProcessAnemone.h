#pragma once
// Kind 34: the anemone drops onto its spawn point behind a warning circle (EnemyZakoFallingArrival:
// its row's versatile_value1 / 10000 units a frame from versatile_value2 / 10000 up), then sits
// where it landed; dying, it leaves a pool of poison blood (EnemyPoison, EnemyAttackAnemonePoisonBlood
// 597 unless its row names another) at its centre. A fall cut by leaving the action phase goes on
// at the next entry, under a new circle.
#include "ingame/enemies/zako/framework/EnemyZakoFallingArrival.h"

class EnemyZakoProcessAnemone final : public EnemyZakoProcessFallingBase {
  public:
    static EnemyZakoProcessRequirements Requirements();
    void Enter() override;
    void OnDead() override;

  private:
    engine::Task<void> FallingAppearanceAsync(engine::CancellationToken token);

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAtttack = nullptr;
};
