#pragma once
// The base of the attacks that warp the boss: it fades out where it stands, stays hidden, and
// fades in at a corner of the walkable part of the map, pulled mapCornerOffset toward its centre,
// never the corner it used last (drawn from a generator peers share). A swirl (EnemyAttackWarpEffect)
// marks where it leaves and where it arrives. Exit turns the boss's colliders back on, its alpha to
// 1, and removes the swirls; a cancelled warp leaves the boss where it is.
//
// Row: versatile_value1 the hidden time in seconds, versatile_value2 the corner offset.
#include <map>
#include <memory>
#include <span>

#include "engine/object/ObjectRef.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWarpEffect.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessWarpBase : public EnemyAttackProcessSpineBossBase {
  public:
    using WarpPoint = IWarpAttackable::WarpPoint;
    using WarpPointPositions = std::map<WarpPoint, engine::Vector3>;
    static constexpr const char* IdleMotionName = "idle";
    static constexpr const char* FadeOutMotionName = "warp_fade_out";
    static constexpr const char* FadeInMotionName = "warp_fade_in";
    static constexpr int WarpOutSound = 230400;
    static constexpr int WarpInSound = 230410;

    void Enter() override;
    void Exit() override;

    // The corners of points of the current map's walkable bounds, each mapCornerOffset toward the
    // centre; empty without a map.
    WarpPointPositions GenerateWarpPointPositions(float mapCornerOffset) const;
    // Another corner than the boss's last (any without one), kept as its last.
    WarpPoint LotWarpPoint(const WarpPointPositions& warpPointPositions);
    EnemyAttackWarpEffect* BeginEffect() const { return beginEffect.Get(); }
    EnemyAttackWarpEffect* EndEffect() const { return endEffect.Get(); }

  protected:
    // The corners the kind warps to, in ascending order.
    virtual std::span<const WarpPoint> WarpPoints() const = 0;
    // Starts the attack task under the attack token (Enter).
    virtual void StartAttack(EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) = 0;
    // A swirl at pos, set up from the row and parented to the boss (world position kept).
    EnemyAttackWarpEffect* GanerateEffect(EnemySpineMiddleBossObject& boss, engine::Vector3 pos);
    // The boss's centre onto the point.
    static void MoveBossTo(EnemySpineMiddleBossObject& boss, engine::Vector3 point);
    // The drawn corner's position and the boss moved there, with the arrival swirl.
    WarpPoint WarpToLottedPoint(EnemySpineMiddleBossObject& boss, float mapCornerOffset);

    const KorvoMasterData::MasterEnemyAttack* master = nullptr;
    MyRandom myRand;
    engine::ObjectRef<EnemyAttackWarpEffect> beginEffect;
    engine::ObjectRef<EnemyAttackWarpEffect> endEffect;
};
