#pragma once
// The bound dash (kind BoundDash): num dashes in a row. For each the boss aims at its hate player
// (in a co-op quest at the player's place the host stamped at the state change, the same for every
// dash), shows a dash line from 3 units in front of it to the first wall within 50 units for the
// row's sign frames, then launches a whirl (EnemyAttackWallBoundableTornade) from where it stands
// and rides it, its position following the whirl's each frame, until the whirl is gone; its end
// motion follows. The boss's contact damage is off for the attack. Also a sub-attack of a special
// attack, which then hands the boss back itself.
//
// Row: sign_sec the warning, scale the line's width and the whirl's, speed, life_time and
// versatile_value2 (its bounciness) the whirl's flight, the bullet values its hits.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"
#include "ingame/enemies/bosses/framework/IEnemyAttackSubProcess.h"

class EnemyAttackProcessBoundDash final : public EnemyAttackProcessSpineBossBase,
                                          public IEnemyAttackSubProcess {
  public:
    static constexpr const char* RushStartMotionName = "attack_bound_rush_start";
    static constexpr const char* RushLoopMotionName = "attack_bound_rush_loop";
    static constexpr const char* RushEndMotionName = "attack_bound_rush_end";
    static constexpr int BouncingThrustSound = 230315;
    static constexpr int BouncingThrustBackSound = 230320;
    static constexpr float DashStartDistance = 3.0f;
    static constexpr IngameManagerDefs::LoadedObjects Whirl =
        IngameManagerDefs::LoadedObjects::EnemyAttackWallBoundableTornade;

    EnemyAttackProcessBoundDash() = default;
    // A sub-attack of the boss, bound at once.
    explicit EnemyAttackProcessBoundDash(EnemySpineMiddleBossObject& context);

    void Enter() override;
    // Destroys the whirl in flight, then leaves the boss visible with its contact damage on.
    void Exit() override;
    engine::Task<void> RunAsSubProcessAsync(const KorvoMasterData::MasterEnemyAttack& master,
                                            engine::CancellationToken outerCancellation) override;

    // The length of each dash line shown, in order.
    const std::vector<float>& DashLineLengths() const { return dashLineLengths; }
    EnemyAttackWallBoundableBullet* Bullet() const { return bullet.Get(); }

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessBoundDash> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> AttackCoreAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessBoundDash> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<void> ShowSignAsync(EnemySpineMiddleBossObject& boss,
                                            std::shared_ptr<EnemyAttackProcessBoundDash> self,
                                            engine::Vector3 position, float angle, float firstDistance,
                                            engine::CancellationToken cancellation);
    static engine::Task<void> GanerateAttackAsync(EnemySpineMiddleBossObject& boss,
                                                  std::shared_ptr<EnemyAttackProcessBoundDash> self,
                                                  float angle, engine::CancellationToken cancellation);
    static engine::Task<void> TrackBulletPositionAsync(
        EnemySpineMiddleBossObject& boss, engine::ObjectRef<EnemyAttackWallBoundableBullet> whirl,
        engine::CancellationToken cancellation);
    void DestroyBullet();

    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
    engine::ObjectRef<EnemyAttackWallBoundableBullet> bullet;
    std::vector<float> dashLineLengths;
};
