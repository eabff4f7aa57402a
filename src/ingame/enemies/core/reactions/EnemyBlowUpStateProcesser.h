#pragma once
// The blow-up, started by the enemy base on any enemy kind: the enemy is thrown MoveDistance along
// a half-sine arc in the hit direction while it spins, lands (the owner may deal landing damage)
// and waits FinishWaitFrame. Elite monsters and middle bosses hit by a bomb are knocked back (or not
// moved) instead; map and slave bosses end at once. One attack instance throws at most LimitCount
// enemies (0: no limit); the others only wait.
#include <optional>
#include <string>

#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"
#include "masterdata/definitions/EnemyObjectDefs.h"
#include "masterdata/tables/EnemyAttackTables.h"

class EnemyBlowUpStateProcesser final : public EnemyDamageActionProcesserBase {
  public:
    enum class Phase : int { None = 0, Start = 1, BlowUp = 2, Knockback = 3, Finish = 4 };

    using EnemyDamageActionProcesserBase::EnemyDamageActionProcesserBase;

    static EnemyDamageReactionFactory::Made Make(EnemyObject& enemy, DamageDefs::Enemy causedDamgeType,
                                                 const EnemyDamageReactionFactory::StartArgs& args);
    // What a blow-up row lacks ("jump_frame 0 is below 1"); none for a row the arc can fly.
    static std::optional<std::string> CheckBlowUpRow(const KorvoMasterData::MasterEnemyBlowupParam& row);
    // The registry kind a causing type counts under: bomb, spear, rock and flash their own, any
    // other blow-up BlowUp.
    static EnemyInhaleStateManager::InhaleKind InhaleKindOf(DamageDefs::Enemy causedDamgeType);

    void StartProcess(int attackInstanceUid, float damageHitAngle, float blowUpAngle,
                      const KorvoMasterData::MasterEnemyDamageType& param,
                      const KorvoMasterData::MasterEnemyBlowupParam& blowUpParam,
                      std::function<void()> onStartBlowUp, float landedDamageRate,
                      std::function<void(float, SkillDefs::Kind)> onLanded,
                      std::function<void()> onFinishProcess);
    void FinishProcess() override;
    Phase CurrentPhase() const { return currentPhase; }

  protected:
    engine::Task<void> ProgressAsync(engine::CancellationToken cancellation) override;
    void ResetProcess() override;

  private:
    engine::Task<void> BlowUpArcAsync(engine::CancellationToken cancellation);
    engine::Task<void> KnockbackAsync(engine::CancellationToken cancellation);

    float blowUpAngle = 0.0f;
    KorvoMasterData::MasterEnemyBlowupParam blowUpParam;
    std::function<void()> onStartBlowUp;
    float landedDamageRate = 0.0f;
    SkillDefs::Kind landedDamageSkillKind = SkillDefs::Kind::None;
    std::function<void(float, SkillDefs::Kind)> onLanded;
    EnemyObjectDefs::KnockbackType knockbackType = EnemyObjectDefs::KnockbackType::None;
    Phase currentPhase = Phase::None;
};
