#pragma once
// The push-up of a regular monster: lifted straight up along a half-sine of VersatileRate1 s and
// VersatileRate2 high, then a wait of VersatileRate3 frames; it ends exactly where it began.
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyPushUpStateProcesser final : public EnemyDamageActionProcesserBase {
  public:
    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);

    void StartProcess(int attackInstanceUid, const KorvoMasterData::MasterEnemyDamageType& damageTypeParam,
                      std::function<void()> onFinishProcess);
    void FinishProcess() override;

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    float pushUpFrame = 0.0f;
    float pushUpHeight = 0.0f;
    float finishWaitFrame = 0.0f;
};
