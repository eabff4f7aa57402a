#pragma once
// The snow-mountain boss's flying rush (kind SnowMtBossFlyingRush, main mode only, no position
// sync): out of reach (colliders off, no damage), the boss plays "04TOSSIN01" (from the catch-up)
// and flies up for TravelFrameToSkey frames, speeding up; a shared draw picks the rush across the
// map (left, at HorizontalRushCenterY) or up it (at VerticalRushCenterX), warned by a line over the
// walkable map for the sign frames; the boss rushes on physics layer 10 from 30 outside the
// walkable bounds to 30 outside the other side carrying its hit area (attack_asset_id, default
// 561), then falls from 50 above the hate player's centre, fixed at the fall's start, onto it in
// the shock-wave row's sign frames (sub-attack 0) and sends that row's shock wave 8 frames later.
// Without sub-attack row 0 nothing happens. Exit restores the layer and the colliders.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/areas/EnemyAttackSnowMtFlyingRushAttack.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

class EnemyAttackProcessSnowMtBossFlyingRush final : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr float RushStartEndMargin = 30.0f;
    static constexpr float FallStartHeight = 50.0f;
    static constexpr float ShockWaveImpactDelayFrame = 8.0f;
    // Above the walls (InGameLayer FlyingEnemy).
    static constexpr int RushLayer = 10;

    enum class RushDirection : int { Horizontal = 0, Vertical = 1, Max = 2, Min = 0 };
    struct GenericParam {
        float VerticalRushCenterX = 0.0f;
        float HorizontalRushCenterY = 0.0f;
        float FlyingSpeed = 0.08f;
        float TravelFrameToSkey = 120.0f;
    };

    EnemyAttackProcessSnowMtBossFlyingRush() { enableSyncPosition = false; }
    explicit EnemyAttackProcessSnowMtBossFlyingRush(EnemySpineMiddleBossObject& context) {
        enableSyncPosition = false;
        Associaate(context);
    }

    void Exit() override;

    const GenericParam& Param() const { return genericParam; }
    EnemyAttackSnowMtFlyingRushAttack* FlyingRushAttack() const { return flyingRushAttack.Get(); }
    // The drawn direction, the rush's ends and the landing point, once known.
    RushDirection Direction() const { return direction; }
    engine::Vector3 RushStart() const { return rushStart; }
    engine::Vector3 RushEnd() const { return rushEnd; }
    engine::Vector3 LandingPoint() const { return landingPoint; }
    bool Landed() const { return landed; }

  protected:
    void OnInitializeParameter() override;
    engine::Task<void> AttackAsyncCore(EnemySpineMiddleBossObject& boss,
                                       engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> BodyAsync(EnemySpineMiddleBossObject& boss,
                                        std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
                                        engine::CancellationToken cancellation);
    static engine::Task<void> FlyToTheSkyAsync(EnemySpineMiddleBossObject& boss,
                                               std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
                                               float timerAdjustFrame,
                                               engine::CancellationToken cancellation);
    static engine::Task<void> RushAttackAsync(EnemySpineMiddleBossObject& boss,
                                              std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
                                              engine::CancellationToken cancellation);
    static engine::Task<void> LandingAttackAsync(EnemySpineMiddleBossObject& boss,
                                                 std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
                                                 engine::CancellationToken cancellation);
    static engine::Task<void> ImpactAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessSnowMtBossFlyingRush> self,
                                          engine::CancellationToken cancellation);
    void GenerateFlyingRushAttack(float rushAngle, RushDirection rushDirection);
    void RemoveFlyingRushAttack();

    GenericParam genericParam;
    MyRandom randomGenerator;
    const KorvoMasterData::MasterEnemyAttack* masterShockwaveAttack = nullptr;
    engine::ObjectRef<EnemyAttackSnowMtFlyingRushAttack> flyingRushAttack;
    int originaLayer = 0;
    RushDirection direction = RushDirection::Horizontal;
    engine::Vector3 rushStart;
    engine::Vector3 rushEnd;
    engine::Vector3 landingPoint;
    bool landed = false;
};
