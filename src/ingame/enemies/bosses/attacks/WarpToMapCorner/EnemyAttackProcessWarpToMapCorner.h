#pragma once
// The corner warp (kind WarpToMapCorner): the boss fades out, stays hidden for the row's time
// (shortened by a guest's catch-up), and fades in at one of the four corners, facing its hate
// player.
#include <memory>

#include "ingame/enemies/bosses/framework/EnemyAttackProcessWarpBase.h"

class Player;

class EnemyAttackProcessWarpToMapCorner final : public EnemyAttackProcessWarpBase {
  protected:
    std::span<const WarpPoint> WarpPoints() const override;
    void StartAttack(EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) override;

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> BeginWarpAsync(EnemySpineMiddleBossObject& boss,
                                             std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
                                             engine::CancellationToken cancellation);
    static engine::Task<void> EndWarpAsync(EnemySpineMiddleBossObject& boss,
                                           std::shared_ptr<EnemyAttackProcessWarpToMapCorner> self,
                                           float mapCornerOffset, engine::CancellationToken cancellation);
};
