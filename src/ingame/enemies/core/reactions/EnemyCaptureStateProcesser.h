#pragma once
// The water-barrier capture of a regular monster: floated above the spot where it was caught,
// bobbing on the enemy clock, for as long as the barrier keeps hitting it and 60 action frames
// after (ExtendRemainingTime), then sunk back and put exactly on that spot. One barrier instance
// floats at most Versatile1 monsters (0 or less: no limit); the others only sink from 0.
#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}

class EnemyCaptureStateProcesser final : public EnemyDamageActionProcesserBase {
  public:
    static constexpr float FixedWaterBarrierFrame = 60.0f;

    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);

    void StartProcess(int attackInstanceUid, const KorvoMasterData::MasterEnemyDamageType& param,
                      std::function<void()> onFinishProcess);
    void FinishProcess() override;
    // While active: the hold is 60 frames again (a sink under way goes on).
    void ExtendRemainingTime() override;
    float CurrentLift() const { return shadowOffset; }

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    void Lift(float lift);

    int limitCount = 0;
    float floatingHeight = 0.0f;
    float waterBarrierTimer = 0.0f;
    float shadowOffset = 0.0f;
};
