#pragma once
// The fear of a regular monster: tilted by Versatile2 degrees and trembling VersatileRate3 toward
// the back of the hit (a device-local draw each frame: at its spot or one step back, never
// forward) for VersatileRate1 s of the action clock, then put back exactly as it was.
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyFearStateProcesser final : public EnemyDamageActionProcesserBase {
  public:
    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);
    // The unit vector along the hit.
    static engine::Vector3 CalcShakeDirection(float damageHitAngle);

    void StartProcess(const KorvoMasterData::MasterEnemyDamageType& param, float damageHitAngle,
                      std::function<void()> onFinishProcess);
    void FinishProcess() override;

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    float originalAngle = 0.0f;
    float enemyAngle = 0.0f;
    float shakeDuration = 0.0f;
    float shakeMagnitude = 0.0f;
};
