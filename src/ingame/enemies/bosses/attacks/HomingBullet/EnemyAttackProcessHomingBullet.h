#pragma once
// The homing balls (kind HomingBullet): after half of the row's motion, num balls one at a time,
// versatile_value1 seconds apart (the wait follows the last one too), each from one unit past the
// boss's "node_emitter" bone (its centre without one) toward a living player drawn by the attack's
// generator (seeded by the boss's stamp in network play), never the previous target while another
// lives; each ball turns toward its target by a limit of versatile_value2 degrees a frame that
// shrinks by versatile_value3 a frame. After each wait the boss faces the ball's direction. Also a
// sub-attack of a special attack, then without the motion when asked.
//
// Row: attack_se_kind the ball's sound (230420 when empty), attack_asset_id the ball (569 when
// empty), the rest the ball's flight and hits.
#include <memory>
#include <vector>

#include "ingame/enemies/attacks/shots/EnemyAttackBall.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemyAttackProcessHomingBullet final : public EnemyAttackProcessSpineBossBase,
                                             public IEnemyAttackSubProcess {
  public:
    static constexpr const char* EmitterBoneName = "node_emitter";
    static constexpr int BallSound = 230420;
    static constexpr IngameManagerDefs::LoadedObjects DefaultBall =
        IngameManagerDefs::LoadedObjects::EnemyAttackHomingBall;

    EnemyAttackProcessHomingBullet() = default;
    // A sub-attack of the boss, bound at once.
    EnemyAttackProcessHomingBullet(EnemySpineMiddleBossObject& context, bool useMotion);

    void Enter() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) override;

    // The player id each ball was fired at, in order.
    const std::vector<int>& TargetIds() const { return targetIds; }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessHomingBullet> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackCoreAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessHomingBullet> self,
                                              engine::CancellationToken cancellation);
    EnemyAttackHomingBall* GanerateAttack(EnemySpineMiddleBossObject& boss, int playerId,
                                          float initialRotatableAngle, float reduceRotatableAngle,
                                          float angle);

    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
    bool useMotion = true;
    std::vector<int> targetIds;
};
