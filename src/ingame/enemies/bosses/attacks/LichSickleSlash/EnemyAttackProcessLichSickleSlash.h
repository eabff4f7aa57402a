#pragma once
// The lich's sickle slash (kind LichSickleSlash): the aim at the hate player is fixed at the start;
// a circle of the row's scale across fills around the boss (moving with it) for the row's sign
// frames; then the row's motion plays once, and 50 frames into it the sickle (the row's
// attack_asset_id, an EnemyAttackLichSickleSlash) is lent at the boss's centre along the aim,
// mirrored when the lich faces left, with the sound RichSickleSlash. AIMove when the motion ends;
// a motion shorter than 50 frames leaves the attack before the sickle. A guest's catch-up shortens
// both waits.
#include <memory>

#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessLichSickleSlash final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr float AttackStartDelayFrame = 50.0f;
    static constexpr int SlashSound = 220700;

    void Enter() override;

    float AttackAngle() const { return attackAngle_; }
    // The sickle lent; none before it or once it is gone.
    EnemyAttackLichSickleSlash* Slash() const { return slash_.Get(); }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
                                          const KorvoMasterData::MasterEnemyAttack& row,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackingSignAsync(EnemySpineMiddleBossObject& boss,
                                                 std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
                                                 const KorvoMasterData::MasterEnemyAttack& row,
                                                 float timerAdjustFrame,
                                                 engine::CancellationToken cancellation);
    static engine::Task<void> DelaySlashAttackAsync(EnemySpineMiddleBossObject& boss,
                                                    std::shared_ptr<EnemyAttackProcessLichSickleSlash> self,
                                                    const KorvoMasterData::MasterEnemyAttack& row,
                                                    float attackAngle, float timerAdjustFrame,
                                                    engine::CancellationToken cancellation);
    void GenerateSickleSlash(EnemySpineMiddleBossObject& boss, const KorvoMasterData::MasterEnemyAttack& row,
                             float attackAngle);

    float attackAngle_ = 0.0f;
    engine::ObjectRef<EnemyAttackLichSickleSlash> slash_;
};
