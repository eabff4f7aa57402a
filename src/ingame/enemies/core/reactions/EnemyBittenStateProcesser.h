#pragma once
// The bite of a regular monster: tilted by Versatile2 degrees and pulled toward the biter for
// VersatileRate1 s of the enemy clock, then turned back to its own rotation where the pull left it.
// One bite instance takes up to Versatile3 + 1 monsters (0 or less: no limit); the next ends at
// once. The pull's power and stop distance are entries 0 and 1 of the row's colon list.
#include <optional>
#include <string>

#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/reactions/EnemyAttractProcesserBase.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyBittenStateProcesser final : public EnemyAttractProcesserBase {
  public:
    struct ExtraParam {
        float AttractPower = 0.0f;
        float LimitDistance = 0.0f;
    };

    using EnemyAttractProcesserBase::EnemyAttractProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);
    // A row whose colon list lacks the pull's power or stop distance.
    static std::optional<std::string> CheckRow(const KorvoMasterData::MasterEnemyDamageType& row);
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyDamageType& row);

    void StartProcess(int attackInstanceUid, const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
                      engine::Vector3 attractCenterPosition, std::function<void()> onFinishProcess);
    void FinishProcess() override;

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    float originalAngle = 0.0f;
    float enemyAngle = 0.0f;
    float bittenDurationFrame = 0.0f;
    int limitationCount = 0;
};
