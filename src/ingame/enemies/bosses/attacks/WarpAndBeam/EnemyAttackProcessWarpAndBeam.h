#pragma once
// The warp and beam (kind WarpAndBeam): the boss fades out, its shadow hidden, stays hidden for the
// row's time, fades in at the top-right or the bottom-left corner (alternating after its first
// warp), and sweeps a mowing-down beam from there (its first sub-attack row), downward from the
// top right, upward from the bottom left, with its start, loop and end motions.
#include <memory>

#include "ingame/enemies/bosses/attacks/MowingDownBeam/EnemyAttackProcessMowingDownBeam.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessWarpBase.h"

class EnemyAttackProcessWarpAndBeam final : public EnemyAttackProcessWarpBase {
  public:
    // The sub-attack rows: the beam is row 0.
    enum class SubAttackIndex : int {};
    static constexpr float kDownwardAngle = -90.0f;
    static constexpr float kUpwardAngle = 90.0f;

    void Exit() override;
    // The beam of the attack; none before the arrival.
    const std::shared_ptr<EnemyAttackProcessMowingDownBeam>& SubProcess() const { return beamProcess_; }

  protected:
    std::span<const WarpPoint> WarpPoints() const override;
    void StartAttack(EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> BeginWarpAsync(EnemySpineMiddleBossObject& boss,
                                             std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
                                             engine::CancellationToken cancellation);
    static engine::Task<WarpPoint> EndWarpAsync(EnemySpineMiddleBossObject& boss,
                                                std::shared_ptr<EnemyAttackProcessWarpAndBeam> self,
                                                float mapCornerOffset,
                                                engine::CancellationToken cancellation);
    static void SetShadowVisible(EnemySpineMiddleBossObject& boss, bool visible);

    std::shared_ptr<EnemyAttackProcessMowingDownBeam> beamProcess_;
};
