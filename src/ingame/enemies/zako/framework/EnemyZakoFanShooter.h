#pragma once
// The shape of the regular monsters that walk up to their target and fire a fan at it (cactus):
// the approach walks at fixed steps (not within squared distance 0.1) until the target is within
// the start distance (inclusive); the fan is Num shots over the row's Versatile2 degrees (taken as
// a plain integer, wrapped into one turn: 360 is 0) centred on the aim, each started
// VersatileRate3 units out along its own direction. The row, the cool time (drawn once per
// monster) and the values are read at the first entry.
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/Coordinate.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcess.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoFanShooter : public EnemyZakoProcessBase {
  public:
    static constexpr float SqrtMinimumDistance = 0.1f;

    float CoolTime() const { return coolTime; }
    float SpreadAngle() const { return spreadAngle; }
    // The fan about aim: (angle, start offset) pairs; none for Num < 1.
    std::vector<IngameUtility::Coordinate::FiringDirection> Fan(float aim) const;

  protected:
    // What a fan shooter's rows need: its attack row with the fan's values and cool times, the shot
    // of that kind as its asset, 16 of them lent.
    static EnemyZakoProcessRequirements FanRowRequirements(IngameManagerDefs::LoadedObjects shot);
    // Reads the row at the first entry; false without one.
    bool ReadFanRow();
    // Returns the target and the offset to it once it is within the start distance.
    engine::Task<PlayerAndDiff> ChasePlayerLoopAsync(engine::CancellationToken token);

    const KorvoMasterData::MasterEnemyAttack* masterEnemyAtttack = nullptr;
    float coolTime = 0.0f;
    float attackStartDistance = 0.0f;
    float spreadAngle = 0.0f;
    float shotOffset = 0.0f;
};
