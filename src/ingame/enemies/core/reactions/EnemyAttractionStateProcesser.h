#pragma once
// The attraction of a regular monster: pulled toward the attraction point for VersatileRate3 s of
// the enemy clock (VersatileRate1 of pull power for a common monster, VersatileRate2 for an elite
// one; any other category ends at once). Neither position nor rotation is restored. The stop
// distance is entry 0 of the row's colon list.
#include <optional>
#include <string>

#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "ingame/enemies/core/reactions/EnemyAttractProcesserBase.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyAttractionStateProcesser final : public EnemyAttractProcesserBase {
  public:
    struct ExtraParam {
        float LimitDistance = 0.0f;
    };

    using EnemyAttractProcesserBase::EnemyAttractProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);
    // A row whose colon list lacks the stop distance.
    static std::optional<std::string> CheckRow(const KorvoMasterData::MasterEnemyDamageType& row);
    static ExtraParam CreateExtraParam(const KorvoMasterData::MasterEnemyDamageType& row);

    void StartProcess(int attackInstanceUid, const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
                      engine::Vector3 attractCenterPosition, std::function<void()> onFinishProcess);

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    float attractDurationFrame = 0.0f;
};
