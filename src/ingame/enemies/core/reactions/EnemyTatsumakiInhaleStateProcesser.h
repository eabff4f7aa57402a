#pragma once
// The tornado's inhale of a regular monster, run on every device: pulled to the tornado's centre;
// a monster its row lets tornadoes throw (and one of the first ZakoEnemyInhaleLimitCount of this
// tornado) spins in it for BlowUpStartTime frames, hit each pass, and is thrown to a spot beside
// it drawn from its instance id (so every device throws it to the same spot); one that cannot be
// thrown is held at the centre, hit each fixed step, until the tornado ends. 120 frames after,
// it ends. The tornado is looked up by its id at each use: a tornado no longer registered counts
// as ended.
#include <cstdint>

#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

class IEnemyTatsumakiInfo;

class EnemyTatsumakiInhaleStateProcesser final : public EnemyDamageActionProcesserBase {
  public:
    enum class Phase : int { None = 0, Inhale = 1, BlowUp = 2, BlowOff = 3, Restraint = 4, Finish = 5 };
    static constexpr float FinishWaitFrame = 120.0f;

    // The throw's draws from the monster's instance id, in draw order (a fourth draw of -3 to 3 is
    // made and not used).
    struct ThrowDraws {
        // From the tornado's centre, away from it on the monster's side: Radius to 2 x Radius.
        float sideDistance = 0.0f;
        // -Radius to Radius.
        float verticalOffset = 0.0f;
        // The share of the way made per frame, 0.01 to 0.05.
        float speed = 0.0f;
    };
    static ThrowDraws DrawThrow(std::uint16_t enemyInstanceId, float radius);

    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);

    // attackInstanceUid: the tornado id.
    void StartProcess(int attackInstanceUid, std::function<void()> onRepeatDamage,
                      std::function<void()> onLanded, std::function<void()> onFinishProcess);
    void FinishProcess() override;
    // Fewer than inhaleLimitCount monsters of this tornado are thrown.
    bool CheckBlowupLimitCount(int inhaleLimitCount) const;
    Phase CurrentPhase() const { return currentPhase; }

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    const IEnemyTatsumakiInfo* Tatsumaki() const;
    bool IsTatsumakiFinished() const;
    engine::Task<void> InhaleProgressAsync(engine::CancellationToken cancellation);
    engine::Task<void> BlowUpProgressAsync(engine::CancellationToken cancellation);
    engine::Task<void> BlowOffProgressAsync(engine::CancellationToken cancellation);
    engine::Task<void> RestraintProgressAsync(engine::CancellationToken cancellation);

    std::function<void()> onRepeatDamage;
    std::function<void()> onLanded;
    Phase currentPhase = Phase::None;
    bool isPossibleBlowupEnemy = false;
};
